/*
 * Ties objects to one another by position, rotation, scale or parentage. Some components do so
 * every frame: easing towards a target, stretching between two points, facing a target, keeping a
 * fixed distance or holding a body in place. Others act once when called, to reparent or move an
 * object. A missing target makes the per-frame ones skip the frame and leave things as they are.
 */
#include "game/content/motion/Followers.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

void Follower::Update() {
    engine::GameObject* t = target.get();
    if (!t) return;
    // The share of the remaining gap closed this frame: at speed 5 and a frame of 0.02 s it is
    // 0.1. The upper limit keeps a long frame from overshooting the target, and the lower one
    // keeps a negative speed from driving the object away.
    const float share = std::clamp(engine::Time::deltaTime() * speed, 0.0f, 1.0f);
    const engine::Vec3 p = transform()->position();
    transform()->setPosition(p + (t->transform()->position() + offset - p) * share);
}

void Follower::SetTarget(engine::GameObject* obj) {
    // A null argument keeps the present target, so this call cannot stop the following.
    if (obj) target.reset(obj);
}

void Follower::describe(engine::Schema& s) {
    s.field("target", &Follower::target)
        .field("offset", &Follower::offset)
        .field("speed", &Follower::speed)
        .method("SetTarget", &Follower::SetTarget)
        .method("SetSpeed", &Follower::SetSpeed);
}
ENGINE_REGISTER(Follower)

void SpringScaler::Update() {
    if (!update) return;
    engine::GameObject* a = target.get();
    engine::GameObject* b = initPos.get();
    if (!a || !b) return;
    // The world distance becomes the local y scale, so the length comes out right only for art one
    // unit long under an unscaled parent. x and z are forced to 1.
    transform()->setLocalScale({1, engine::Vec3::distance(a->transform()->position(), b->transform()->position()), 1});
}

void SpringScaler::describe(engine::Schema& s) {
    s.field("target", &SpringScaler::target).field("initPos", &SpringScaler::initPos).field("update", &SpringScaler::update);
}
ENGINE_REGISTER(SpringScaler)

