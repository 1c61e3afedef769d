/*
 * Shifts a body by a step along the direction from point1 to point2. Each step starts from where
 * the body is now, so steps add up and a sideways offset from the line is kept. With limited set,
 * CheckLimits can veto the step.
 */
#include "game/level/devices/MoveByValuePhys.h"

#include "game/core/TransformUtil.h"
#include "game/level/devices/DraggedPhysObject.h"

namespace PellixScripts {

namespace {
engine::Vec2 Flat(const engine::Transform* t) { return {t->position().x, t->position().y}; }
}  // namespace

void MoveByValuePhys::SetValue(float v) {
    engine::Rigidbody2D* body = moved.get();
    engine::Transform* a = TransformUtil::TransformOf(point1);
    engine::Transform* b = TransformUtil::TransformOf(point2);
    if (!body || !a || !b) return;
    const engine::Vec2 d = (Flat(b) - Flat(a)).normalized();
    // Normalizing makes the step independent of how far apart the points are: v = 3 with
    // valueScale 0.5 moves 1.5 units.
    const engine::Vec2 next = body->position() + d * (v * valueScale);
    // A refused step is dropped whole, not shortened to the edge, so the body may stop short of
    // the limit by up to one step.
    if (!limited || CheckLimits(next)) body->MovePosition(next);
}

bool MoveByValuePhys::CheckLimits(engine::Vec2 newPos) {
    engine::Transform* a = TransformUtil::TransformOf(point1);
    engine::Transform* b = TransformUtil::TransformOf(point2);
    // Without both points there is no band to leave, so any position passes.
    if (!a || !b) return true;
    return DraggedPhysObject::InBand(newPos, Flat(a), Flat(b));
}

void MoveByValuePhys::describe(engine::Schema& s) {
    s.field("moved", &MoveByValuePhys::moved)
        .field("valueScale", &MoveByValuePhys::valueScale)
        .field("point1", &MoveByValuePhys::point1)
        .field("point2", &MoveByValuePhys::point2)
        .field("locked", &MoveByValuePhys::locked)
        .field("limited", &MoveByValuePhys::limited)
        .method("SetValue", &MoveByValuePhys::SetValue);
}
ENGINE_REGISTER(MoveByValuePhys)

}  // namespace PellixScripts
