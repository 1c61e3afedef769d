/*
 * Rewrites one item's velocity on each physics step, so whatever else changed a held axis since
 * the last step is overwritten. The item and its body are looked up anew each time, and a step
 * without them does nothing.
 */
#include "game/level/devices/PhysicsObjectVelocitySetter3.h"

#include "engine/physics/Rigidbody2D.h"

namespace PellixScripts {

void PhysicsObjectVelocitySetter3::FixedUpdate() {
    ItemPhysicsObject* item = mainPhysObject.get();
    engine::Rigidbody2D* body = item ? item->GetRigidbody2D() : nullptr;
    if (!body) return;
    const engine::Vec2 current = body->velocity();
    // An axis whose flag is off gets its own current value back: with only applyX set, falling and
    // bouncing in y go on as before.
    body->setVelocity({applyX ? velocity.x : current.x, applyY ? velocity.y : current.y});
}

void PhysicsObjectVelocitySetter3::describe(engine::Schema& s) {
    s.field("mainPhysObject", &PhysicsObjectVelocitySetter3::mainPhysObject)
        .field("velocity", &PhysicsObjectVelocitySetter3::velocity)
        .field("applyX", &PhysicsObjectVelocitySetter3::applyX)
        .field("applyY", &PhysicsObjectVelocitySetter3::applyY)
        .method("TurnOn", &PhysicsObjectVelocitySetter3::TurnOn)
        .method("TurnOff", &PhysicsObjectVelocitySetter3::TurnOff);
}
ENGINE_REGISTER(PhysicsObjectVelocitySetter3)

}  // namespace PellixScripts
