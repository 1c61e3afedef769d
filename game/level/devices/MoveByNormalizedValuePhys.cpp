#include "game/level/devices/MoveByNormalizedValuePhys.h"

namespace PellixScripts {

namespace {
/// The transform of a referenced object, or null when it is unset or gone.
engine::Transform* TransformOf(const engine::Ref<engine::GameObject>& r) {
    engine::GameObject* g = r.get();
    return g ? g->transform() : nullptr;
}
}  // namespace

void MoveByNormalizedValuePhys::SetNormalizedValue(float value) {
    engine::Rigidbody2D* body = moved.get();
    engine::Transform* a = TransformOf(point1);
    engine::Transform* b = TransformOf(point2);
    if (!body || !a || !b) return;
    const engine::Vec2 p1{a->position().x, a->position().y};
    const engine::Vec2 p2{b->position().x, b->position().y};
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
