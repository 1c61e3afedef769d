#pragma once
// Internal to the physics module: the Box2D shapes a collider builds, and pose conversions.
#include <cstdint>
#include <variant>
#include <vector>

#include <box2d/box2d.h>

#include "engine/core/Math.h"
#include "engine/core/Transform.h"

namespace engine::detail {

inline b2Vec2 toB2(Vec2 v) { return {v.x, v.y}; }
inline Vec2 fromB2(const b2Vec2& v) { return {v.x, v.y}; }

/// Position and angle (radians) of a transform as the 2D world sees it.
struct Pose2 {
    Vec2 position;
    float angle = 0;
};
Pose2 poseOf(const Transform& t);
/// Writes a world pose into a transform, keeping its z and its x/y tilt; a no-op when already there.
void writePose(Transform& t, const Pose2& p);
/// Wraps radians into [-pi, pi].
float wrapPi(float a);
/// A value that changes whenever the transform or an ancestor is written or re-parented.
uint64_t chainStamp(const Transform& t);

/// A 2D affine map: p -> c0 * p.x + c1 * p.y + t.
struct Affine2 {
    Vec2 c0{1, 0}, c1{0, 1}, t;
    Vec2 apply(Vec2 p) const { return c0 * p.x + c1 * p.y + t; }
    /// The map from `local`'s object space into the frame of the body at `frame`.
    static Affine2 relative(const Transform& local, const Pose2& frame);
};

using Shape = std::variant<b2CircleShape, b2PolygonShape, b2EdgeShape>;

/// Collects shapes given in a collider's local space, mapped into its body's frame. Shapes that
/// would be degenerate (zero or near-zero size, non-finite input) are left out.
class ShapeBuilder {
public:
    explicit ShapeBuilder(const Affine2& map) : map_(map) {}
    void circle(Vec2 center, float radius);
    void box(Vec2 center, Vec2 size, float edgeRadius);
    void capsule(Vec2 center, Vec2 size, bool vertical);
    /// A closed outline; convex ones become one polygon (split when above 8 points), concave
    /// ones are triangulated.
    void polygon(const std::vector<Vec2>& points, float radius = 0);
    void edge(Vec2 a, Vec2 b, float radius);
    const std::vector<Shape>& shapes() const { return shapes_; }

private:
    void convexInBody(std::vector<Vec2> pts, float radius);
    Affine2 map_;
    std::vector<Shape> shapes_;
};

}  // namespace engine::detail
