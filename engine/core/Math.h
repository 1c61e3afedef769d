/*
 * Defines plain values that are copied freely and default to a neutral state: zero vectors,
 * identity rotation and matrix, opaque white. Short operations are inline here, while the longer
 * quaternion and matrix work is only declared. Angles cross the interface in degrees and are
 * turned into radians just before the trigonometry. Interpolation takes `t` as given, so callers
 * that need to stay between the ends clamp it first, for instance with clamp01.
 */
#pragma once
// Small value types shared by every engine module: vectors, quaternions, colours, rectangles.
#include <cmath>
#include <algorithm>

namespace engine {

constexpr float kPi = 3.14159265358979323846f;
// Multiply degrees by this before sin or cos, and the results of acos, asin or atan2 by kRad2Deg.
constexpr float kDeg2Rad = kPi / 180.0f;
constexpr float kRad2Deg = 180.0f / kPi;

struct Vec2 {
    float x = 0, y = 0;
    constexpr Vec2() = default;
    constexpr Vec2(float x_, float y_) : x(x_), y(y_) {}
    constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
    Vec2& operator+=(Vec2 o) { x += o.x; y += o.y; return *this; }
    Vec2& operator-=(Vec2 o) { x -= o.x; y -= o.y; return *this; }
    Vec2& operator*=(float s) { x *= s; y *= s; return *this; }
    // Compares members exactly, with no tolerance, so results of different calculations may differ
    // in the last digit; approximately() is the tolerant test for single floats.
    constexpr bool operator==(const Vec2&) const = default;
    float length() const { return std::sqrt(x * x + y * y); }
    // Saves the square root when lengths are only compared; the other side must then be squared as
    // well.
    float sqrLength() const { return x * x + y * y; }
    /// Unit vector in the same direction; the zero vector stays zero.
    Vec2 normalized() const { float l = length(); return l > 1e-12f ? Vec2{x / l, y / l} : Vec2{}; }
    static float dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }
    static float distance(Vec2 a, Vec2 b) { return (a - b).length(); }
    // Not clamped: t = 1.5 goes half the distance again beyond b.
    static Vec2 lerp(Vec2 a, Vec2 b, float t) { return a + (b - a) * t; }
};
inline Vec2 operator*(float s, Vec2 v) { return v * s; }

