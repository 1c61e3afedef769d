/*
 * Caps the velocity of the bodies in a detector's zone. Awake finds the detector on the object or
 * its children and subscribes to it, and an entering object then triggers SetVelocity. That call
 * goes over the targets which ItemSpring::ForEachVelocityTarget hands out, so the newcomer itself
 * is not used. The cap is applied once per call and not held: a body that speeds up afterwards
 * stays fast until SetVelocity runs again.
 */
#include "game/level/devices/PhysicsObjectVelocityLimitter.h"

#include <cmath>

#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/Rigidbody2D.h"

namespace PellixScripts {

namespace {
/// The limit's size in the direction of v; v of 0 counts as positive.
float clampComponent(float v, float limit) {
    const float size = std::fabs(limit);
    // With a limit of -5 the size is 5: a v of 3 passes unchanged, 8 becomes 5 and -8 becomes -5.
    // A limit of 0 stops the component.
    if (std::fabs(v) <= size) return v;
    // The size alone: a limit written negative still only slows the body, never turns it.
    return v >= 0 ? size : -size;
}
}  // namespace

void PhysicsObjectVelocityLimitter::Awake() {
    IExternalControlledDetector* detector = gameObject()->GetComponentInChildren<IExternalControlledDetector>();
    // Stored before the null check: without a sensor the reference stays empty, and SetVelocity
    // then returns at once.
    externalControlledDetector.reset(detector);
    if (!detector) {
        engine::Log::Error("PhysicsObjectVelocityLimitter \"{0}\": no sensor on the object or its children", gameObject()->path());
        return;
    }
    detector->OnDetect().add(this, &PhysicsObjectVelocityLimitter::OnExternalEnter);
}

void PhysicsObjectVelocityLimitter::OnExternalEnter(IExternalControlled*, bool entered) {
    if (entered) SetVelocity();
}

void PhysicsObjectVelocityLimitter::SetVelocity() {
    IExternalControlledDetector* detector = externalControlledDetector.get();
    if (!detector) return;
    ItemSpring::ForEachVelocityTarget(*detector, specialObjects, [this](IExternalSetVelocity& target,
                                                                        const ItemSpring::SpecialObjects* entry) {
        engine::Rigidbody2D* body = target.GetRigidbody2D();
        // Leaves only this callback, for a target without a body.
        if (!body) return;
        // An entry replaces the limit and both flags together. With its applyX off, x stays
        // uncapped even when the component's own applyX is on.
        const engine::Vec2 limit = entry ? entry->velocity : velocityLimit;
        const bool x = entry ? entry->applyX : applyX;
        const bool y = entry ? entry->applyY : applyY;
        engine::Vec2 v = body->velocity();
        // Each axis is capped by itself: a limit of (3, 4) turns (6, 2) into (3, 2), so the
        // direction of travel can change.
        if (x) v.x = clampComponent(v.x, limit.x);
        if (y) v.y = clampComponent(v.y, limit.y);
        if (log)
            engine::Log::Info(engine::Format("({0}, {1})", v.x, v.y) + engine::Format(" {0}", body->gameObject()->name()));
        body->setVelocity(v);
    });
}

void PhysicsObjectVelocityLimitter::describe(engine::Schema& s) {
    s.field("velocityLimit", &PhysicsObjectVelocityLimitter::velocityLimit)
        .field("applyX", &PhysicsObjectVelocityLimitter::applyX)
        .field("applyY", &PhysicsObjectVelocityLimitter::applyY)
        .field("specialObjects", &PhysicsObjectVelocityLimitter::specialObjects)
        .field("log", &PhysicsObjectVelocityLimitter::log)
        .method("SetVelocity", &PhysicsObjectVelocityLimitter::SetVelocity);
}
ENGINE_REGISTER(PhysicsObjectVelocityLimitter)

}  // namespace PellixScripts
