/*
 * Switches the gravity scale of one body when the level's hub reports a change. Configurate
 * subscribes ChangeGravity and applies the normal scale; ChangeGravity then sets the mode, adjusts
 * the body and fires the scene events last, so their listeners see the new state.
 */
#include "game/level/devices/GravityObject.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/level/ILevelActionsController.h"

namespace PellixScripts {

void GravityObject::Configurate(ILevelController* controller) {
    levelController.reset(controller);
    if (ILevelActionsController* hub = HubOf(controller)) {
        // A second configure pass must not make every switch count twice.
        hub->onChangeGravity().remove(this, &GravityObject::ChangeGravity);
        hub->onChangeGravity().add(this, &GravityObject::ChangeGravity);
    } else {
        engine::Log::Error("GravityObject \"{0}\": no level hub to follow", name());
    }
    // Applies the scale alone: gravityMode stays as it was and no event fires, and lockGravity is
    // not consulted.
    if (rb) rb->setGravityScale(gravityValue);
    else engine::Log::Error("GravityObject \"{0}\": no body", name());
}

void GravityObject::ChangeGravity(bool antigravity) {
    // A switch that arrives while locked is not remembered; after unlocking, the object keeps its
    // old mode until the next one.
    if (lockGravity) return;
    gravityMode = antigravity ? GravityMode::antigravity : GravityMode::normalGravity;
    engine::Rigidbody2D* body = rb.get();
    if (body) body->setGravityScale(antigravity ? antigravityValue : gravityValue);
    if (antigravity) {
        // Vertical speed is kept: a velocity of (3, -2) becomes (0, -2).
        if (body && setXToZeroOnAntigravity) body->setVelocity({0, body->velocity().y});
        onAntigravity.Invoke();
    } else {
        // A body already moving vertically, say at -2, gets no push. Being an impulse, it acts
        // through the mass: a body of mass 2 gains a downward speed of 0.5.
        if (body && std::fabs(body->velocity().y) < 0.01f) body->AddForce({0, -1}, engine::ForceMode2D::Impulse);
        onNormalGravity.Invoke();
    }
    onGgravityChanged.Invoke();
}

void GravityObject::SetGravityScale(float gravityScale) {
    // Works while locked too, and holds until the next accepted switch or configure pass sets the
    // scale again.
    if (rb) rb->setGravityScale(gravityScale);
}

engine::Rigidbody2D* GravityObject::GetRigidBody2D() { return rb.get(); }

void GravityObject::describe(engine::Schema& s) {
    s.field("rb", &GravityObject::rb)
        .field("gravityValue", &GravityObject::gravityValue)
        .field("antigravityValue", &GravityObject::antigravityValue)
        .field("setXToZeroOnAntigravity", &GravityObject::setXToZeroOnAntigravity)
        .field("gravityMode", &GravityObject::gravityMode)
        .field("lockGravity", &GravityObject::lockGravity)
        .field("onAntigravity", &GravityObject::onAntigravity)
        .field("onNormalGravity", &GravityObject::onNormalGravity)
        .field("onGgravityChanged", &GravityObject::onGgravityChanged)
        .method("ChangeGravity", &GravityObject::ChangeGravity)
        .method("SetGravityScale", &GravityObject::SetGravityScale)
        .method("LockGravity", &GravityObject::LockGravity);
}
ENGINE_REGISTER(GravityObject)

}  // namespace PellixScripts
