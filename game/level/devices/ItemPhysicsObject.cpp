/*
 * Passes pushes and body-type changes on to the rigid body in `rb`, and switches the collider
 * found on the item's own object. The body and the collider are looked up at every call, so either
 * may be absent or replaced between calls.
 */
#include "game/level/devices/ItemPhysicsObject.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider2D.h"

namespace PellixScripts {

void ItemPhysicsObject::Start() {
    if (!rb) engine::Log::Error("ItemPhysicsObject \"{0}\": no rigid body set; it cannot be pushed", gameObject()->path());
}

void ItemPhysicsObject::SetVelocity(engine::Vec2 velocity, float angularVelocity) {
    engine::Rigidbody2D* body = rb.get();
    if (!body) return;
    body->setVelocity(velocity);
    // Zero means "leave the spin", so it cannot be used to stop one: a body turning at 90 that
    // gets velocity (0, 5) and angular velocity 0 flies up still turning at 90.
    if (angularVelocity != 0) body->setAngularVelocity(angularVelocity);
}

void ItemPhysicsObject::TurnKinematic(bool kinematic) {
    if (engine::Rigidbody2D* body = rb.get()) body->setIsKinematic(kinematic);
}

void ItemPhysicsObject::SetStatic() {
    if (engine::Rigidbody2D* body = rb.get()) body->setBodyType(engine::RigidbodyType2D::Static);
}

void ItemPhysicsObject::SetDynamic() {
    if (engine::Rigidbody2D* body = rb.get()) body->setBodyType(engine::RigidbodyType2D::Dynamic);
}

void ItemPhysicsObject::TurnCollider(bool on) {
    if (auto* c = gameObject()->GetComponent<engine::Collider2D>()) c->setEnabled(on);
}

void ItemPhysicsObject::SwitchCollider() {
    // Flips the current state, so two calls cancel out, whereas TurnCollider gives the same result
    // however often it is repeated.
    if (auto* c = gameObject()->GetComponent<engine::Collider2D>()) c->setEnabled(!c->enabled());
}

void ItemPhysicsObject::describe(engine::Schema& s) {
    s.field("rb", &ItemPhysicsObject::rb)
        .method("TurnKinematic", &ItemPhysicsObject::TurnKinematic)
        .method("SetStatic", &ItemPhysicsObject::SetStatic)
        .method("SetDynamic", &ItemPhysicsObject::SetDynamic)
        .method("TurnCollider", &ItemPhysicsObject::TurnCollider)
        .method("SwitchCollider", &ItemPhysicsObject::SwitchCollider);
}
ENGINE_REGISTER(ItemPhysicsObject)

}  // namespace PellixScripts
