/*
 * Pushes the objects in a sensor whenever something enters it. Awake finds the sensor and
 * subscribes, OnExternalEnter reacts to entries, and SetVelocity goes through the targets with the
 * helper from ItemSpring. SetVelocity is also registered as a method, so it can push without a new
 * entry.
 */
#include "game/level/devices/PhysicsObjectVelocityAdder.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace PellixScripts {

void PhysicsObjectVelocityAdder::Awake() {
    IExternalControlledDetector* detector = gameObject()->GetComponentInChildren<IExternalControlledDetector>();
    externalControlledDetector.reset(detector);
    if (!detector) {
        engine::Log::Error("PhysicsObjectVelocityAdder \"{0}\": no sensor on the object or its children", gameObject()->path());
        return;
    }
    detector->OnDetect().add(this, &PhysicsObjectVelocityAdder::OnExternalEnter);
}

void PhysicsObjectVelocityAdder::OnExternalEnter(IExternalControlled*, bool entered) {
    // The entering object is not singled out: if two objects are inside and a third enters, all
    // three are pushed, the first two once more. Leaving pushes nothing.
    if (entered) SetVelocity();
}

void PhysicsObjectVelocityAdder::SetVelocity() {
    IExternalControlledDetector* detector = externalControlledDetector.get();
    // Covers both an Awake that found no sensor and a sensor that has since gone.
    if (!detector) return;
    ItemSpring::ForEachVelocityTarget(*detector, specialObjects,
                                      [this](IExternalSetVelocity& target, const ItemSpring::SpecialObjects* entry) {
                                          engine::Rigidbody2D* body = target.GetRigidbody2D();
                                          // A special entry's velocity replaces addVelocity and is
                                          // not added to it; forceMode applies to both. The value
                                          // is passed as a force, so the change in speed also
                                          // depends on the body's mass.
                                          if (body) body->AddForce(entry ? entry->velocity : addVelocity, forceMode);
                                      });
}

void PhysicsObjectVelocityAdder::describe(engine::Schema& s) {
    s.field("addVelocity", &PhysicsObjectVelocityAdder::addVelocity)
        .field("forceMode", &PhysicsObjectVelocityAdder::forceMode)
        .field("specialObjects", &PhysicsObjectVelocityAdder::specialObjects)
        .method("SetVelocity", &PhysicsObjectVelocityAdder::SetVelocity);
}
ENGINE_REGISTER(PhysicsObjectVelocityAdder)

}  // namespace PellixScripts
