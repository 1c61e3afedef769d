#pragma once
// What a contact report carries to OnCollisionEnter2D / Stay / Exit.
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {

class Collider2D;
class Rigidbody2D;
class GameObject;
class Transform;

/// One point of a touching contact, in world units.
struct ContactPoint2D {
    /// World position of the point.
    Vec2 point;
    /// Unit normal pointing from `collider` (the other side) toward `otherCollider` (the receiver).
    Vec2 normal;
    /// Signed distance between the surfaces at the point (negative when they overlap).
    float separation = 0;
};

/// A contact as seen from the object receiving the report. As in the component-engine model
/// this follows, `collider` is the incoming (other) collider and `otherCollider` the receiver's own.
struct Collision2D {
    /// The collider that was touched (the other side).
    Ref<Collider2D> collider;
    /// The receiver's own collider.
    Ref<Collider2D> otherCollider;
    /// The other side's attached body (null for a body-less collider).
    Ref<Rigidbody2D> rigidbody;
    /// The receiver's attached body (null for a body-less collider).
    Ref<Rigidbody2D> otherRigidbody;
    /// Touching points after the step; empty in exit reports.
    std::vector<ContactPoint2D> contacts;
    /// Linear velocity of the other side minus the receiver's, in units per second.
    Vec2 relativeVelocity;

    /// The other side's object (null when it is gone).
    GameObject* gameObject() const;
    Transform* transform() const;
    int contactCount() const { return int(contacts.size()); }
};

}  // namespace engine
