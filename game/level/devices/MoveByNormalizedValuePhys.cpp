/*
 * Places a body at a fraction of the way between two points, working from the points' current
 * positions on each call. Nothing happens between calls, so a point that moves affects the body
 * only at the next one.
 */
#include "game/level/devices/MoveByNormalizedValuePhys.h"

#include "game/core/TransformUtil.h"

namespace PellixScripts {

void MoveByNormalizedValuePhys::SetNormalizedValue(float value) {
    engine::Rigidbody2D* body = moved.get();
    engine::Transform* a = TransformUtil::TransformOf(point1);
    engine::Transform* b = TransformUtil::TransformOf(point2);
    if (!body || !a || !b) return;
    const engine::Vec2 p1{a->position().x, a->position().y};
    const engine::Vec2 p2{b->position().x, b->position().y};
    // Linear interpolation without clamping: from (0, 0) to (10, 0), a value of 0.25 gives (2.5,
    // 0) and 1.5 gives (15, 0).
    body->MovePosition(p1 + (p2 - p1) * value);
}

void MoveByNormalizedValuePhys::describe(engine::Schema& s) {
    s.field("moved", &MoveByNormalizedValuePhys::moved)
        .field("point1", &MoveByNormalizedValuePhys::point1)
        .field("point2", &MoveByNormalizedValuePhys::point2)
        .method("SetNormalizedValue", &MoveByNormalizedValuePhys::SetNormalizedValue);
}
ENGINE_REGISTER(MoveByNormalizedValuePhys)

}  // namespace PellixScripts