struct Vec3 {
    float x = 0, y = 0, z = 0;
    constexpr Vec3() = default;
    constexpr Vec3(float x_, float y_, float z_ = 0) : x(x_), y(y_), z(z_) {}
    // Deliberately not explicit in effect: a Vec2 can be passed wherever a Vec3 is expected and
    // lands on the plane z = 0.
    constexpr Vec3(Vec2 v) : x(v.x), y(v.y), z(0) {}
    constexpr Vec2 xy() const { return {x, y}; }
    constexpr Vec3 operator+(Vec3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vec3 operator-(Vec3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vec3 operator-() const { return {-x, -y, -z}; }
    constexpr Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr Vec3 operator/(float s) const { return {x / s, y / s, z / s}; }
    Vec3& operator+=(Vec3 o) { x += o.x; y += o.y; z += o.z; return *this; }
    Vec3& operator-=(Vec3 o) { x -= o.x; y -= o.y; z -= o.z; return *this; }
    constexpr bool operator==(const Vec3&) const = default;
    float length() const { return std::sqrt(x * x + y * y + z * z); }
    // Lengths up to 1e-12 give the zero vector instead of a division by almost nothing, so the
    // result is not always of length 1.
    Vec3 normalized() const { float l = length(); return l > 1e-12f ? *this / l : Vec3{}; }
    static float dot(Vec3 a, Vec3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
    // The order of arguments sets the sign: X cross Y is +Z, Y cross X is -Z.
    static Vec3 cross(Vec3 a, Vec3 b) { return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x}; }
    static Vec3 scale(Vec3 a, Vec3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
    static float distance(Vec3 a, Vec3 b) { return (a - b).length(); }
    static Vec3 lerp(Vec3 a, Vec3 b, float t) { return a + (b - a) * t; }
    static constexpr Vec3 one() { return {1, 1, 1}; }
};
inline Vec3 operator*(float s, Vec3 v) { return v * s; }

/// Rotation as a unit quaternion. Euler angles are in degrees, applied Z, then X, then Y.
struct Quat {
    // The defaults are the identity, no rotation at all, which is why `{}` serves as such in
    // identity() and normalized().
    float x = 0, y = 0, z = 0, w = 1;
    constexpr Quat() = default;
    constexpr Quat(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}
    static constexpr Quat identity() { return {}; }
    /// From Euler angles in degrees.
    static Quat euler(float ex, float ey, float ez);
    static Quat euler(Vec3 e) { return euler(e.x, e.y, e.z); }
    static Quat angleAxis(float degrees, Vec3 axis);
    /// Euler angles in degrees, each in [0, 360).
    Vec3 eulerAngles() const;
    // The right-hand rotation acts first, so (a * b) * v equals a * (b * v), and swapping the
    // factors generally changes the result. The product is not renormalised; long chains can drift
    // from unit length and then need normalized().
    Quat operator*(const Quat& q) const {
        return {w * q.x + x * q.w + y * q.z - z * q.y, w * q.y - x * q.z + y * q.w + z * q.x,
                w * q.z + x * q.y - y * q.x + z * q.w, w * q.w - x * q.x - y * q.y - z * q.z};
    }
    Vec3 operator*(Vec3 v) const;
    // The conjugate, which is the inverse only for a unit quaternion.
    Quat inverse() const { return {-x, -y, -z, w}; }
    Quat normalized() const;
    // Compares components, so q and -q are unequal although they rotate alike; angle() treats them
    // as the same.
    bool operator==(const Quat&) const = default;
    static float angle(const Quat& a, const Quat& b);
    static Quat slerp(const Quat& a, const Quat& b, float t);
};

struct Color {
    float r = 1, g = 1, b = 1, a = 1;
    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1) : r(r_), g(g_), b(b_), a(a_) {}
    constexpr bool operator==(const Color&) const = default;
    // Tints channel by channel, alpha included; white leaves the other colour unchanged, and
    // nothing is clamped to 1.
    constexpr Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    static Color lerp(const Color& p, const Color& q, float t) {
        return {p.r + (q.r - p.r) * t, p.g + (q.g - p.g) * t, p.b + (q.b - p.b) * t, p.a + (q.a - p.a) * t};
    }
    static constexpr Color white() { return {1, 1, 1, 1}; }
    static constexpr Color black() { return {0, 0, 0, 1}; }
    // Its colour channels are black, so a lerp to white passes through half-transparent grey,
    // {0.5, 0.5, 0.5, 0.5} at t = 0.5.
    static constexpr Color clear() { return {0, 0, 0, 0}; }
};

struct Rect {
    float x = 0, y = 0, width = 0, height = 0;
    // All four edges count as inside, so two rectangles that touch both contain a point on their
    // common edge. A negative width or height contains nothing.
    constexpr bool contains(Vec2 p) const { return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height; }
    constexpr Vec2 center() const { return {x + width / 2, y + height / 2}; }
    constexpr bool operator==(const Rect&) const = default;
};

/// Column-major 4x4 affine matrix used for world/local conversion.
struct Mat4 {
    // Row r of column c sits at m[c * 4 + r], which puts the translation in m[12] to m[14]. The
    // initial value is the identity.
    float m[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
    static Mat4 trs(Vec3 t, const Quat& r, Vec3 s);
    Mat4 operator*(const Mat4& o) const;
    // Applies the translation, where vector() leaves it out: positions go through this one,
    // directions and offsets through the other. The bottom row is taken to be 0, 0, 0, 1.
    Vec3 point(Vec3 p) const;
    Vec3 vector(Vec3 v) const;
    Mat4 inverse() const;
};

// NaN fails both comparisons and comes back unchanged.
inline float clamp01(float v) { return v < 0 ? 0 : (v > 1 ? 1 : v); }
inline float lerp(float a, float b, float t) { return a + (b - a) * t; }
/// Wraps an angle in degrees into [0, 360).
inline float wrapDegrees(float d) { d = std::fmod(d, 360.0f); if (d < 0) d += 360.0f; if (d >= 360.0f) d -= 360.0f; return d; }
// The tolerance is a millionth of the larger magnitude but at least 1e-6, so values near zero can
// still match: around 1000 a gap of 0.0005 passes, around 1 it does not.
inline bool approximately(float a, float b) { return std::fabs(a - b) < std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), 1e-6f); }

}  // namespace engine
