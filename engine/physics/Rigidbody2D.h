#pragma once
// A body that the 2D physics moves. The object's transform follows the body after each step and
// writing the transform (or an ancestor's) moves the body before the next step. Poses are not
// interpolated between steps. Bodies never sleep.
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Schema.h"

class b2Body;

namespace engine {

class Collider2D;
class PhysicsWorld;

enum class RigidbodyType2D { Dynamic = 0, Kinematic = 1, Static = 2 };
bool enumFromName(std::string_view name, RigidbodyType2D& out);

enum class ForceMode2D { Force = 0, Impulse = 1 };
bool enumFromName(std::string_view name, ForceMode2D& out);

/// Bit flags; combine with |.
enum class RigidbodyConstraints2D : int {
    None = 0,
    FreezePositionX = 1,
    FreezePositionY = 2,
    FreezePosition = 3,
    FreezeRotation = 4,
    FreezeAll = 7,
};
bool enumFromName(std::string_view name, RigidbodyConstraints2D& out);
constexpr RigidbodyConstraints2D operator|(RigidbodyConstraints2D a, RigidbodyConstraints2D b) {
    return RigidbodyConstraints2D(int(a) | int(b));
}
constexpr bool hasFlag(RigidbodyConstraints2D set, RigidbodyConstraints2D flag) { return (int(set) & int(flag)) == int(flag); }

class Rigidbody2D : public Component {
    ENGINE_COMPONENT(Rigidbody2D)
public:
    Rigidbody2D() = default;
    ~Rigidbody2D() override;

    /// Dynamic (forces, gravity, contacts), kinematic (moves only by its velocity) or static.
    /// May change at any time; touching pairs that stay touching report no exit and enter.
    RigidbodyType2D bodyType() const { return bodyType_; }
    void setBodyType(RigidbodyType2D type);
    bool isKinematic() const { return bodyType_ == RigidbodyType2D::Kinematic; }
    /// True: kinematic; false: dynamic.
    void setIsKinematic(bool kinematic) { setBodyType(kinematic ? RigidbodyType2D::Kinematic : RigidbodyType2D::Dynamic); }
    /// An unsimulated body takes no part in the world: no motion, contacts, reports or queries.
    bool simulated() const { return simulated_; }
    void setSimulated(bool s);

    /// Linear velocity in units per second.
    Vec2 velocity() const;
    void setVelocity(Vec2 v);
    /// Angular velocity in degrees per second (counter-clockwise positive); 0 while rotation is frozen.
    float angularVelocity() const;
    void setAngularVelocity(float degreesPerSecond);
    /// Multiplies the world gravity for this body; negative values pull the other way.
    float gravityScale() const { return gravityScale_; }
    void setGravityScale(float s);
    RigidbodyConstraints2D constraints() const { return constraints_; }
    void setConstraints(RigidbodyConstraints2D c);
    bool freezeRotation() const { return hasFlag(constraints_, RigidbodyConstraints2D::FreezeRotation); }
    void setFreezeRotation(bool freeze);
    /// Mass in kilograms, independent of the colliders' size (kept across shape changes).
    float mass() const { return mass_; }
    void setMass(float kg);
    /// Linear damping (per second), the same formula as Box2D's.
    float drag() const { return drag_; }
    void setDrag(float d);
    /// Angular damping (per second).
    float angularDrag() const { return angularDrag_; }
    void setAngularDrag(float d);

    /// World position of the body's origin; setting it teleports the body and its transform.
    Vec2 position() const;
    void setPosition(Vec2 p);
    /// World rotation in degrees (not wrapped: turns accumulate); setting it teleports.
    float rotation() const;
    void setRotation(float degrees);
    /// World position of the centre of mass.
    Vec2 worldCenterOfMass() const;
    /// Rotational inertia about the centre of mass, kg * units^2.
    float inertia() const;

    /// Moves to `position` during the next step through the velocity that reaches it, so bodies
    /// resting on this one are carried. velocity() reads that velocity until the step after, then
    /// the previous velocity is restored unless another move was asked for.
    void MovePosition(Vec2 position);
    /// Turns to `degrees` during the next step through the angular velocity, as MovePosition.
    void MoveRotation(float degrees);
    /// Force (newtons, applied for the next step) or impulse (newton-seconds, applied now) at the centre of mass.
    void AddForce(Vec2 force, ForceMode2D mode = ForceMode2D::Force);
    /// Torque (newton-metres for the next step) or angular impulse (applied now).
    void AddTorque(float torque, ForceMode2D mode = ForceMode2D::Force);

    /// Colliders that belong to this body (its own object's and body-less descendants').
    const std::vector<Collider2D*>& attachedColliders() const { return colliders_; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    friend class PhysicsWorld;
    friend class Collider2D;
    friend class Joint2D;

    /// Creates the Box2D body if it does not exist yet; null when the world cannot have it now.
    b2Body* ensureBody();
    void release(bool rehomeColliders);
    bool wantsEnabled() const;
    void refreshEnabled();
    void applyMass();
    void syncFromTransform();
    void beforeStep(float dt);
    void afterStep();
    void recordStamp();

    RigidbodyType2D bodyType_ = RigidbodyType2D::Dynamic;
    bool simulated_ = true;
    float mass_ = 1;
    float drag_ = 0;
    float angularDrag_ = 0.05f;
    float gravityScale_ = 1;
    RigidbodyConstraints2D constraints_ = RigidbodyConstraints2D::None;

    PhysicsWorld* world_ = nullptr;
    b2Body* body_ = nullptr;
    std::vector<Collider2D*> colliders_;
    Vec2 pendingVelocity_;         // applied when the body is created
    float pendingAngularVelocity_ = 0;
    uint64_t stamp_ = 0;
    bool hasMovePosition_ = false, hasMoveRotation_ = false;
    Vec2 moveTarget_;
    float moveAngle_ = 0;  // radians
    bool restoreLinear_ = false, restoreAngular_ = false;
    Vec2 savedLinear_;
    float savedAngular_ = 0;
    Vec2 preStepPosition_;
    float preStepAngle_ = 0;
};

}  // namespace engine
