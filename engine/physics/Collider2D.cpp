/*
 * Turns collider components into Box2D fixtures and keeps those in step with transforms, layers
 * and materials. OnEnable() registers with the physics world and calls sync(), which picks the
 * owning body through attach() and builds through rebuild(); each subclass only supplies its
 * outline in buildShapes(). Fixtures sit on host_, which is either the Rigidbody2D's body or a
 * static body owned by the collider. Later sync() calls compare stored stamps and values with the
 * present ones, to rebuild only when the shape relative to its body has changed. OnDisable()
 * removes the fixtures but keeps the registration, which release() ends.
 */
#include "engine/physics/Collider2D.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/detail/Shapes.h"

namespace engine {

using detail::fromB2;
using detail::toB2;

namespace {
// Catches NaN and infinity as well as negative values. Each axis is checked alone, so a size of
// (2, -1) becomes (2, 0).
float validLength(float v, const char* what, const Component& c) {
    if (std::isfinite(v) && v >= 0) return v;
    Log::Error("{0} on \"{1}\": {2} {3} is not a length at or above 0; 0 is used", c.typeName(), c.name(), what, v);
    return 0;
}
Vec2 validSize(Vec2 v, const Component& c) { return {validLength(v.x, "width", c), validLength(v.y, "height", c)}; }
}  // namespace

// ---- Collider2D ----------------------------------------------------------------------------------

void Collider2D::describe(Schema& s) {
    s.property("isTrigger", &Collider2D::isTrigger, &Collider2D::setIsTrigger)
        .property("offset", &Collider2D::offset, &Collider2D::setOffset)
        .property("sharedMaterial", &Collider2D::sharedMaterial, &Collider2D::setSharedMaterial);
}

Collider2D::~Collider2D() { release(true); }

// Sensor flag and density are both fixed in the fixture definition, so a live collider is rebuilt.
// Its pairs are forgotten first, so that they start afresh under the new kind of report.
void Collider2D::setIsTrigger(bool t) {
    if (t == isTrigger_) return;
    isTrigger_ = t;
    if (world_) world_->forgetPairs(this);
    if (live_) rebuild();
}

void Collider2D::setOffset(Vec2 o) {
    // One bad component resets both, unlike sizes, where only the bad axis is replaced.
    if (!std::isfinite(o.x) || !std::isfinite(o.y)) {
        Log::Error("{0} on \"{1}\": the offset is not finite; (0, 0) is used", typeName(), name());
        o = {};
    }
    offset_ = o;
    shapeChanged();
}

void Collider2D::setSharedMaterial(PhysicsMaterial2DPtr m) {
    material_ = std::move(m);
    refreshMaterial();
}

float Collider2D::friction() const { return material_ ? material_->friction() : PhysicsMaterial2D::kDefaultFriction; }
float Collider2D::bounciness() const { return material_ ? material_->bounciness() : PhysicsMaterial2D::kDefaultBounciness; }

Rigidbody2D* Collider2D::attachedRigidbody() const {
    // body_ is brought up to date by attach() during sync(), so it is reliable only while live; a
    // disabled collider may have been moved under another parent since.
    if (live_) return body_;
    // Not in the world: answer from the hierarchy.
    return gameObject() ? gameObject()->GetComponentInParent<Rigidbody2D>() : nullptr;
}

Rect Collider2D::bounds() const {
    if (fixtures_.empty() || !host_) return {};
    b2AABB all;
    bool first = true;
    for (b2Fixture* f : fixtures_) {
        b2AABB box;
        // Computed from the shape and the body's present transform, because the box Box2D stores
        // for its broad phase is enlarged by a margin.
        f->GetShape()->ComputeAABB(&box, host_->GetTransform(), 0);
        if (first) all = box;
        else all.Combine(box);
        first = false;
    }
    // Lower corner followed by size: corners (-1, 0) and (1, 2) give (-1, 0, 2, 2).
    return {all.lowerBound.x, all.lowerBound.y, all.upperBound.x - all.lowerBound.x, all.upperBound.y - all.lowerBound.y};
}

bool Collider2D::OverlapPoint(Vec2 point) const {
    for (b2Fixture* f : fixtures_)
        if (f->TestPoint(toB2(point))) return true;
    return false;
}

bool Collider2D::IsTouching(const Collider2D* other) const { return world_ && world_->touching(this, other); }

void Collider2D::OnEnable() {
    if (!world_) {
        world_ = &PhysicsWorld::current();
        world_->addCollider(this);
    }
    live_ = true;
    // Zero marks "not built since enabling" and makes sync() do a full build, even if nothing
    // moved while the collider was off.
    stamp_ = 0;
    sync();
}

// world_, body_ and the place in the body's collider list are kept, so enabling again does not
// register twice. The body's mass is applied after the fixtures are gone.
void Collider2D::OnDisable() {
    live_ = false;
    Rigidbody2D* rb = body_;
    destroyFixtures();
    if (ownBody_ && world_) {
        world_->destroyBody(ownBody_);
        ownBody_ = nullptr;
    }
    if (rb) rb->applyMass();
}

void Collider2D::OnDestroy() { release(true); }

// While not live the new values are just stored; the next OnEnable() builds from them.
void Collider2D::shapeChanged() {
    if (live_) rebuild();
}

// Runs from both OnDestroy() and the destructor; the first call clears world_, which makes the
// second return at once. world_ is cleared last because destroying the own body and leaving the
// world still need it.
void Collider2D::release(bool) {
    if (!world_) return;
    live_ = false;
    destroyFixtures();
    if (ownBody_) {
        world_->destroyBody(ownBody_);
        ownBody_ = nullptr;
    }
    if (body_) {
        Rigidbody2D* rb = body_;
        auto& list = rb->colliders_;
        std::erase(list, this);
        body_ = nullptr;
        // A body that is itself being destroyed gets no new mass.
        if (!rb->destroying()) rb->applyMass();
    }
    world_->colliderGoing(this);
    world_->removeCollider(this);
    world_ = nullptr;
}

// Finds the nearest body and moves the collider over if that differs from body_. Fixtures are
// destroyed while host_ still names the body they are on, and before the old body's mass is
// applied. It builds nothing itself: host_ is left null, which tells sync() to rebuild.
void Collider2D::attach() {
    Rigidbody2D* rb = gameObject()->GetComponentInParent<Rigidbody2D>();
    if (rb == body_) return;
    Rigidbody2D* old = body_;
    destroyFixtures();
    if (old) {
        std::erase(old->colliders_, this);
        old->applyMass();
    }
    body_ = rb;
    if (rb) {
        rb->colliders_.push_back(this);
        // Under a Rigidbody2D the static body is no longer needed. Its fixtures were destroyed
        // above, so no pointer in fixtures_ is left dangling.
        if (ownBody_) {
            world_->destroyBody(ownBody_);
            ownBody_ = nullptr;
        }
    }
}

void Collider2D::destroyFixtures() {
    if (host_)
        for (b2Fixture* f : fixtures_) host_->DestroyFixture(f);
    fixtures_.clear();
    host_ = nullptr;
}

// Recreates all fixtures from the current settings. Callers need not clean up first, and for a
// collider that is not live it only removes what is there.
void Collider2D::rebuild() {
    destroyFixtures();
    if (!live_ || !world_) return;
    b2Body* host = nullptr;
    detail::Pose2 frame;
    if (body_) {
        host = body_->ensureBody();
        frame = detail::poseOf(*body_->transform());
    } else {
        frame = detail::poseOf(*transform());
        if (!ownBody_) {
            b2BodyDef d;
            d.type = b2_staticBody;
            d.position = toB2(frame.position);
            d.angle = frame.angle;
            ownBody_ = world_->box2d().CreateBody(&d);
        }
        host = ownBody_;
    }
    // host_ stays null here, so the next sync() tries again even if no transform has changed.
    if (!host) return;
    // The frame holds only position and angle, so scale, and any offset or rotation relative to
    // the body, end up in this map and are baked into the shapes.
    detail::Affine2 map = detail::Affine2::relative(*transform(), frame);
    if (!body_) map.t = {};  // an own body sits exactly on the object
    // Remembered for the comparison in sync(), whose array must list the values in this same
    // order.
    key_[0] = map.c0.x, key_[1] = map.c0.y, key_[2] = map.c1.x, key_[3] = map.c1.y, key_[4] = map.t.x, key_[5] = map.t.y;
    detail::ShapeBuilder builder(map);
    buildShapes(builder);
    layer_ = gameObject()->layer();
    materialSeen_ = material_.get();
    materialVersion_ = material_ ? material_->version() : 0;
    for (const detail::Shape& shape : builder.shapes()) {
        b2FixtureDef def;
        // The shape pointer only has to last until CreateFixture(), which clones the shape.
        std::visit([&](const auto& s) { def.shape = &s; }, shape);
        def.density = isTrigger_ ? 0.0f : 1.0f;
        def.friction = friction();
        def.restitution = bounciness();
        def.isSensor = isTrigger_;
        // Lets code that holds only a fixture get back to its collider; refreshMaterial() relies
        // on it.
        def.userData.pointer = reinterpret_cast<uintptr_t>(this);
        fixtures_.push_back(host->CreateFixture(&def));
    }
    // Set even if the builder produced no shapes. A collider scaled to nothing thus counts as
    // built, and sync() does not rebuild it on every call.
    host_ = host;
    // Box2D recomputes a body's mass from density when fixtures are added, so the body's own mass
    // is applied after the last one.
    if (body_) body_->applyMass();
}

// Brings the fixtures up to date with as little work as possible. An unchanged stamp skips the
// transform part, while layer and material are checked on every call because they can change
// without any movement.
void Collider2D::sync() {
    if (!live_ || !world_) return;
    const uint64_t s = detail::chainStamp(*transform());
    if (s != stamp_ || (!host_ && fixtures_.empty())) {
        const bool firstBuild = stamp_ == 0;
        stamp_ = s;
        Rigidbody2D* before = body_;
        attach();
        // These cases need a build whatever the map says; attach() has already dropped the
        // fixtures if the body changed.
        bool needed = firstBuild || body_ != before || !host_;
        detail::Pose2 frame = detail::poseOf(body_ ? *body_->transform() : *transform());
        // If a body moves together with its child objects, the relative map stays the same and the
        // fixtures can be kept.
        if (!needed) {
            detail::Affine2 m = detail::Affine2::relative(*transform(), frame);
            if (!body_) m.t = {};
            const float now[6] = {m.c0.x, m.c0.y, m.c1.x, m.c1.y, m.t.x, m.t.y};
            // The tolerance grows with the stored value but not below 1e-5: an entry of 0.5 may
            // drift by 0.00001 and one of 200 by 0.002. This keeps rounding noise from causing
            // rebuilds.
            for (int i = 0; i < 6 && !needed; ++i) needed = std::fabs(now[i] - key_[i]) > 1e-5f * std::max(1.0f, std::fabs(key_[i]));
        }
        if (needed) rebuild();
        if (ownBody_) {
            b2Vec2 p = ownBody_->GetPosition();
            float a = ownBody_->GetAngle();
            // The position limit is squared, so it stands for a distance of 1e-6. Turning by the
            // wrapped difference avoids a jump of a full turn: from 3.1 to -3.1 the body goes to
            // about 3.183 and not back by 6.2.
            if ((fromB2(p) - frame.position).sqrLength() > 1e-12f || std::fabs(detail::wrapPi(frame.angle - a)) > 1e-6f)
                ownBody_->SetTransform(toB2(frame.position), a + detail::wrapPi(frame.angle - a));
        }
    }
    if (const int layer = gameObject()->layer(); layer != layer_) {
        layer_ = layer;
        // Refilter() makes Box2D examine existing contacts and possible pairs again; the shapes
        // themselves do not depend on the layer.
        for (b2Fixture* f : fixtures_) f->Refilter();
    }
    refreshMaterial();
}

void Collider2D::refreshMaterial() {
    const uint64_t v = material_ ? material_->version() : 0;
    // The pointer shows a swapped material, the version an edit to the same one. Both are cheap to
    // compare, which matters as sync() comes here each time.
    if (material_.get() == materialSeen_ && v == materialVersion_) return;
    materialSeen_ = material_.get();
    materialVersion_ = v;
    // A later rebuild() reads the material itself. Past this line host_ is not null, since
    // fixtures exist only on a host.
    if (fixtures_.empty()) return;
    for (b2Fixture* f : fixtures_) {
        f->SetFriction(friction());
        f->SetRestitution(bounciness());
    }
    // Contacts keep the mix they were made with unless told.
    for (b2ContactEdge* e = host_->GetContactList(); e; e = e->next) {
        b2Contact* c = e->contact;
        // The list covers the whole body, so contacts of other colliders on the same body have to
        // be left out.
        auto mine = [&](b2Fixture* f) { return f->GetUserData().pointer == reinterpret_cast<uintptr_t>(this); };
        if (mine(c->GetFixtureA()) || mine(c->GetFixtureB())) {
            c->ResetFriction();
            c->ResetRestitution();
        }
    }
}

// Accepts the present transforms as already handled, so the next sync() skips its transform part.
// Neither the shapes nor the own body are touched, so this fits only changes that leave the
// collider's pose relative to its body as it was.
void Collider2D::recordStamp() {
    if (live_) stamp_ = detail::chainStamp(*transform());
}

// ---- shapes --------------------------------------------------------------------------------------

void BoxCollider2D::describe(Schema& s) {
    s.base<Collider2D>()
        .property("size", &BoxCollider2D::size, &BoxCollider2D::setSize)
        .property("edgeRadius", &BoxCollider2D::edgeRadius, &BoxCollider2D::setEdgeRadius);
}
ENGINE_REGISTER(BoxCollider2D)

void BoxCollider2D::setSize(Vec2 s) {
    size_ = validSize(s, *this);
    shapeChanged();
}
void BoxCollider2D::setEdgeRadius(float r) {
    edgeRadius_ = validLength(r, "edge radius", *this);
    shapeChanged();
}
void BoxCollider2D::buildShapes(detail::ShapeBuilder& out) const { out.box(offset(), size_, edgeRadius_); }

void CircleCollider2D::describe(Schema& s) {
    s.base<Collider2D>().property("radius", &CircleCollider2D::radius, &CircleCollider2D::setRadius);
}
ENGINE_REGISTER(CircleCollider2D)

void CircleCollider2D::setRadius(float r) {
    radius_ = validLength(r, "radius", *this);
    shapeChanged();
}
void CircleCollider2D::buildShapes(detail::ShapeBuilder& out) const { out.circle(offset(), radius_); }

// The match is case-sensitive, and `out` is left untouched when the name is unknown.
bool enumFromName(std::string_view name, CapsuleDirection2D& out) {
    if (name == "Vertical") out = CapsuleDirection2D::Vertical;
    else if (name == "Horizontal") out = CapsuleDirection2D::Horizontal;
    else return false;
    return true;
}

void CapsuleCollider2D::describe(Schema& s) {
    s.base<Collider2D>()
        .property("size", &CapsuleCollider2D::size, &CapsuleCollider2D::setSize)
        .property("direction", &CapsuleCollider2D::direction, &CapsuleCollider2D::setDirection);
}
ENGINE_REGISTER(CapsuleCollider2D)

void CapsuleCollider2D::setSize(Vec2 s) {
    size_ = validSize(s, *this);
    shapeChanged();
}
void CapsuleCollider2D::setDirection(CapsuleDirection2D d) {
    // An enum can hold any integer after a cast, so the value is checked before it is stored.
    if (d != CapsuleDirection2D::Vertical && d != CapsuleDirection2D::Horizontal) {
        Log::Error("CapsuleCollider2D on \"{0}\": direction {1} is unknown; Vertical is used", name(), int(d));
        d = CapsuleDirection2D::Vertical;
    }
    direction_ = d;
    shapeChanged();
}
void CapsuleCollider2D::buildShapes(detail::ShapeBuilder& out) const {
    out.capsule(offset(), size_, direction_ == CapsuleDirection2D::Vertical);
}

void PolygonCollider2D::describe(Schema& s) {
    s.base<Collider2D>().property("points", &PolygonCollider2D::points, &PolygonCollider2D::setPoints);
}
ENGINE_REGISTER(PolygonCollider2D)

void PolygonCollider2D::setPoints(const std::vector<Vec2>& p) {
    points_ = p;
    shapeChanged();
}
void PolygonCollider2D::buildShapes(detail::ShapeBuilder& out) const {
    std::vector<Vec2> pts;
    pts.reserve(points_.size());
    // The offset is added in local space, before the builder's map applies, so it is scaled and
    // rotated with the points.
    for (Vec2 p : points_) pts.push_back(p + offset());
    out.polygon(pts);
}

void EdgeCollider2D::describe(Schema& s) {
    s.base<Collider2D>()
        .property("points", &EdgeCollider2D::points, &EdgeCollider2D::setPoints)
        .property("edgeRadius", &EdgeCollider2D::edgeRadius, &EdgeCollider2D::setEdgeRadius);
}
ENGINE_REGISTER(EdgeCollider2D)

void EdgeCollider2D::setPoints(const std::vector<Vec2>& p) {
    points_ = p;
    shapeChanged();
}
void EdgeCollider2D::setEdgeRadius(float r) {
    edgeRadius_ = validLength(r, "edge radius", *this);
    shapeChanged();
}
void EdgeCollider2D::buildShapes(detail::ShapeBuilder& out) const {
    // Starting at 1 gives n - 1 segments for n points, and none for an empty list or a single
    // point. Four points give three segments; the last point is not joined to the first.
    for (size_t i = 1; i < points_.size(); ++i) out.edge(points_[i - 1] + offset(), points_[i] + offset(), edgeRadius_);
}

}  // namespace engine
