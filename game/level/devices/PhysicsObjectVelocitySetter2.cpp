/*
 * Pushes a fixed list of bodies on request, with no sensor involved. SetVelocity walks the list in
 * order unless the component is turned off, and an entry that leads to no body is logged and
 * passed over, so the rest still get their velocity.
 */
#include "game/level/devices/PhysicsObjectVelocitySetter2.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/Rigidbody2D.h"

namespace PellixScripts {

void PhysicsObjectVelocitySetter2::SetVelocity() {
    if (turnedOff) return;
    for (size_t i = 0; i < specialObjects.size(); ++i) {
        const ItemSpring::SpecialObjects& entry = specialObjects[i];
        engine::GameObject* go = entry.externalSetVelocityObject.get();
        IExternalSetVelocity* target = go ? go->GetComponent<IExternalSetVelocity>() : nullptr;
        engine::Rigidbody2D* body = target ? target->GetRigidbody2D() : nullptr;
        // One check covers an empty reference, an object without the IExternalSetVelocity
        // component and a component without a body.
        if (!body) {
            engine::Log::Error("PhysicsObjectVelocitySetter2 \"{0}\": entry {1} has no body to set; skipped",
                               gameObject()->path(), int(i));
            continue;
        }
        // Done before the velocity is written, so that the body is already dynamic when it gets
        // its push.
        if (body->isKinematic()) body->setIsKinematic(false);
        const engine::Vec2 current = body->velocity();
        body->setVelocity({entry.applyX ? entry.velocity.x : current.x, entry.applyY ? entry.velocity.y : current.y});
        // An angular velocity of 0 means "leave the spin alone", so an entry can't be used to stop
        // a spinning body.
        if (entry.angularVelocity != 0) body->setAngularVelocity(entry.angularVelocity);
    }
}

void PhysicsObjectVelocitySetter2::describe(engine::Schema& s) {
    s.field("specialObjects", &PhysicsObjectVelocitySetter2::specialObjects)
        .field("turnedOff", &PhysicsObjectVelocitySetter2::turnedOff)
        .method("SetVelocity", &PhysicsObjectVelocitySetter2::SetVelocity)
        .method("TurnOn", &PhysicsObjectVelocitySetter2::TurnOn)
        .method("TurnOff", &PhysicsObjectVelocitySetter2::TurnOff);
}
ENGINE_REGISTER(PhysicsObjectVelocitySetter2)

}  // namespace PellixScripts
