/*
 * Gives the objects in a detector's zone a set velocity and spin. Awake subscribes to the
 * detector, an entering object triggers SetVelocity, and that call serves the targets
 * ItemSpring::ForEachVelocityTarget hands out, with either a special entry's values or the
 * component's own. The result goes through the target's own SetVelocity and not straight to its
 * body.
 */
#include "game/level/devices/PhysicsObjectVelocitySetter.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody2D.h"

namespace PellixScripts {

namespace {
// An ordinary object needs to stand this far left of the device to be pushed to +x, so one
// right under it goes to -x.
constexpr float kSideDeadZone = 0.02f;
}  // namespace

void PhysicsObjectVelocitySetter::Awake() {
    IExternalControlledDetector* detector = gameObject()->GetComponentInChildren<IExternalControlledDetector>();
    externalControlledDetector.reset(detector);
    if (!detector) {
        engine::Log::Error("PhysicsObjectVelocitySetter \"{0}\": no sensor on the object or its children", gameObject()->path());
        return;
    }
    detector->OnDetect().add(this, &PhysicsObjectVelocitySetter::OnExternalEnter);
}

void PhysicsObjectVelocitySetter::OnExternalEnter(IExternalControlled*, bool entered) {
    // The lock stops detections only; a direct call of SetVelocity still works while it is set.
    if (entered && !locked) SetVelocity();
}

void PhysicsObjectVelocitySetter::SetVelocity() {
    IExternalControlledDetector* detector = externalControlledDetector.get();
    if (!detector) return;
    const float deviceX = transform()->position().x;
    ItemSpring::ForEachVelocityTarget(*detector, specialObjects, [&](IExternalSetVelocity& target,
                                                                     const ItemSpring::SpecialObjects* entry) {
        engine::Rigidbody2D* body = target.GetRigidbody2D();
        // A target without a body is still served. Its current velocity then reads as zero, so an
        // axis whose flag is off is passed as 0.
        const engine::Vec2 current = body ? body->velocity() : engine::Vec2{};
        // Positive when the object stands left of the device: device at 5 and object at 4 give 1.
        const float diff = deviceX - target.GetTransform()->position().x;
        if (entry) {
            float x = entry->velocity.x;
            // Special entries use no dead zone: an object exactly under the device (diff 0) keeps
            // the sign of the entry's x, while an ordinary one gets it reversed.
            if (useRelativePositionX) x *= diff >= 0 ? 1.f : -1.f;
            // The flags cover x and y only; the angular velocity is passed whatever they say.
            target.SetVelocity({entry->applyX ? x : current.x, entry->applyY ? entry->velocity.y : current.y},
                               entry->angularVelocity);
            return;
        }
        float x = setVelocity.x;
        // With setVelocity.x of 6, a diff of 1 gives 6, while 0.01 or -1 gives -6. A negative
        // setVelocity.x swaps the two sides.
        if (useRelativePositionX) x *= diff > kSideDeadZone ? 1.f : -1.f;
        target.SetVelocity({applyX ? x : current.x, applyY ? setVelocity.y : current.y}, setAngularVelocity);
    });
}

void PhysicsObjectVelocitySetter::describe(engine::Schema& s) {
    s.field("locked", &PhysicsObjectVelocitySetter::locked)
        .field("setVelocity", &PhysicsObjectVelocitySetter::setVelocity)
        .field("setAngularVelocity", &PhysicsObjectVelocitySetter::setAngularVelocity)
        .field("applyX", &PhysicsObjectVelocitySetter::applyX)
        .field("applyY", &PhysicsObjectVelocitySetter::applyY)
        .field("specialObjects", &PhysicsObjectVelocitySetter::specialObjects)
        .field("useRelativePositionX", &PhysicsObjectVelocitySetter::useRelativePositionX)
        .method("SetVelocity", &PhysicsObjectVelocitySetter::SetVelocity);
}
ENGINE_REGISTER(PhysicsObjectVelocitySetter)

}  // namespace PellixScripts
