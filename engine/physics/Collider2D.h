#pragma once
// Shapes that collide and detect: box, circle, capsule, polygon and edge colliders.
//
// A collider belongs to the Rigidbody2D on its own object or its nearest ancestor (a compound
// body: the collider's pose and scale relative to that body are baked into its shapes). With no
// body above it, it gets a static body of its own that follows its transform, and
// attachedRigidbody() reads null. Scale is baked in, mirrored scale included; a collider scaled to
// (near) zero simply has no shapes. Size changes at run time rebuild the shapes and keep the
// body's mass.
//
// Reports. Trigger and collision Enter/Stay/Exit come from the touching collider pairs compared
// after each step: Enter in the step the pair starts touching (that step has no Stay), Stay in
// every later step while it touches, Exit in the first step it no longer does. Disabling a
// collider, deactivating its object or unsimulating its body ends its pairs with Exit reports;
// destroying it (or its object) ends them silently on both sides. Changing isTrigger forgets its
// pairs silently, so what it overlaps is reported again as new Enters.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Schema.h"
#include "engine/physics/PhysicsMaterial2D.h"

class b2Body;
class b2Fixture;

namespace engine {

class Rigidbody2D;
class PhysicsWorld;
namespace detail {
class ShapeBuilder;
}

class Collider2D : public Component {
public:
    static void describe(Schema& s);
    ~Collider2D() override;

    /// A trigger detects overlaps (trigger reports) and never pushes.
    bool isTrigger() const { return isTrigger_; }
    void setIsTrigger(bool t);
    /// Shape offset in the object's local space (scaled with it).
    Vec2 offset() const { return offset_; }
    void setOffset(Vec2 o);
    /// Shared material; null uses friction 0.4 and bounciness 0.
    PhysicsMaterial2DPtr sharedMaterial() const { return material_; }
    void setSharedMaterial(PhysicsMaterial2DPtr m);
    /// The friction and bounciness in use.
    float friction() const;
    float bounciness() const;

    /// The body this collider belongs to; null for a body-less collider.
    Rigidbody2D* attachedRigidbody() const;
    /// Number of Box2D shapes built; 0 while disabled, inactive or scaled to nothing.
    int shapeCount() const { return int(fixtures_.size()); }
    /// World-space bounding box of the shapes (zero size when there are none).
    Rect bounds() const;
    /// Whether a world point lies inside one of the shapes.
    bool OverlapPoint(Vec2 point) const;
    /// Whether this collider touched `other` after the last step.
    bool IsTouching(const Collider2D* other) const;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

protected:
    /// Adds this collider's shapes, in its object's local space, to `out`.
    virtual void buildShapes(detail::ShapeBuilder& out) const = 0;
    /// Rebuilds the shapes after a change of size or form.
    void shapeChanged();

private:
    friend class PhysicsWorld;
    friend class Rigidbody2D;

    void sync();
    void attach();
    void rebuild();
    void destroyFixtures();
    void release(bool silent);
    void refreshMaterial();
    void recordStamp();

    bool isTrigger_ = false;
    // Whether its object or its body's object has a component other than the physics module's
    // own, as of physics step number listenStep_ (contacts of colliders nobody listens to need no points).
    uint64_t listenStep_ = 0;
    bool listens_ = false;
    Vec2 offset_;
    PhysicsMaterial2DPtr material_;

    PhysicsWorld* world_ = nullptr;
    bool live_ = false;            // OnEnable ran and OnDisable has not
    Rigidbody2D* body_ = nullptr;  // cleared by the body before it goes
    b2Body* ownBody_ = nullptr;
    b2Body* host_ = nullptr;
    std::vector<b2Fixture*> fixtures_;
    float key_[6] = {};  // local-to-body affine map the shapes were built with
    uint64_t stamp_ = 0;
    int layer_ = 0;
    const PhysicsMaterial2D* materialSeen_ = nullptr;
    uint64_t materialVersion_ = 0;
};

class BoxCollider2D : public Collider2D {
    ENGINE_COMPONENT(BoxCollider2D)
public:
    /// Width and height in local units.
    Vec2 size() const { return size_; }
    void setSize(Vec2 s);
    /// Rounds the corners and grows the box by this radius.
    float edgeRadius() const { return edgeRadius_; }
    void setEdgeRadius(float r);

protected:
    void buildShapes(detail::ShapeBuilder& out) const override;

private:
    Vec2 size_{1, 1};
    float edgeRadius_ = 0;
};

class CircleCollider2D : public Collider2D {
    ENGINE_COMPONENT(CircleCollider2D)
public:
    /// Radius in local units, scaled by the larger of the object's x and y scale.
    float radius() const { return radius_; }
    void setRadius(float r);

protected:
    void buildShapes(detail::ShapeBuilder& out) const override;

private:
    float radius_ = 0.5f;
};

enum class CapsuleDirection2D { Vertical = 0, Horizontal = 1 };
bool enumFromName(std::string_view name, CapsuleDirection2D& out);

/// Two half circles joined by a box; with a length below its width it is a circle.
class CapsuleCollider2D : public Collider2D {
    ENGINE_COMPONENT(CapsuleCollider2D)
public:
    /// Width and height in local units, end caps included.
    Vec2 size() const { return size_; }
    void setSize(Vec2 s);
    /// The axis the rounded ends lie on.
    CapsuleDirection2D direction() const { return direction_; }
    void setDirection(CapsuleDirection2D d);

protected:
    void buildShapes(detail::ShapeBuilder& out) const override;

private:
    Vec2 size_{0.5f, 1};
    CapsuleDirection2D direction_ = CapsuleDirection2D::Vertical;
};

/// A closed outline; concave outlines are split into triangles.
class PolygonCollider2D : public Collider2D {
    ENGINE_COMPONENT(PolygonCollider2D)
public:
    /// Outline in local units, in either winding.
    const std::vector<Vec2>& points() const { return points_; }
    void setPoints(const std::vector<Vec2>& p);

protected:
    void buildShapes(detail::ShapeBuilder& out) const override;

private:
    std::vector<Vec2> points_{{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}};
};

/// An open line of two-sided segments.
class EdgeCollider2D : public Collider2D {
    ENGINE_COMPONENT(EdgeCollider2D)
public:
    /// The line's points in local units.
    const std::vector<Vec2>& points() const { return points_; }
    void setPoints(const std::vector<Vec2>& p);
    /// Thickens the line by this radius.
    float edgeRadius() const { return edgeRadius_; }
    void setEdgeRadius(float r);

protected:
    void buildShapes(detail::ShapeBuilder& out) const override;

private:
    std::vector<Vec2> points_{{-0.5f, 0}, {0.5f, 0}};
    float edgeRadius_ = 0;
};

}  // namespace engine
