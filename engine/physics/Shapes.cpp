/*
 * Turns collider outlines into Box2D shapes and carries poses between engine transforms and the 2D
 * world. A ShapeBuilder call maps its points through map_ into the body's frame, drops input that
 * is non-finite or too small, and appends the result to shapes_, so one collider may add several
 * shapes. Boxes, the middle part of capsules and polygons end in convexInBody, which welds, hulls
 * and splits them to suit Box2D; concave polygons are cut into triangles first. Limits are tested
 * after mapping and so hold in body units.
 */
#include "engine/physics/detail/Shapes.h"

#include <algorithm>
#include <cmath>

namespace engine::detail {

namespace {
constexpr float kWeld = 0.5f * b2_linearSlop;  // points closer than this are one point
// Smaller hulls are skipped before b2PolygonShape::Set, which asserts on polygons without area.
constexpr float kMinArea = 1e-6f;
constexpr float kMinRadius = 1e-4f;

bool finite(Vec2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }
float cross(Vec2 o, Vec2 a, Vec2 b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); }

float signedArea(const std::vector<Vec2>& p) {
    float a = 0;
    for (size_t i = 0; i < p.size(); ++i) {
        const Vec2& u = p[i];
        const Vec2& v = p[(i + 1) % p.size()];
        a += u.x * v.y - v.x * u.y;
    }
    return a * 0.5f;
}

// Keeps the first point of a cluster and the input order, so the outline stays intact. Points are
// compared with all kept ones, so a closing point that repeats the start is dropped too.
std::vector<Vec2> welded(const std::vector<Vec2>& in) {
    std::vector<Vec2> out;
    for (Vec2 p : in) {
        bool dup = false;
        for (Vec2 q : out)
            if ((p - q).sqrLength() < kWeld * kWeld) { dup = true; break; }
        if (!dup) out.push_back(p);
    }
    return out;
}

/// Counter-clockwise convex hull (monotone chain), collinear points dropped.
std::vector<Vec2> hull(std::vector<Vec2> p) {
    std::sort(p.begin(), p.end(), [](Vec2 a, Vec2 b) { return a.x != b.x ? a.x < b.x : a.y < b.y; });
    if (p.size() < 3) return p;
    std::vector<Vec2> h(2 * p.size());
    size_t k = 0;
    for (size_t i = 0; i < p.size(); ++i) {
        while (k >= 2 && cross(h[k - 2], h[k - 1], p[i]) <= 0) --k;
        h[k++] = p[i];
    }
    // t protects the finished lower chain from being popped by the upper sweep. Points on one line
    // collapse to their two ends, which convexInBody rejects by count.
    for (size_t i = p.size() - 1, t = k + 1; i > 0; --i) {
        while (k >= t && cross(h[k - 2], h[k - 1], p[i - 1]) <= 0) --k;
        h[k++] = p[i - 1];
    }
    // The upper sweep ends on the starting point again, so the last entry is a repeat.
    h.resize(k - 1);
    return h;
}

// Compares the turn direction at successive corners, so either winding passes. Nearly straight
// corners are ignored because rounding could give them either sign.
bool isConvex(const std::vector<Vec2>& p) {
    int sign = 0;
    for (size_t i = 0; i < p.size(); ++i) {
        float c = cross(p[i], p[(i + 1) % p.size()], p[(i + 2) % p.size()]);
        if (std::fabs(c) < 1e-12f) continue;
        int s = c > 0 ? 1 : -1;
        if (sign && s != sign) return false;
        sign = s;
    }
    return true;
}

// Expects a counter-clockwise triangle. Border points count as inside, so an outline vertex that
// touches a candidate ear blocks it.
bool pointInTriangle(Vec2 p, Vec2 a, Vec2 b, Vec2 c) {
    return cross(a, b, p) >= 0 && cross(b, c, p) >= 0 && cross(c, a, p) >= 0;
}

/// Ear clipping of a simple counter-clockwise outline.
std::vector<std::vector<Vec2>> triangulate(std::vector<Vec2> p) {
    std::vector<std::vector<Vec2>> tris;
    // A pass clips one ear or leaves the loop: five points take two passes and give three
    // triangles. The guard is a second bound on the passes.
    size_t guard = p.size() * p.size() + 8;
    while (p.size() > 3 && guard-- > 0) {
        bool clipped = false;
        for (size_t i = 0; i < p.size(); ++i) {
            Vec2 a = p[(i + p.size() - 1) % p.size()], b = p[i], c = p[(i + 1) % p.size()];
            // In a counter-clockwise outline a corner without a left turn is reflex or straight
            // and cannot be an ear.
            if (cross(a, b, c) <= 0) continue;
            bool inside = false;
            for (size_t j = 0; j < p.size() && !inside; ++j) {
                Vec2 q = p[j];
                if (q == a || q == b || q == c) continue;
                inside = pointInTriangle(q, a, b, c);
            }
            if (inside) continue;
            tris.push_back({a, b, c});
            p.erase(p.begin() + long(i));
            clipped = true;
            break;
        }
        if (!clipped) break;  // not a simple outline: keep what was clipped
    }
    if (p.size() == 3) tris.push_back(p);
    return tris;
}
}  // namespace

