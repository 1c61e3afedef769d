/*
 * Picks one of the first two path points, remembers it as `targetPoint` and hands the travel to
 * the virtual `MoveTo`, so a subclass can change how the platform moves.
 */
#include "game/level/devices/SimplePlatform.h"

#include "engine/core/GameObject.h"

namespace PellixScripts {

void SimplePlatform::Move(MoveCompletion onComplete) {
    auto& list = GetPointsList();
    if (list.size() < 2) return;
    // With no target yet, the nearest point stands in for it: near point 0 the platform heads for
    // point 1, otherwise for point 0.
    if (!targetPoint) targetPoint.reset(GetNearestPoint());
    MoveToIndex(targetPoint.get() == list[0].point.get() ? 1 : 0, std::move(onComplete));
}

void SimplePlatform::MoveForward(MoveCompletion onComplete) {
    if (GetPointsList().size() < 2) return;
    MoveToIndex(1, std::move(onComplete));
}

void SimplePlatform::MoveBackward(MoveCompletion onComplete) {
    if (GetPointsList().empty()) return;
    MoveToIndex(0, std::move(onComplete));
}

void SimplePlatform::MoveToIndex(size_t index, MoveCompletion onComplete) {
    // A missing point still leaves the platform stopped, with the old target kept and `onComplete`
    // not called.
    Stop();
    engine::GameObject* target = GetPointsList()[index].point.get();
    if (!target) return;
    targetPoint.reset(target);
    MoveTo(target, ease, GetTimeBySpeed(ReferencePosition(), target->transform()->position()), std::move(onComplete));
}

void SimplePlatform::describe(engine::Schema& s) { s.base<ItemMovedByPath>(); }
ENGINE_REGISTER(SimplePlatform)

}  // namespace PellixScripts
