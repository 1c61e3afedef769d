/*
 * Each joint component owns at most one Box2D joint, held in joint_, which stays null until sync()
 * has built it. Enabling only registers the component with the physics world and marks it live.
 * sync() then decides whether to build, keep, rebuild or drop the Box2D joint, and ends by calling
 * apply(). The derived kinds supply create(), which fills a Box2D definition from a Frame of
 * bodies and world anchors, and apply(), which copies the settings that can change on a live
 * joint. The built* fields remember what the joint was made from, so that sync() can tell when it
 * is out of date.
 */
#include "engine/physics/Joint2D.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/detail/Shapes.h"

namespace engine {

using detail::fromB2;
using detail::toB2;

void JointMotor2D::describeRecord(RecordSchema<JointMotor2D>& s) {
    s.field("motorSpeed", &JointMotor2D::motorSpeed).field("maxMotorTorque", &JointMotor2D::maxMotorTorque);
}
void JointAngleLimits2D::describeRecord(RecordSchema<JointAngleLimits2D>& s) {
    s.field("min", &JointAngleLimits2D::min).field("max", &JointAngleLimits2D::max);
}
void JointSuspension2D::describeRecord(RecordSchema<JointSuspension2D>& s) {
    s.field("dampingRatio", &JointSuspension2D::dampingRatio)
        .field("frequency", &JointSuspension2D::frequency)
        .field("angle", &JointSuspension2D::angle);
}

// ---- Joint2D -------------------------------------------------------------------------------------

void Joint2D::describe(Schema& s) {
    s.field("connectedBody", &Joint2D::connectedBody)
        .field("anchor", &Joint2D::anchor)
        .field("connectedAnchor", &Joint2D::connectedAnchor)
        .field("autoConfigureConnectedAnchor", &Joint2D::autoConfigureConnectedAnchor)
        .field("enableCollision", &Joint2D::enableCollision);
}

// OnDestroy() clears world_, so the removal here runs only for a joint that is deleted while still
// registered.
Joint2D::~Joint2D() {
    destroyJoint();
    if (world_) world_->removeJoint(this);
}

Rigidbody2D* Joint2D::attachedRigidbody() const { return gameObject() ? gameObject()->GetComponent<Rigidbody2D>() : nullptr; }

// Box2D takes the inverse time step to turn the last step's impulse into a force: a step of 0.02 s
// passes 50. Without a joint, an engine or a positive step the result is zero.
Vec2 Joint2D::reactionForce() const {
    if (!joint_ || !Engine::exists()) return {};
    float dt = Engine::current().time().fixedDeltaTime;
    return dt > 0 ? fromB2(joint_->GetReactionForce(1.0f / dt)) : Vec2{};
}

// Registration outlives a disable, so the test on world_ keeps a joint that is switched off and on
// from being added twice. No Box2D joint is made here; that waits for sync().
void Joint2D::OnEnable() {
    if (!world_) {
        world_ = &PhysicsWorld::current();
        world_->addJoint(this);
    }
    live_ = true;
}

void Joint2D::OnDisable() {
    live_ = false;
    destroyJoint();
}

void Joint2D::OnDestroy() {
    live_ = false;
    destroyJoint();
    if (world_) world_->removeJoint(this);
    world_ = nullptr;
}

// May be called repeatedly or with nothing built. Clearing joint_ is what makes the next sync() of
// a live component build again.
void Joint2D::destroyJoint() {
    if (joint_ && world_) world_->box2d().DestroyJoint(joint_);
    joint_ = nullptr;
    builtA_ = builtB_ = nullptr;
}

// Box2D destroys a body's joints along with the body, so the joint has to be given up first or
// joint_ would dangle.
void Joint2D::bodyGoing(b2Body*) { destroyJoint(); }

void Joint2D::sync() {
    if (!live_ || !world_) return;
    Rigidbody2D* own = attachedRigidbody();
    b2Body* b = own ? own->ensureBody() : nullptr;
    if (!b) {
        destroyJoint();
        // The flag keeps repeated sync() calls from logging the same error again.
        if (!reportedMissingBody_)
            Log::Error("{0} on \"{1}\" needs a Rigidbody2D on its own object; no joint is made", typeName(), name());
        reportedMissingBody_ = true;
        return;
    }
    Rigidbody2D* other = connectedBody.get();
    // The raw pointer tells a destroyed body from one that was never set. Without this test a
    // destroyed body would look like null, and the joint would be rebuilt against the ground,
    // pinning this body to the world.
    if (connectedBody.rawUnchecked() && !other) {  // the connected body was destroyed
        destroyJoint();
        return;
    }
    b2Body* a = other ? other->ensureBody() : world_->ground();
    // Box2D does not allow a joint between a body and itself, which happens when connectedBody is
    // this object's own body.
    if (!a || a == b) {
        destroyJoint();
        return;
    }
    // Box2D fixes the bodies, anchors and collision flag when a joint is created, so a change to
    // one of them needs a new joint. Other settings don't count here and go through apply().
    if (joint_ && (a != builtA_ || b != builtB_ || anchor != builtAnchor_ || connectedAnchor != builtConnectedAnchor_ ||
                   enableCollision != builtCollision_))
        destroyJoint();
    if (!joint_) {
        Frame f{a, b, {}, {}};
        f.anchorB = transform()->TransformPoint(anchor).xy();
        // Must come before anchorA is worked out, which reads connectedAnchor. With unrotated,
        // unscaled objects at (3,2) and (1,2) and anchor (1,0), anchorB is (4,2), connectedAnchor
        // becomes (3,0) and anchorA is (4,2) too, so the joint starts without any pull.
        if (autoConfigureConnectedAnchor)
            connectedAnchor = other ? other->transform()->InverseTransformPoint(f.anchorB).xy() : f.anchorB;
        f.anchorA = other ? other->transform()->TransformPoint(connectedAnchor).xy() : connectedAnchor;
        joint_ = create(*world_, f);
        // joint_ stays null, so the next sync() tries again; apply() must not run, as the kinds
        // use joint_ unchecked.
        if (!joint_) return;
        joint_->GetUserData().pointer = reinterpret_cast<uintptr_t>(this);
        builtA_ = a;
        builtB_ = b;
        // Saved after the automatic anchor was written back; the older value would differ at the
        // next sync() and force a rebuild.
        builtAnchor_ = anchor;
        builtConnectedAnchor_ = connectedAnchor;
        builtCollision_ = enableCollision;
    }
    // Runs on every sync that has a joint, not just after a build, which is how edited settings
    // reach Box2D.
    apply();
}

// The world anchors become body-local points through the bodies' current Box2D poses.
template <class D>
D Joint2D::Frame::def(bool collideConnected) const {
    D d;
    d.bodyA = a;
    d.bodyB = b;
    d.localAnchorA = a->GetLocalPoint(toB2(anchorA));
    d.localAnchorB = b->GetLocalPoint(toB2(anchorB));
    d.collideConnected = collideConnected;
    return d;
}

// ---- hinge -----------------------------------------------------------------------------------------

void HingeJoint2D::describe(Schema& s) {
    s.base<Joint2D>()
        .field("useMotor", &HingeJoint2D::useMotor)
        .field("motor", &HingeJoint2D::motor)
        .field("useLimits", &HingeJoint2D::useLimits)
        .field("limits", &HingeJoint2D::limits);
}
ENGINE_REGISTER(HingeJoint2D)

b2Joint* HingeJoint2D::create(PhysicsWorld& world, const Frame& f) {
    auto d = f.def<b2RevoluteJointDef>(enableCollision);
    // Makes the present pose count as angle zero. With the connected body at 30 degrees and this
    // one at 75, the reference is 45 degrees, and jointAngle() and the limits are measured from
    // there.
    d.referenceAngle = f.b->GetAngle() - f.a->GetAngle();
    return world.box2d().CreateJoint(&d);
}

void HingeJoint2D::apply() {
    auto* j = static_cast<b2RevoluteJoint*>(joint_);
    j->EnableMotor(useMotor);
    j->SetMotorSpeed(motor.motorSpeed * kDeg2Rad);
    // Box2D clamps the motor impulse between minus and plus this maximum, so a negative value
    // would turn the range inside out.
    j->SetMaxMotorTorque(std::max(0.0f, motor.maxMotorTorque));
    j->EnableLimit(useLimits);
    float lo = limits.min * kDeg2Rad, hi = limits.max * kDeg2Rad;
    // Box2D requires lower <= upper, so limits entered the wrong way round are swapped: min 90 and
    // max -90 give -90 to 90.
    j->SetLimits(std::min(lo, hi), std::max(lo, hi));
}

float HingeJoint2D::jointAngle() const {
    return joint_ ? static_cast<b2RevoluteJoint*>(joint_)->GetJointAngle() * kRad2Deg : 0.0f;
}
float HingeJoint2D::jointSpeed() const {
    return joint_ ? static_cast<b2RevoluteJoint*>(joint_)->GetJointSpeed() * kRad2Deg : 0.0f;
}

// ---- wheel -----------------------------------------------------------------------------------------

void WheelJoint2D::describe(Schema& s) {
    s.base<Joint2D>()
        .field("suspension", &WheelJoint2D::suspension)
        .field("useMotor", &WheelJoint2D::useMotor)
        .field("motor", &WheelJoint2D::motor);
}
ENGINE_REGISTER(WheelJoint2D)

b2Joint* WheelJoint2D::create(PhysicsWorld& world, const Frame& f) {
    auto d = f.def<b2WheelJointDef>(enableCollision);
    float a = suspension.angle * kDeg2Rad;
    // The angle is a world direction at build time (90 gives straight up), but it is stored in the
    // connected body's frame, so the axis then turns with that body.
    d.localAxisA = f.a->GetLocalVector(b2Vec2(std::cos(a), std::sin(a)));
    return world.box2d().CreateJoint(&d);
}

void WheelJoint2D::apply() {
    auto* j = static_cast<b2WheelJoint*>(joint_);
    j->EnableMotor(useMotor);
    j->SetMotorSpeed(motor.motorSpeed * kDeg2Rad);
    j->SetMaxMotorTorque(std::max(0.0f, motor.maxMotorTorque));
    if (suspension.frequency > 0) {
        float stiffness = 0, damping = 0;
        // Stiffness and damping depend on the masses of both bodies, so they are worked out again
        // on each call.
        b2LinearStiffness(stiffness, damping, suspension.frequency, std::max(0.0f, suspension.dampingRatio), j->GetBodyA(),
                          j->GetBodyB());
        j->EnableLimit(false);
        j->SetStiffness(stiffness);
        j->SetDamping(damping);
    } else {  // no spring: the wheel stays at its anchor
        j->SetStiffness(0);
        j->SetDamping(0);
        // Equal limits of zero leave no travel along the axis, which replaces the spring.
        j->SetLimits(0, 0);
        j->EnableLimit(true);
    }
}

float WheelJoint2D::jointSpeed() const {
    return joint_ ? static_cast<b2WheelJoint*>(joint_)->GetJointAngularSpeed() * kRad2Deg : 0.0f;
}

// ---- distance --------------------------------------------------------------------------------------

void DistanceJoint2D::describe(Schema& s) {
    s.base<Joint2D>()
        .field("distance", &DistanceJoint2D::distance)
        .field("autoConfigureDistance", &DistanceJoint2D::autoConfigureDistance)
        .field("maxDistanceOnly", &DistanceJoint2D::maxDistanceOnly);
}
ENGINE_REGISTER(DistanceJoint2D)

b2Joint* DistanceJoint2D::create(PhysicsWorld& world, const Frame& f) {
    // The measured length is written back to the field, because apply() reads it from there.
    // Anchors at (0,0) and (3,4) give 5.
    if (autoConfigureDistance) distance = (f.anchorB - f.anchorA).length();
    auto d = f.def<b2DistanceJointDef>(enableCollision);
    d.length = std::max(distance, b2_linearSlop);
    d.minLength = maxDistanceOnly ? b2_linearSlop : d.length;
    d.maxLength = d.length;
    return world.box2d().CreateJoint(&d);
}

void DistanceJoint2D::apply() {
    auto* j = static_cast<b2DistanceJoint*>(joint_);
    float len = std::isfinite(distance) ? std::max(distance, b2_linearSlop) : b2_linearSlop;
    // Box2D won't set a maximum below the current minimum, so the minimum is lowered first. Going
    // from 5 to 2, SetMaxLength(2) would otherwise stay at 5. The real minimum follows once the
    // maximum is in place.
    j->SetMinLength(b2_linearSlop);
    j->SetMaxLength(len);
    j->SetMinLength(maxDistanceOnly ? b2_linearSlop : len);
    j->SetLength(len);
}

// ---- fixed -----------------------------------------------------------------------------------------

void FixedJoint2D::describe(Schema& s) {
    s.base<Joint2D>().field("dampingRatio", &FixedJoint2D::dampingRatio).field("frequency", &FixedJoint2D::frequency);
}
ENGINE_REGISTER(FixedJoint2D)

b2Joint* FixedJoint2D::create(PhysicsWorld& world, const Frame& f) {
    auto d = f.def<b2WeldJointDef>(enableCollision);
    // Keeps the relative rotation the bodies have now; a reference of zero would turn them into
    // line with each other.
    d.referenceAngle = f.b->GetAngle() - f.a->GetAngle();
    return world.box2d().CreateJoint(&d);
}

void FixedJoint2D::apply() {
    auto* j = static_cast<b2WeldJoint*>(joint_);
    float stiffness = 0, damping = 0;
    // At frequency 0 both values stay zero, which a Box2D weld joint takes as rigid, not as a
    // spring without force.
    if (frequency > 0)
        b2AngularStiffness(stiffness, damping, frequency, std::max(0.0f, dampingRatio), j->GetBodyA(), j->GetBodyB());
    j->SetStiffness(stiffness);
    j->SetDamping(damping);
}

}  // namespace engine
