/*
 * Implements the rotation and matrix arithmetic behind world and local conversion. Quaternions are
 * composed from half-angle axis turns and read back as Euler angles in the same Y * X * Z order,
 * so the two directions must change together. Matrices are built from translation, rotation and
 * scale, multiplied to chain spaces, and inverted to go back.
 */
#include "engine/core/Math.h"

namespace engine {

Quat Quat::euler(float ex, float ey, float ez) {
    // Z first, then X, then Y: q = qy * qx * qz.
    auto axis = [](float deg, float ax, float ay, float az) {
        // Quaternions store half the angle: 90 degrees about Z gives sin and cos of 45, so {0, 0,
        // 0.7071, 0.7071}.
        float h = deg * kDeg2Rad * 0.5f;
        float s = std::sin(h);
        return Quat{ax * s, ay * s, az * s, std::cos(h)};
    };
    return (axis(ey, 0, 1, 0) * axis(ex, 1, 0, 0) * axis(ez, 0, 0, 1)).normalized();
}

Quat Quat::angleAxis(float degrees, Vec3 a) {
    a = a.normalized();
    float h = degrees * kDeg2Rad * 0.5f;
    float s = std::sin(h);
    return {a.x * s, a.y * s, a.z * s, std::cos(h)};
}

Quat Quat::normalized() const {
    float l = std::sqrt(x * x + y * y + z * z + w * w);
    // Too short to divide by; the default value returned is the identity rotation.
    if (l < 1e-12f) return {};
    return {x / l, y / l, z / l, w / l};
}

// Rotates without building a matrix, and needs a unit quaternion. For 90 degrees about Z and v =
// (1, 0, 0), t is (0, 1.4142, 0), t * w adds (0, 1, 0) and the last cross product adds (-1, 0, 0),
// leaving (0, 1, 0).
Vec3 Quat::operator*(Vec3 v) const {
    Vec3 u{x, y, z};
    Vec3 t = Vec3::cross(u, v) * 2.0f;
    return v + t * w + Vec3::cross(u, t);
}

Vec3 Quat::eulerAngles() const {
    // Inverse of the Y * X * Z composition.
    float sinx = 2.0f * (w * x - y * z);
    // Rounding can push the sine just past 1, where asin would return NaN.
    sinx = std::clamp(sinx, -1.0f, 1.0f);
    float ex, ey, ez;
    // Within about 0.26 degrees of straight up or down, Y and Z turn about the same axis and
    // cannot be told apart. Z is set to 0 and Y takes the whole turn: euler(90, 30, 10) reads back
    // as about (90, 20, 0).
    if (std::fabs(sinx) > 0.99999f) {
        ex = std::copysign(90.0f, sinx);
        ey = std::atan2(-2.0f * (x * z - w * y), 1.0f - 2.0f * (y * y + z * z)) * kRad2Deg;
        ez = 0;
    } else {
        ex = std::asin(sinx) * kRad2Deg;
        ey = std::atan2(2.0f * (x * z + w * y), 1.0f - 2.0f * (x * x + y * y)) * kRad2Deg;
        ez = std::atan2(2.0f * (x * y + w * z), 1.0f - 2.0f * (x * x + z * z)) * kRad2Deg;
    }
    auto clean = [](float d) {
        float r = wrapDegrees(d);
        float rounded = std::round(r * 1e4f) / 1e4f;  // keep 90.00001 from reading as 90.00001
        // Rounding can lift 359.99997 to 360, which must read as 0 to stay in range.
        return rounded >= 360.0f ? 0.0f : rounded;
    };
    return {clean(ex), clean(ey), clean(ez)};
}

float Quat::angle(const Quat& a, const Quat& b) {
    // q and -q are the same rotation, so the sign is dropped; the result lies between 0 and 180
    // degrees.
    float d = std::fabs(a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w);
    return 2.0f * std::acos(std::min(d, 1.0f)) * kRad2Deg;
}

Quat Quat::slerp(const Quat& a, const Quat& b0, float t) {
    Quat b = b0;
    float d = a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    // Negating one end keeps its rotation but takes the shorter way round.
    if (d < 0) { d = -d; b = {-b.x, -b.y, -b.z, -b.w}; }
    // Nearly equal ends make sin(th) too small to divide by, so a normalised straight blend is
    // used instead.
    if (d > 0.9995f) {
        return Quat{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t, a.w + (b.w - a.w) * t}.normalized();
    }
    float th = std::acos(d), s = std::sin(th);
    float wa = std::sin((1 - t) * th) / s, wb = std::sin(t * th) / s;
    return {a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb, a.w * wa + b.w * wb};
}

Mat4 Mat4::trs(Vec3 t, const Quat& q, Vec3 s) {
    Mat4 r;
    float xx = q.x * q.x, yy = q.y * q.y, zz = q.z * q.z;
    float xy = q.x * q.y, xz = q.x * q.z, yz = q.y * q.z;
    float wx = q.w * q.x, wy = q.w * q.y, wz = q.w * q.z;
    // Each column is a rotated axis times its own scale factor, so a point is scaled first, then
    // rotated, then moved.
    r.m[0] = (1 - 2 * (yy + zz)) * s.x; r.m[1] = 2 * (xy + wz) * s.x;       r.m[2] = 2 * (xz - wy) * s.x;        r.m[3] = 0;
    r.m[4] = 2 * (xy - wz) * s.y;       r.m[5] = (1 - 2 * (xx + zz)) * s.y; r.m[6] = 2 * (yz + wx) * s.y;        r.m[7] = 0;
    r.m[8] = 2 * (xz + wy) * s.z;       r.m[9] = 2 * (yz - wx) * s.z;       r.m[10] = (1 - 2 * (xx + yy)) * s.z; r.m[11] = 0;
    r.m[12] = t.x; r.m[13] = t.y; r.m[14] = t.z; r.m[15] = 1;
    return r;
}

Mat4 Mat4::operator*(const Mat4& o) const {
    Mat4 r;
    for (int c = 0; c < 4; ++c)
        for (int rr = 0; rr < 4; ++rr) {
            float v = 0;
            // Row rr of this matrix times column c of `o`; the product applies `o` first, as in
            // parent * local.
            for (int k = 0; k < 4; ++k) v += m[k * 4 + rr] * o.m[c * 4 + k];
            r.m[c * 4 + rr] = v;
        }
    return r;
}

Vec3 Mat4::point(Vec3 p) const {
    return {m[0] * p.x + m[4] * p.y + m[8] * p.z + m[12], m[1] * p.x + m[5] * p.y + m[9] * p.z + m[13],
            m[2] * p.x + m[6] * p.y + m[10] * p.z + m[14]};
}

Vec3 Mat4::vector(Vec3 v) const {
    return {m[0] * v.x + m[4] * v.y + m[8] * v.z, m[1] * v.x + m[5] * v.y + m[9] * v.z, m[2] * v.x + m[6] * v.y + m[10] * v.z};
}

Mat4 Mat4::inverse() const {
    // General 3x3 inverse of the linear part plus the translation.
    const float a = m[0], b = m[4], c = m[8], d = m[1], e = m[5], f = m[9], g = m[2], h = m[6], i = m[10];
    float A = e * i - f * h, B = -(d * i - f * g), C = d * h - e * g;
    float det = a * A + b * B + c * C;
    Mat4 r;
    if (std::fabs(det) < 1e-20f) {
        // Singular (a zero scale): map everything onto the origin of this space.
        for (float& v : r.m) v = 0;
        r.m[15] = 1;
        r.m[12] = -m[12]; r.m[13] = -m[13]; r.m[14] = -m[14];
        return r;
    }
    float inv = 1.0f / det;
    r.m[0] = A * inv; r.m[4] = -(b * i - c * h) * inv; r.m[8] = (b * f - c * e) * inv;
    r.m[1] = B * inv; r.m[5] = (a * i - c * g) * inv;  r.m[9] = -(a * f - c * d) * inv;
    r.m[2] = C * inv; r.m[6] = -(a * h - b * g) * inv; r.m[10] = (a * e - b * d) * inv;
    r.m[3] = r.m[7] = r.m[11] = 0; r.m[15] = 1;
    // Undoing L * p + t needs -(L⁻¹ * t), so the linear part of `r` must be filled in first. With
    // scale 2 and translation 10, the inverse is scale 0.5 and translation -5, taking 14 back to
    // 2.
    Vec3 t = r.vector(Vec3{m[12], m[13], m[14]});
    r.m[12] = -t.x; r.m[13] = -t.y; r.m[14] = -t.z;
    return r;
}

}  // namespace engine
