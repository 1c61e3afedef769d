/*
 * Keeps a list of the bodies inside a trigger zone and copies the platform's velocity to them on
 * the physics steps. The trigger callbacks maintain the list, and FixedUpdate reads it.
 */
#include "game/level/devices/PlatformVelocityControl.h"

#include <algorithm>

#include "engine/physics/Collider2D.h"

namespace PellixScripts {

namespace {
constexpr float kMinPlatformSpeed = 0.1f;
}

void PlatformVelocityControl::OnTriggerEnter2D(engine::Collider2D* other) {
    engine::Rigidbody2D* body = other ? other->attachedRigidbody() : nullptr;
    if (!body) return;
    std::erase_if(objList, [](const engine::Ref<engine::Rigidbody2D>& r) { return !r; });
    // A body with several colliders can enter more than once; this check keeps it to one entry.
    if (std::none_of(objList.begin(), objList.end(), [body](const auto& r) { return r.get() == body; }))
        objList.emplace_back(body);
}

void PlatformVelocityControl::OnTriggerExit2D(engine::Collider2D* other) {
    engine::Rigidbody2D* body = other ? other->attachedRigidbody() : nullptr;
    if (!body) return;
    std::erase_if(objList, [body](const engine::Ref<engine::Rigidbody2D>& r) { return !r || r.get() == body; });
}

void PlatformVelocityControl::FixedUpdate() {
    // Bodies may be destroyed while in the zone. Dropping their empty references first lets the
    // loop below use each one without a check.
    std::erase_if(objList, [](const engine::Ref<engine::Rigidbody2D>& r) { return !r; });
    engine::Rigidbody2D* platform = rb.get();
    if (!platform) return;
    const engine::Vec2 v = platform->velocity();
    // The test is on the length over both axes: (0.06, 0.06) is about 0.085, so the bodies keep
    // their own velocity in that step.
    if (v.length() < kMinPlatformSpeed) return;
    for (const engine::Ref<engine::Rigidbody2D>& body : objList) body->setVelocity(v);
}

void PlatformVelocityControl::describe(engine::Schema& s) { s.field("rb", &PlatformVelocityControl::rb); }
ENGINE_REGISTER(PlatformVelocityControl)

}  // namespace PellixScripts
