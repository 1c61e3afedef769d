/*
 * Ties a component's settings and transform to a Box2D body. The body is created lazily, and until
 * then setters keep their values in fields that ensureBody copies in. PhysicsWorld drives each
 * step in a fixed order: syncFromTransform, beforeStep, the Box2D step, afterStep, the write-back,
 * then recordStamp. The stamp tells transform changes made outside from those physics wrote
 * itself. Mass comes from the field, so it is applied again after Box2D calls that recompute it
 * from the shapes.
 */
#include "engine/physics/Rigidbody2D.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Joint2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/detail/Shapes.h"

namespace engine {

using detail::fromB2;
using detail::toB2;

namespace {
// A value outside the enum becomes dynamic, the same choice setBodyType makes.
b2BodyType toB2(RigidbodyType2D t) {
    switch (t) {
        case RigidbodyType2D::Kinematic: return b2_kinematicBody;
        case RigidbodyType2D::Static: return b2_staticBody;
        default: return b2_dynamicBody;
    }
}
bool finite(Vec2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }
}  // namespace

bool enumFromName(std::string_view n, RigidbodyType2D& out) {
    if (n == "Dynamic") out = RigidbodyType2D::Dynamic;
    else if (n == "Kinematic") out = RigidbodyType2D::Kinematic;
    else if (n == "Static") out = RigidbodyType2D::Static;
    else return false;
    return true;
}

bool enumFromName(std::string_view n, ForceMode2D& out) {
    if (n == "Force") out = ForceMode2D::Force;
    else if (n == "Impulse") out = ForceMode2D::Impulse;
    else return false;
    return true;
}

// Matches one whole name, case included; combinations are not parsed. On no match, out stays
// untouched.
bool enumFromName(std::string_view n, RigidbodyConstraints2D& out) {
    static const std::pair<const char*, RigidbodyConstraints2D> names[] = {
        {"None", RigidbodyConstraints2D::None},
        {"FreezePositionX", RigidbodyConstraints2D::FreezePositionX},
        {"FreezePositionY", RigidbodyConstraints2D::FreezePositionY},
        {"FreezePosition", RigidbodyConstraints2D::FreezePosition},
        {"FreezeRotation", RigidbodyConstraints2D::FreezeRotation},
        {"FreezeAll", RigidbodyConstraints2D::FreezeAll},
    };
    for (auto& [name, v] : names)
        if (n == name) {
            out = v;
            return true;
        }
    return false;
}

// Properties go through the setters, so data read from a scene gets the same checks as calls from
// code.
void Rigidbody2D::describe(Schema& s) {
    s.property("bodyType", &Rigidbody2D::bodyType, &Rigidbody2D::setBodyType)
        .property("simulated", &Rigidbody2D::simulated, &Rigidbody2D::setSimulated)
        .property("mass", &Rigidbody2D::mass, &Rigidbody2D::setMass)
        .property("drag", &Rigidbody2D::drag, &Rigidbody2D::setDrag)
        .property("angularDrag", &Rigidbody2D::angularDrag, &Rigidbody2D::setAngularDrag)
        .property("gravityScale", &Rigidbody2D::gravityScale, &Rigidbody2D::setGravityScale)
        .property("constraints", &Rigidbody2D::constraints, &Rigidbody2D::setConstraints)
        .property("freezeRotation", &Rigidbody2D::freezeRotation, &Rigidbody2D::setFreezeRotation)
        .method("SetSimulated", &Rigidbody2D::setSimulated)
        .method("SetKinematic", &Rigidbody2D::setIsKinematic);
}
ENGINE_REGISTER(Rigidbody2D)

Rigidbody2D::~Rigidbody2D() { release(false); }

void Rigidbody2D::Awake() {
    // The body has to exist before the colliders below look for one to join.
    ensureBody();
    // Colliders already in the world below this object now belong to it.
    for (Collider2D* c : gameObject()->GetComponentsInChildren<Collider2D>(true))
        if (c->live_ && c->body_ != this) {
            // The recorded stamp is cleared first so that sync does not take the collider for
            // unchanged.
            c->stamp_ = 0;
            c->sync();
        }
}

void Rigidbody2D::OnEnable() {
    ensureBody();
    refreshEnabled();
}

void Rigidbody2D::OnDisable() { refreshEnabled(); }

void Rigidbody2D::OnDestroy() { release(true); }

bool Rigidbody2D::wantsEnabled() const {
    return simulated_ && enabled() && !destroying() && gameObject() && gameObject()->activeInHierarchy();
}

void Rigidbody2D::refreshEnabled() {
    // Disabling takes the body out of collision and simulation but keeps its velocity and
    // settings, so it can be enabled again without a rebuild.
    if (body_ && body_->IsEnabled() != wantsEnabled()) body_->SetEnabled(wantsEnabled());
}

b2Body* Rigidbody2D::ensureBody() {
    if (body_) return body_;
    // Null is a normal result for an object that is not live or is on its way out, which is why
    // the setters test body_ before using it.
    if (!gameObject() || !gameObject()->isLive() || destroying()) return nullptr;
    if (!world_) {
        world_ = &PhysicsWorld::current();
        world_->addBody(this);
    }
    detail::Pose2 pose = detail::poseOf(*transform());
    b2BodyDef d;
    d.type = toB2(bodyType_);
    d.position = toB2(pose.position);
    d.angle = pose.angle;
    d.gravityScale = gravityScale_;
    d.linearDamping = drag_;
    d.angularDamping = angularDrag_;
    d.fixedRotation = freezeRotation();
    d.allowSleep = false;
    d.awake = true;
    d.enabled = wantsEnabled();
    // Velocities set before the body existed are handed over here. The angular one is kept in
    // degrees per second, while Box2D takes radians.
    d.linearVelocity = toB2(pendingVelocity_);
    d.angularVelocity = freezeRotation() ? 0.0f : pendingAngularVelocity_ * kDeg2Rad;
    d.userData.pointer = reinterpret_cast<uintptr_t>(this);
    body_ = world_->box2d().CreateBody(&d);
    // The body was just placed from this transform, so the first sync has nothing to move.
    stamp_ = detail::chainStamp(*transform());
    // A new body has no fixtures yet; this gives it the field's mass with its centre at the
    // origin.
    applyMass();
    return body_;
}

// Does nothing on a second call, as when the destructor follows OnDestroy, because world_ is null
// by then. Joints and fixtures are let go before the body, since Box2D frees whatever is still
// attached along with it.
void Rigidbody2D::release(bool rehomeColliders) {
    if (!world_) return;
    if (body_) {
        for (b2JointEdge* e = body_->GetJointList(); e;) {
            // Read before bodyGoing, which may destroy the joint and the edge with it.
            b2JointEdge* next = e->next;
            if (auto* j = reinterpret_cast<Joint2D*>(e->joint->GetUserData().pointer)) j->bodyGoing(body_);
            e = next;
        }
        std::vector<Collider2D*> cols;
        // Swapping into a local list keeps the loop intact whatever the colliders do to colliders_
        // meanwhile, and leaves the member empty.
        cols.swap(colliders_);
        for (Collider2D* c : cols) {
            c->destroyFixtures();
            c->body_ = nullptr;
            c->stamp_ = 0;
        }
        world_->destroyBody(body_);
        body_ = nullptr;
        // Done after body_ is cleared, so a surviving collider cannot attach to the body that just
        // went. The destructor passes false and leaves the colliders unsynced.
        if (rehomeColliders)
            for (Collider2D* c : cols)
                if (c->live_ && !c->destroying() && c->gameObject() && !c->gameObject()->destroying()) c->sync();
    }
    world_->removeBody(this);
    world_ = nullptr;
}

void Rigidbody2D::applyMass() {
    // Box2D gives mass only to dynamic bodies; setBodyType calls this again when the type changes.
    if (!body_ || body_->GetType() != b2_dynamicBody) return;
    // Mass comes from the field, not from the shapes: take the shapes' centre and inertia at unit
    // density and scale them to the mass. Triggers do not count.
    float m0 = 0, i0 = 0;
    b2Vec2 center(0, 0);
    for (b2Fixture* f = body_->GetFixtureList(); f; f = f->GetNext()) {
        if (f->IsSensor()) continue;
        b2MassData md;
        f->GetShape()->ComputeMass(&md, 1.0f);
        m0 += md.mass;
        center += md.mass * md.center;
        i0 += md.I;
    }
    b2MassData out;
    out.mass = mass_;
    out.center.SetZero();
    out.I = 0;
    // Without solid area, as with no shapes, only triggers or only edges, the centre stays at the
    // origin and the inertia at 0, so torque does not turn the body.
    if (m0 > 0) {
        center *= 1.0f / m0;
        float about = b2Dot(center, center);
        out.center = center;
        // Moves the inertia to the centre of mass, scales it, and moves it back to the body's
        // origin, where SetMassData expects it. Two 1x1 boxes at x = 0 and x = 2 give m0 = 2,
        // centre 1 and i0 = 4.33; for a mass of 4 that is 2.33 * 2 + 4 = 8.67.
        out.I = (i0 - m0 * about) * (mass_ / m0) + mass_ * about;
    }
    body_->SetMassData(&out);
}

void Rigidbody2D::setBodyType(RigidbodyType2D type) {
    if (type != RigidbodyType2D::Dynamic && type != RigidbodyType2D::Kinematic && type != RigidbodyType2D::Static) {
        Log::Error("Rigidbody2D on \"{0}\": body type {1} is unknown; Dynamic is used", name(), int(type));
        type = RigidbodyType2D::Dynamic;
    }
    bodyType_ = type;
    if (!body_ || body_->GetType() == toB2(type)) return;
    body_->SetType(toB2(type));
    // Box2D zeroes a static body's velocity; dropping the saved one as well keeps it from coming
    // back if the type changes again.
    if (type == RigidbodyType2D::Static) restoreLinear_ = restoreAngular_ = false;
    // SetType recomputes the mass from the shapes' densities, so the field's mass has to be put
    // back.
    applyMass();
}

void Rigidbody2D::setSimulated(bool s) {
    simulated_ = s;
    refreshEnabled();
}

Vec2 Rigidbody2D::velocity() const { return body_ ? fromB2(body_->GetLinearVelocity()) : pendingVelocity_; }

void Rigidbody2D::setVelocity(Vec2 v) {
    if (!finite(v)) {
        Log::Error("Rigidbody2D on \"{0}\": velocity is not finite; ignored", name());
        return;
    }
    // A velocity set on purpose wins over the one saved by MovePosition, which would otherwise
    // replace it in a later beforeStep.
    restoreLinear_ = false;
    pendingVelocity_ = v;
    if (body_) body_->SetLinearVelocity(toB2(v));
}

float Rigidbody2D::angularVelocity() const {
    if (freezeRotation()) return 0;
    return body_ ? body_->GetAngularVelocity() * kRad2Deg : pendingAngularVelocity_;
}

void Rigidbody2D::setAngularVelocity(float d) {
    if (!std::isfinite(d)) {
        Log::Error("Rigidbody2D on \"{0}\": angular velocity is not finite; ignored", name());
        return;
    }
    restoreAngular_ = false;
    // A frozen body stores 0, so the requested spin does not appear once the freeze is lifted.
    if (freezeRotation()) d = 0;
    pendingAngularVelocity_ = d;
    if (body_) body_->SetAngularVelocity(d * kDeg2Rad);
}

void Rigidbody2D::setGravityScale(float s) {
    if (!std::isfinite(s)) {
        Log::Error("Rigidbody2D on \"{0}\": gravity scale is not finite; 1 is used", name());
        s = 1;
    }
    gravityScale_ = s;
    if (body_) body_->SetGravityScale(s);
}

void Rigidbody2D::setConstraints(RigidbodyConstraints2D c) {
    // Bits outside FreezeAll are dropped.
    constraints_ = RigidbodyConstraints2D(int(c) & int(RigidbodyConstraints2D::FreezeAll));
    if (!body_) return;
    if (body_->IsFixedRotation() != freezeRotation()) {
        body_->SetFixedRotation(freezeRotation());
        // SetFixedRotation also recomputes the mass from the shapes, which would lose the field's
        // value.
        applyMass();
    }
    if (freezeRotation()) body_->SetAngularVelocity(0);
}

void Rigidbody2D::setFreezeRotation(bool freeze) {
    // Only the rotation bit changes: with FreezePositionX set, freezing and then unfreezing
    // rotation leaves FreezePositionX in place.
    int c = int(constraints_) & ~int(RigidbodyConstraints2D::FreezeRotation);
    if (freeze) c |= int(RigidbodyConstraints2D::FreezeRotation);
    setConstraints(RigidbodyConstraints2D(c));
}

void Rigidbody2D::setMass(float kg) {
    if (!std::isfinite(kg) || kg <= 0) {
        Log::Error("Rigidbody2D on \"{0}\": mass {1} is not above 0; 0.0001 is used", name(), kg);
        // The mass must stay above 0, because Box2D would turn a zero mass into 1 kg.
        kg = 0.0001f;
    }
    mass_ = kg;
    applyMass();
}

void Rigidbody2D::setDrag(float d) {
    if (!std::isfinite(d) || d < 0) {
        Log::Error("Rigidbody2D on \"{0}\": drag {1} is below 0; 0 is used", name(), d);
        d = 0;
    }
    drag_ = d;
    if (body_) body_->SetLinearDamping(d);
}

void Rigidbody2D::setAngularDrag(float d) {
    if (!std::isfinite(d) || d < 0) {
        Log::Error("Rigidbody2D on \"{0}\": angular drag {1} is below 0; 0 is used", name(), d);
        d = 0;
    }
    angularDrag_ = d;
    if (body_) body_->SetAngularDamping(d);
}

// Answers from the body when there is one, so a transform write shows up here only after the next
// sync.
Vec2 Rigidbody2D::position() const { return body_ ? fromB2(body_->GetPosition()) : transform()->position().xy(); }

void Rigidbody2D::setPosition(Vec2 p) {
    if (!finite(p)) {
        Log::Error("Rigidbody2D on \"{0}\": position is not finite; ignored", name());
        return;
    }
    if (body_) {
        body_->SetTransform(toB2(p), body_->GetAngle());
        detail::writePose(*transform(), {p, body_->GetAngle()});
        // Body and transform now agree. Without the new stamp the next sync would treat this write
        // as a change from outside.
        recordStamp();
    } else {
        Vec3 cur = transform()->position();
        // Physics works in the plane, so the object's depth is kept.
        transform()->setPosition({p.x, p.y, cur.z});
    }
}

float Rigidbody2D::rotation() const {
    return (body_ ? body_->GetAngle() : detail::poseOf(*transform()).angle) * kRad2Deg;
}

void Rigidbody2D::setRotation(float degrees) {
    if (!std::isfinite(degrees)) {
        Log::Error("Rigidbody2D on \"{0}\": rotation is not finite; ignored", name());
        return;
    }
    float a = degrees * kDeg2Rad;
    if (body_) {
        body_->SetTransform(body_->GetPosition(), a);
        detail::writePose(*transform(), {fromB2(body_->GetPosition()), a});
        recordStamp();
    } else {
        detail::Pose2 p = detail::poseOf(*transform());
        detail::writePose(*transform(), {p.position, a});
    }
}

Vec2 Rigidbody2D::worldCenterOfMass() const { return body_ ? fromB2(body_->GetWorldCenter()) : position(); }

float Rigidbody2D::inertia() const {
    if (!body_) return 0;
    // GetInertia is about the body's origin; taking off mass times squared centre distance gives
    // the inertia about the centre of mass.
    return body_->GetInertia() - body_->GetMass() * b2Dot(body_->GetLocalCenter(), body_->GetLocalCenter());
}

void Rigidbody2D::MovePosition(Vec2 p) {
    if (!finite(p)) {
        Log::Error("Rigidbody2D on \"{0}\": MovePosition target is not finite; ignored", name());
        return;
    }
    // Only notes the target; beforeStep acts on it. Of several calls before a step, the last one
    // counts.
    hasMovePosition_ = true;
    moveTarget_ = p;
}

void Rigidbody2D::MoveRotation(float degrees) {
    if (!std::isfinite(degrees)) {
        Log::Error("Rigidbody2D on \"{0}\": MoveRotation target is not finite; ignored", name());
        return;
    }
    hasMoveRotation_ = true;
    moveAngle_ = degrees * kDeg2Rad;
}

void Rigidbody2D::AddForce(Vec2 f, ForceMode2D mode) {
    if (!body_ || !finite(f)) return;
    // An impulse changes the velocity at once, while a force is gathered and acts over the next
    // step. Box2D ignores both on bodies that are not dynamic.
    if (mode == ForceMode2D::Impulse) body_->ApplyLinearImpulseToCenter(toB2(f), true);
    else body_->ApplyForceToCenter(toB2(f), true);
}

void Rigidbody2D::AddTorque(float t, ForceMode2D mode) {
    if (!body_ || !std::isfinite(t) || freezeRotation()) return;
    if (mode == ForceMode2D::Impulse) body_->ApplyAngularImpulse(t, true);
    else body_->ApplyTorque(t, true);
}

void Rigidbody2D::syncFromTransform() {
    if (!body_) return;
    const uint64_t s = detail::chainStamp(*transform());
    // An unchanged stamp means nobody moved the object since the last record, so the pose is not
    // computed at all.
    if (s == stamp_) return;
    stamp_ = s;
    detail::Pose2 p = detail::poseOf(*transform());
    b2Vec2 bp = body_->GetPosition();
    float ba = body_->GetAngle();
    // Takes the shortest way to the transform's angle and keeps the body's count of turns. A body
    // at 6.4 rad with a transform at 0.2 goes to about 6.48, not back to 0.2.
    float a = ba + detail::wrapPi(p.angle - ba);
    // Tiny differences come from converting the pose back and forth; moving the body for them
    // would add drift.
    if ((fromB2(bp) - p.position).sqrLength() > 1e-12f || std::fabs(a - ba) > 1e-6f) body_->SetTransform(toB2(p.position), a);
}

void Rigidbody2D::beforeStep(float dt) {
    if (!body_ || !body_->IsEnabled()) {
        // A target given while the body is off is dropped, so it does not jump there when enabled
        // later.
        hasMovePosition_ = hasMoveRotation_ = false;
        return;
    }
    // A static body has no velocity to move it, so it is placed on the target directly.
    if (body_->GetType() == b2_staticBody) {
        if (hasMovePosition_ || hasMoveRotation_)
            body_->SetTransform(hasMovePosition_ ? toB2(moveTarget_) : body_->GetPosition(),
                                hasMoveRotation_ ? moveAngle_ : body_->GetAngle());
        hasMovePosition_ = hasMoveRotation_ = false;
    }
    if (hasMovePosition_) {
        // Saved only on the first of several moves in a row. On later ones the body still has the
        // velocity made for the previous move, and saving that would lose the real one.
        if (!restoreLinear_) savedLinear_ = fromB2(body_->GetLinearVelocity());
        restoreLinear_ = true;
        // The velocity that covers the gap in one step: from x = 1 to 1.5 with dt = 0.02 it is 25
        // units per second. Being a real velocity, it lets the body push others and be stopped by
        // contacts.
        body_->SetLinearVelocity(toB2((moveTarget_ - fromB2(body_->GetPosition())) / dt));
        hasMovePosition_ = false;
    } else if (restoreLinear_) {
        // The first step without a new target gives back the velocity from before the move.
        body_->SetLinearVelocity(toB2(savedLinear_));
        restoreLinear_ = false;
    }
    if (hasMoveRotation_) {
        if (!restoreAngular_) savedAngular_ = body_->GetAngularVelocity();
        restoreAngular_ = true;
        // The difference is not wrapped, so a target of 370 degrees from 0 asks for more than a
        // full turn.
        body_->SetAngularVelocity((moveAngle_ - body_->GetAngle()) / dt);
        hasMoveRotation_ = false;
    } else if (restoreAngular_) {
        body_->SetAngularVelocity(savedAngular_);
        restoreAngular_ = false;
    }
    b2Vec2 v = body_->GetLinearVelocity();
    // Comes after the move and restore code so that a frozen axis also cancels a velocity set
    // there.
    if (hasFlag(constraints_, RigidbodyConstraints2D::FreezePositionX)) v.x = 0;
    if (hasFlag(constraints_, RigidbodyConstraints2D::FreezePositionY)) v.y = 0;
    body_->SetLinearVelocity(v);
    // Box2D keeps integrating an angular velocity given to a fixed-rotation body.
    if (freezeRotation()) body_->SetAngularVelocity(0);
    // The pose at the start of the step, used by afterStep to hold frozen axes and by
    // PhysicsWorld::writeBack to measure a kinematic body's own motion.
    preStepPosition_ = fromB2(body_->GetPosition());
    preStepAngle_ = body_->GetAngle();
}

void Rigidbody2D::afterStep() {
    if (!body_ || !body_->IsEnabled() || body_->GetType() == b2_staticBody) return;
    const bool fx = hasFlag(constraints_, RigidbodyConstraints2D::FreezePositionX);
    const bool fy = hasFlag(constraints_, RigidbodyConstraints2D::FreezePositionY);
    if (fx || fy) {
        b2Vec2 p = body_->GetPosition();
        b2Vec2 v = body_->GetLinearVelocity();
        // Gravity, contacts and joints can still push along a frozen axis during the step, so that
        // coordinate is put back and its velocity cleared. The other axis keeps the step's result.
        if (fx) p.x = preStepPosition_.x, v.x = 0;
        if (fy) p.y = preStepPosition_.y, v.y = 0;
        body_->SetTransform(p, body_->GetAngle());
        body_->SetLinearVelocity(v);
    }
    if (freezeRotation()) body_->SetAngularVelocity(0);
}

void Rigidbody2D::recordStamp() {
    // Call this only after all transform writes of the step, since a parent's later write would
    // make the stamp stale.
    if (body_) stamp_ = detail::chainStamp(*transform());
}

}  // namespace engine