namespace PellixScripts {

// Builds a right-handed set of axes with f along forward and u as near to up as it can be, then
// converts it to a quaternion. Neither argument needs unit length; a forward of almost no length
// gives the identity.
engine::Quat LookAt::LookRotation(engine::Vec3 forward, engine::Vec3 up) {
    const float len = forward.length();
    if (len < 1e-6f) return engine::Quat::identity();
    const engine::Vec3 f = forward * (1 / len);
    engine::Vec3 r = engine::Vec3::cross(up, f);
    // When up is parallel to forward their cross product vanishes, so the y axis stands in for up.
    // If forward lies along y as well, the x axis is taken as r.
    if (r.length() < 1e-6f) r = engine::Vec3::cross({0, 1, 0}, f);
    if (r.length() < 1e-6f) r = {1, 0, 0};
    r = r * (1 / r.length());
    const engine::Vec3 u = engine::Vec3::cross(f, r);
    // The rotation whose columns are r, u, f.
    const float m00 = r.x, m01 = u.x, m02 = f.x, m10 = r.y, m11 = u.y, m12 = f.y, m20 = r.z, m21 = u.z, m22 = f.z;
    engine::Quat q;
    const float trace = m00 + m11 + m22;
    // Each branch divides by a value built from a large quaternion component, which avoids
    // dividing by nearly zero. For forward (1,0,0) and up (0,0,1), r is (0,1,0) and u is (0,0,1);
    // the trace is 0, so the last branch runs with s = 2 and gives (0.5, 0.5, 0.5, 0.5).
    if (trace > 0) {
        const float s = std::sqrt(trace + 1) * 2;
        q = {(m21 - m12) / s, (m02 - m20) / s, (m10 - m01) / s, s / 4};
    } else if (m00 > m11 && m00 > m22) {
        const float s = std::sqrt(1 + m00 - m11 - m22) * 2;
        q = {s / 4, (m01 + m10) / s, (m02 + m20) / s, (m21 - m12) / s};
    } else if (m11 > m22) {
        const float s = std::sqrt(1 + m11 - m00 - m22) * 2;
        q = {(m01 + m10) / s, s / 4, (m12 + m21) / s, (m02 - m20) / s};
    } else {
        const float s = std::sqrt(1 + m22 - m00 - m11) * 2;
        q = {(m02 + m20) / s, (m12 + m21) / s, s / 4, (m10 - m01) / s};
    }
    return q.normalized();
}

void LookAt::LateUpdate() {
    engine::GameObject* t = target.get();
    if (!t) return;
    const engine::Vec3 dir = t->transform()->position() - transform()->position();
    // At the target's own place there is no direction, so the last rotation is kept instead of
    // snapping to the identity.
    if (dir.length() < 1e-6f) return;
    transform()->setRotation(LookRotation(dir, {0, 0, 1}));
}

void LookAt::describe(engine::Schema& s) { s.field("target", &LookAt::target); }
ENGINE_REGISTER(LookAt)

void TransformConstrainer::Awake() {
    if (usePresetValues) return;
    // The offset runs from this object to the target, hence the subtraction in LateUpdate: with
    // the target at x = 5 and this object at 3 it is 2, and a target moved to 9 puts this object
    // at 7. Preset values skip the measuring.
    if (engine::GameObject* t = target.get()) offset = t->transform()->position() - transform()->position();
}

void TransformConstrainer::LateUpdate() {
    if (engine::GameObject* t = target.get()) transform()->setPosition(t->transform()->position() - offset);
}

void TransformConstrainer::describe(engine::Schema& s) {
    s.field("target", &TransformConstrainer::target)
        .field("offset", &TransformConstrainer::offset)
        .field("usePresetValues", &TransformConstrainer::usePresetValues);
}
ENGINE_REGISTER(TransformConstrainer)

void LocalPositionConstrainer::LateUpdate() {
    // Asks for the same place every frame through the body rather than its transform; the z of pos
    // is not used.
    if (engine::Rigidbody2D* body = target.get()) body->MovePosition({pos.x, pos.y});
}

void LocalPositionConstrainer::describe(engine::Schema& s) {
    s.field("target", &LocalPositionConstrainer::target).field("pos", &LocalPositionConstrainer::pos);
}
ENGINE_REGISTER(LocalPositionConstrainer)

void SetParentTransfrom::SetParent() {
    engine::GameObject* o = obj.get();
    engine::GameObject* p = parent.get();
    if (!o || !p) {
        engine::Log::Error("SetParentTransfrom \"{0}\": needs the object and its new parent", name());
        return;
    }
    o->transform()->SetParent(p->transform(), true);
    // Zeroing must follow the reparenting, since a local position counts from the current parent;
    // done earlier, it would refer to the old one.
    if (setPosToZero) o->transform()->setLocalPosition({0, 0, 0});
}

void SetParentTransfrom::describe(engine::Schema& s) {
    s.field("obj", &SetParentTransfrom::obj)
        .field("parent", &SetParentTransfrom::parent)
        .field("setPosToZero", &SetParentTransfrom::setPosToZero)
        .method("SetParent", &SetParentTransfrom::SetParent);
}
ENGINE_REGISTER(SetParentTransfrom)

void TranslateObject::Translate() {
    engine::GameObject* o = obj.get();
    engine::GameObject* p = targetPoint.get();
    // Copies the position once; the object does not follow the point afterwards, and its rotation,
    // scale and parent stay as they were.
    if (o && p) o->transform()->setPosition(p->transform()->position());
}

void TranslateObject::describe(engine::Schema& s) {
    s.field("obj", &TranslateObject::obj).field("targetPoint", &TranslateObject::targetPoint).method("Translate", &TranslateObject::Translate);
}
ENGINE_REGISTER(TranslateObject)

}  // namespace PellixScripts