// fmod keeps the sign of its input, hence the correction for negatives. 3.5 becomes 6.64, then
// 0.36 after fmod, and returns as -2.78.
float wrapPi(float a) {
    a = std::fmod(a + kPi, 2 * kPi);
    if (a < 0) a += 2 * kPi;
    return a - kPi;
}

// The angle is that of the object's x axis projected on the XY plane; an axis pointing straight
// along z has no such direction and reads as 0.
Pose2 poseOf(const Transform& t) {
    Vec3 p = t.position();
    Vec3 r = t.rotation() * Vec3{1, 0, 0};
    return {p.xy(), (r.x == 0 && r.y == 0) ? 0.0f : std::atan2(r.y, r.x)};
}

void writePose(Transform& t, const Pose2& pose) {
    if (!finite(pose.position) || !std::isfinite(pose.angle)) return;
    // Differences are tested first because a needless write would change chainStamp and look like
    // a move made by someone else.
    Pose2 cur = poseOf(t);
    if ((cur.position - pose.position).sqrLength() > 1e-12f) {
        Vec3 p = t.position();
        t.setPosition({pose.position.x, pose.position.y, p.z});
    }
    // Body angles accumulate turns, so the difference is wrapped: 370 degrees against a transform
    // at 10 is about zero and writes nothing.
    float d = wrapPi(pose.angle - cur.angle);
    if (std::fabs(d) > 1e-6f) t.setRotation(Quat::angleAxis(d * kRad2Deg, {0, 0, 1}) * t.rotation());
}

uint64_t chainStamp(const Transform& t) {
    uint64_t h = 1469598103934665603ull;
    // The address is hashed with the count so that a new parent with an equal count still alters
    // the result. Stamps are meaningful only when compared for equality.
    for (const Transform* p = &t; p; p = p->parent()) {
        h = (h ^ p->changeCount()) * 1099511628211ull;
        h = (h ^ uint64_t(reinterpret_cast<uintptr_t>(p))) * 1099511628211ull;
    }
    return h;
}

// The columns are the images of the object's unit axes, so scale and skew stay in the map while
// the frame's rotation is undone. With a frame at (5, 0) turned 90 degrees, an object at (5, 2)
// gets t = (2, 0).
Affine2 Affine2::relative(const Transform& local, const Pose2& frame) {
    Mat4 m = local.localToWorldMatrix();
    float c = std::cos(-frame.angle), s = std::sin(-frame.angle);
    auto rot = [&](Vec2 v) { return Vec2{c * v.x - s * v.y, s * v.x + c * v.y}; };
    Affine2 a;
    a.c0 = rot(m.vector({1, 0, 0}).xy());
    a.c1 = rot(m.vector({0, 1, 0}).xy());
    a.t = rot(m.point({0, 0, 0}).xy() - frame.position);
    return a;
}

void ShapeBuilder::circle(Vec2 center, float radius) {
    // A circle cannot become an ellipse, so the larger axis scale wins: radius 0.5 under scale (2,
    // 1) gives 1.
    float scale = std::max(map_.c0.length(), map_.c1.length());
    float r = std::fabs(radius) * scale;
    Vec2 c = map_.apply(center);
    if (!std::isfinite(r) || r < kMinRadius || !finite(c)) return;
    b2CircleShape shape;
    shape.m_p = toB2(c);
    shape.m_radius = r;
    shapes_.emplace_back(shape);
}

void ShapeBuilder::box(Vec2 center, Vec2 size, float edgeRadius) {
    Vec2 h = {std::fabs(size.x) / 2, std::fabs(size.y) / 2};
    std::vector<Vec2> pts = {map_.apply(center + Vec2{-h.x, -h.y}), map_.apply(center + Vec2{h.x, -h.y}),
                             map_.apply(center + Vec2{h.x, h.y}), map_.apply(center + Vec2{-h.x, h.y})};
    float scale = std::max(map_.c0.length(), map_.c1.length());
    convexInBody(std::move(pts), std::fabs(edgeRadius) * scale);
}

