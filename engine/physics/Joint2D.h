#pragma once
// Joints between the body on this object and a connected body (or the world when none is set):
// hinge (revolute, with motor and limits), wheel (suspension and motor), distance and fixed (weld).
//
// A joint is built before the first step after it is enabled, from the poses then. Its settings
// (motor, limits, suspension, distance, damping) may be changed at any time and reach the joint
// before the next step; a change of connected body or anchors rebuilds it. Joints survive body type
// switches and unsimulated spells. If the connected body is destroyed the joint goes with it and is
// not rebuilt until another connected body is set.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Schema.h"

class b2Joint;
class b2Body;

namespace engine {

class Rigidbody2D;
class PhysicsWorld;

struct JointMotor2D {
    /// Target speed in degrees per second (counter-clockwise positive).
    float motorSpeed = 0;
    /// Largest torque the motor may use, newton-metres.
    float maxMotorTorque = 10000;
    static void describeRecord(RecordSchema<JointMotor2D>& s);
};

struct JointAngleLimits2D {
    /// Lowest and highest angle in degrees, relative to the pose at creation.
    float min = 0;
    float max = 359;
    static void describeRecord(RecordSchema<JointAngleLimits2D>& s);
};

struct JointSuspension2D {
    /// 0 (undamped) .. 1 (critically damped).
    float dampingRatio = 0.7f;
    /// Spring frequency in hertz; 0 makes the suspension rigid.
    float frequency = 2;
    /// World direction the wheel travels along, in degrees (90 = straight up).
    float angle = 90;
    static void describeRecord(RecordSchema<JointSuspension2D>& s);
};

class Joint2D : public Component {
public:
    static void describe(Schema& s);
    ~Joint2D() override;

    /// The other body; null joins this body to the world.
    Ref<Rigidbody2D> connectedBody;
    /// Anchor on this body, in this object's local space.
    Vec2 anchor;
    /// Anchor on the connected body, in its object's local space (world space without one).
    Vec2 connectedAnchor;
    /// Computes connectedAnchor from `anchor` when the joint is built.
    bool autoConfigureConnectedAnchor = true;
    /// Whether the two joined bodies collide with each other.
    bool enableCollision = false;

    /// The body on this object (a joint needs one).
    Rigidbody2D* attachedRigidbody() const;
    /// Whether the Box2D joint exists now.
    bool isBuilt() const { return joint_ != nullptr; }
    /// Reaction force of the last step, newtons.
    Vec2 reactionForce() const;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

protected:
    struct Frame {
        b2Body* a;     // connected body (or the world)
        b2Body* b;     // this body
        Vec2 anchorA;  // world anchors
        Vec2 anchorB;
        /// A Box2D joint record of kind D with both bodies, each anchor in its own body's frame
        /// and the collision flag filled in; the kind's own settings are left to the caller.
        template <class D>
        D def(bool collideConnected) const;
    };
    virtual b2Joint* create(PhysicsWorld& world, const Frame& f) = 0;
    /// Copies settings to the live joint.
    virtual void apply() {}
    b2Joint* joint_ = nullptr;

private:
    friend class PhysicsWorld;
    friend class Rigidbody2D;
    void sync();
    void destroyJoint();
    void bodyGoing(b2Body* body);

    PhysicsWorld* world_ = nullptr;
    bool live_ = false;
    bool reportedMissingBody_ = false;
    b2Body* builtA_ = nullptr;
    b2Body* builtB_ = nullptr;
    Vec2 builtAnchor_, builtConnectedAnchor_;
    bool builtCollision_ = false;
};

/// A pin: the bodies turn about the anchor.
class HingeJoint2D : public Joint2D {
    ENGINE_COMPONENT(HingeJoint2D)
public:
    bool useMotor = false;
    JointMotor2D motor;
    bool useLimits = false;
    JointAngleLimits2D limits;
    /// This body's angle relative to the connected one, degrees, from the pose at creation.
    float jointAngle() const;
    /// Relative angular speed in degrees per second.
    float jointSpeed() const;

protected:
    b2Joint* create(PhysicsWorld& world, const Frame& f) override;
    void apply() override;
};

/// A wheel on a spring along the suspension axis, free to spin (or driven by the motor).
class WheelJoint2D : public Joint2D {
    ENGINE_COMPONENT(WheelJoint2D)
public:
    JointSuspension2D suspension;
    bool useMotor = false;
    JointMotor2D motor;
    /// Wheel spin speed relative to the connected body, degrees per second.
    float jointSpeed() const;

protected:
    b2Joint* create(PhysicsWorld& world, const Frame& f) override;
    void apply() override;
};

/// Keeps the anchors at a distance (or at most that distance).
class DistanceJoint2D : public Joint2D {
    ENGINE_COMPONENT(DistanceJoint2D)
public:
    /// Distance between the anchors, units.
    float distance = 1;
    /// Takes `distance` from the poses when the joint is built.
    bool autoConfigureDistance = true;
    /// A rope: the anchors may come closer than `distance`.
    bool maxDistanceOnly = false;

protected:
    b2Joint* create(PhysicsWorld& world, const Frame& f) override;
    void apply() override;
};

/// Glues the bodies together, rigidly or through an angular spring.
class FixedJoint2D : public Joint2D {
    ENGINE_COMPONENT(FixedJoint2D)
public:
    float dampingRatio = 0;
    /// Spring frequency in hertz; 0 is rigid.
    float frequency = 0;

protected:
    b2Joint* create(PhysicsWorld& world, const Frame& f) override;
    void apply() override;
};

}  // namespace engine
