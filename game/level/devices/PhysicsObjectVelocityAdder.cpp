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
    if (entered) SetVelocity();
}

void PhysicsObjectVelocityAdder::SetVelocity() {
    IExternalControlledDetector* detector = externalControlledDetector.get();
    if (!detector) return;
    for (const engine::Ref<IExternalControlled>& ref : detector->GetControlledObjects()) {
        IExternalSetVelocity* target = ItemSpring::SetVelocityTarget(ref.get());
        if (!target) continue;
        engine::Rigidbody2D* body = target->GetRigidbody2D();
        if (!body) continue;
        const ItemSpring::SpecialObjects* entry = ItemSpring::FindSpecialObject(specialObjects, target);
        body->AddForce(entry && entry->active ? entry->velocity : addVelocity, forceMode);
    }
}

void PhysicsObjectVelocityAdder::describe(engine::Schema& s) {
    s.field("addVelocity", &PhysicsObjectVelocityAdder::addVelocity)
        .field("forceMode", &PhysicsObjectVelocityAdder::forceMode)
        .field("specialObjects", &PhysicsObjectVelocityAdder::specialObjects)
        .method("SetVelocity", &PhysicsObjectVelocityAdder::SetVelocity);
}
ENGINE_REGISTER(PhysicsObjectVelocityAdder)

}  // namespace PellixScripts