void ShapeBuilder::capsule(Vec2 center, Vec2 size, bool vertical) {
    float sx = map_.c0.length(), sy = map_.c1.length();
    float w = std::fabs(size.x) * sx, h = std::fabs(size.y) * sy;
    Vec2 axisSrc = vertical ? map_.c1 : map_.c0;
    float across = vertical ? w : h, along = vertical ? h : w;
    Vec2 c = map_.apply(center);
    if (!finite(c) || !std::isfinite(across) || !std::isfinite(along)) return;
    float r = across / 2;
    if (r < kMinRadius) return;
    b2CircleShape cap;
    cap.m_radius = r;
    // size covers the caps as well. An unscaled vertical capsule of (1, 3) has r = 0.5 and half =
    // 1: circles one unit above and below the centre, joined by a 1 by 2 rectangle.
    float half = along / 2 - r;
    Vec2 u = axisSrc.normalized();
    // When the length does not exceed the width there is no middle part, and one circle as wide as
    // the capsule stands in.
    if (half <= kWeld || u == Vec2{}) {
        cap.m_p = toB2(c);
        shapes_.emplace_back(cap);
        return;
    }
    Vec2 v{-u.y, u.x};
    cap.m_p = toB2(c + u * half);
    shapes_.emplace_back(cap);
    cap.m_p = toB2(c - u * half);
    shapes_.emplace_back(cap);
    convexInBody({c + u * half + v * r, c - u * half + v * r, c - u * half - v * r, c + u * half - v * r}, 0);
}

void ShapeBuilder::polygon(const std::vector<Vec2>& points, float radius) {
    std::vector<Vec2> pts;
    pts.reserve(points.size());
    for (Vec2 p : points) pts.push_back(map_.apply(p));
    for (Vec2 p : pts)
        if (!finite(p)) return;
    // Welding follows the mapping so that its distance is in body units, whatever the collider's
    // scale.
    pts = welded(pts);
    if (pts.size() < 3) return;
    if (isConvex(pts)) {
        convexInBody(std::move(pts), radius);
        return;
    }
    // triangulate needs counter-clockwise input. Testing the mapped points also covers a mirroring
    // scale, which flips the winding.
    if (signedArea(pts) < 0) std::reverse(pts.begin(), pts.end());
    for (auto& tri : triangulate(std::move(pts))) convexInBody(std::move(tri), radius);
}

void ShapeBuilder::convexInBody(std::vector<Vec2> pts, float radius) {
    for (Vec2 p : pts)
        if (!finite(p)) return;
    std::vector<Vec2> h = hull(welded(pts));
    if (h.size() < 3 || signedArea(h) < kMinArea) return;
    // Box2D takes at most b2_maxPolygonVertices: split larger hulls into fans that share point 0.
    size_t start = 1;
    while (start + 1 < h.size()) {
        // Ten hull points with a limit of 8 give 0 to 7, then 0, 7, 8, 9. Starting the next fan at
        // the previous end makes neighbours share an edge and leaves no gap.
        size_t end = std::min(h.size() - 1, start + size_t(b2_maxPolygonVertices) - 2);
        std::vector<b2Vec2> piece;
        piece.push_back(toB2(h[0]));
        for (size_t i = start; i <= end; ++i) piece.push_back(toB2(h[i]));
        std::vector<Vec2> check;
        for (auto& p : piece) check.push_back(fromB2(p));
        // A fan can be a sliver even when the whole hull is large enough, so the area is tested
        // again per piece.
        if (signedArea(check) >= kMinArea) {
            b2PolygonShape shape;
            shape.Set(piece.data(), int32(piece.size()));
            shape.m_radius = std::max(b2_polygonRadius, radius);
            shapes_.emplace_back(shape);
        }
        start = end;
    }
}

void ShapeBuilder::edge(Vec2 a, Vec2 b, float radius) {
    Vec2 p = map_.apply(a), q = map_.apply(b);
    // The length test keeps near-zero edges, which have no usable normal, away from Box2D.
    if (!finite(p) || !finite(q) || (q - p).length() < b2_linearSlop) return;
    b2EdgeShape shape;
    shape.SetTwoSided(toB2(p), toB2(q));
    float scale = std::max(map_.c0.length(), map_.c1.length());
    shape.m_radius = std::max(b2_polygonRadius, std::fabs(radius) * scale);
    shapes_.emplace_back(shape);
}

}  // namespace engine::detail
