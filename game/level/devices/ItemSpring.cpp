/*
 * Gives a velocity to the objects in a sensor when something enters it or when Animate is called.
 * Awake finds the sensor and subscribes to it; an entry leads to Animate, which sets `locked`,
 * hands out velocities through ForEachVelocityTarget and starts the animation whose "End" event
 * clears the lock. The static helpers keep no state: they turn a detected object into its velocity
 * interface and look up its exception in a list.
 */
#include "game/level/devices/ItemSpring.h"

#include "engine/core/Transform.h"

namespace PellixScripts {

void ItemSpring::SpecialObjects::describeRecord(engine::RecordSchema<SpecialObjects>& s) {
    s.field("externalSetVelocityObject", &SpecialObjects::externalSetVelocityObject)
        .field("velocity", &SpecialObjects::velocity)
        .field("applyX", &SpecialObjects::applyX)
        .field("applyY", &SpecialObjects::applyY)
        .field("angularVelocity", &SpecialObjects::angularVelocity)
        .field("active", &SpecialObjects::active);
}

const ItemSpring::SpecialObjects* ItemSpring::FindSpecialObject(const std::vector<SpecialObjects>& list,
                                                                const IExternalSetVelocity* target) {
    if (!target) return nullptr;
    for (const SpecialObjects& entry : list) {
        engine::GameObject* go = entry.externalSetVelocityObject.get();
        // Entries name game objects while the caller holds an interface, so the match is made by
        // comparing the interface pointer found on each entry's object.
        if (go && go->GetComponent<IExternalSetVelocity>() == target) return &entry;
    }
    return nullptr;
}

IExternalSetVelocity* ItemSpring::SetVelocityTarget(IExternalControlled* obj) {
    engine::Transform* t = obj ? obj->GetTransform() : nullptr;
    return t ? t->gameObject()->GetComponent<IExternalSetVelocity>() : nullptr;
}

void ItemSpring::ForEachVelocityTarget(IExternalControlledDetector& detector, const std::vector<SpecialObjects>& list,
                                       const std::function<void(IExternalSetVelocity&, const SpecialObjects*)>& fn) {
    for (const engine::Ref<IExternalControlled>& ref : detector.GetControlledObjects()) {
        IExternalSetVelocity* target = SetVelocityTarget(ref.get());
        if (!target) continue;
        // The first match decides, even when it is inactive: with an inactive entry at index 0 and
        // an active one at index 1 for the same object, `fn` gets null and the object is treated
        // as ordinary.
        const SpecialObjects* entry = FindSpecialObject(list, target);
        fn(*target, entry && entry->active ? entry : nullptr);
    }
}

void ItemSpring::Awake() {
    IExternalControlledDetector* detector = gameObject()->GetComponentInChildren<IExternalControlledDetector>();
    externalControlledDetector.reset(detector);
    if (detector) detector->OnDetect().add(this, &ItemSpring::OnExternalEnter);
}

void ItemSpring::OnExternalEnter(IExternalControlled*, bool entered) {
    if (entered) Animate();
}

void ItemSpring::Animate() {
    IExternalControlledDetector* detector = externalControlledDetector.get();
    if (!detector || locked) return;
    // Set before velocities are handed out, so a detection raised during the loop returns at the
    // check above instead of launching again.
    locked = true;
    ForEachVelocityTarget(*detector, specialObjects, [this](IExternalSetVelocity& target, const SpecialObjects* entry) {
        // A special entry's object carries this same interface.
        if (entry) target.SetVelocity(entry->velocity, entry->angularVelocity);
        else target.SetVelocity(setVelocity, 0);
    });
    AnimationController* anim = animationController.get();
    if (!anim) {
        locked = false;
        return;
    }
    // The animation may outlast the spring, so the callback holds a reference and checks it before
    // unlocking.
    engine::Ref<ItemSpring> self(this);
    anim->SetTrigger("activate", {AnimationEvent("End", [self] {
                         if (ItemSpring* s = self.get()) s->locked = false;
                     })});
}

void ItemSpring::describe(engine::Schema& s) {
    s.field("animationController", &ItemSpring::animationController)
        .field("locked", &ItemSpring::locked)
        .field("setVelocity", &ItemSpring::setVelocity)
        .field("specialObjects", &ItemSpring::specialObjects)
        .method("Animate", &ItemSpring::Animate);
}
ENGINE_REGISTER(ItemSpring)

}  // namespace PellixScripts
