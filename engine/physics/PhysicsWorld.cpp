/*
 * Runs the Box2D world for the engine and turns its contacts into enter, stay and exit reports. A
 * step pulls transform changes into Box2D, advances it, writes poses back, then merges the sorted
 * touching pairs of this step with those of the last one. Colliders, bodies and joints are held as
 * raw pointers that must be removed before they die. Receivers may destroy colliders during
 * delivery, so reports run over separate pair lists and check a list of the colliders that went
 * away.
 */
#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <exception>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/ProjectSettings.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Joint2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/detail/Shapes.h"

namespace engine {

using detail::fromB2;
using detail::toB2;

namespace {
// The fixture's user data holds its collider's address; a fixture without one gives null, which
// the contact filter and collectPairs check for.
Collider2D* colliderOf(b2Fixture* f) { return reinterpret_cast<Collider2D*>(f->GetUserData().pointer); }

// Keeps an exception from one receiver out of the delivery loop: it is logged, the remaining
// receivers still get their calls, and step() reaches the line that clears delivering_.
template <class F>
void guarded(Component* c, const char* what, F&& f) {
    try {
        f();
    } catch (const std::exception& e) {
        Log::Error("{0}.{1} on \"{2}\" failed: {3}", c->typeName(), what, c->name(), e.what());
    } catch (...) {
        Log::Error("{0}.{1} on \"{2}\" failed", c->typeName(), what, c->name());
    }
}

/// Calls `fn` on every component of the object while it stays active and alive.
template <class F>
void forEachReceiver(GameObject* target, F&& fn) {
    if (!target) return;
    Ref<GameObject> g(target);
    // The index and the size are checked afresh each round because a receiver may add or remove
    // components, which would break an iterator. The Ref and the state checks end the loop once a
    // call destroys or deactivates the object.
    for (size_t i = 0; g && i < g->components().size(); ++i) {
        if (g->destroying() || !g->activeInHierarchy()) return;
        Component* c = g->components()[i].get();
        if (!c->destroying()) fn(c);
    }
}
}  // namespace

// Box2D's category bits have 16 layers; the project has 32 and a matrix.
class PhysicsWorld::Filter final : public b2ContactFilter {
public:
    explicit Filter(ProjectSettings& s) : settings_(s) {}
    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override {
        // This replaces Box2D's default filter, so the fixtures' own category, mask and group
        // values play no part. A fixture without a collider collides with nothing.
        Collider2D* ca = colliderOf(a);
        Collider2D* cb = colliderOf(b);
        return ca && cb && settings_.LayersCollide(ca->layer_, cb->layer_);
    }

private:
    ProjectSettings& settings_;
};

PhysicsWorld& PhysicsWorld::current() { return Engine::current().system<PhysicsWorld>(); }

PhysicsWorld::PhysicsWorld() {
    ProjectSettings& settings = Engine::current().settings();
    world_ = std::make_unique<b2World>(toB2(settings.gravity));
    // With sleeping off, resting bodies stay awake and their contacts keep being updated in each
    // step.
    world_->SetAllowSleeping(false);
    filter_ = std::make_unique<Filter>(settings);
    // Box2D keeps only the raw pointer, so filter_ has to live as long as the world uses it.
    world_->SetContactFilter(filter_.get());
}

PhysicsWorld::~PhysicsWorld() {
    // Objects normally go before the systems; anything still here forgets the world.
    for (Collider2D* c : colliders_) {
        // The fixtures, bodies and joints belong to the Box2D world and die with it. Clearing the
        // pointers here keeps a component that outlives the world from releasing them a second
        // time.
        c->fixtures_.clear();
        c->host_ = c->ownBody_ = nullptr;
        c->body_ = nullptr;
        c->live_ = false;
        c->world_ = nullptr;
    }
    for (Rigidbody2D* rb : bodies_) {
        rb->body_ = nullptr;
        rb->colliders_.clear();
        rb->world_ = nullptr;
    }
    for (Joint2D* j : joints_) {
        j->joint_ = nullptr;
        j->world_ = nullptr;
    }
    touching_.clear();
    // The world goes first by hand: filter_ is declared after world_, so the default member order
    // would destroy the filter while the world still points to it.
    world_.reset();
}

void PhysicsWorld::onFixedStep() { step(Time::fixedDeltaTime()); }

void PhysicsWorld::onObjectDestroying(GameObject& go) {
    // The pairs of a destroyed object are dropped before the next comparison, so its partners get
    // no Exit report for it.
    for (Collider2D* c : go.GetComponents<Collider2D>()) forgetPairs(c);
}

Vec2 PhysicsWorld::gravity() const { return fromB2(world_->GetGravity()); }
void PhysicsWorld::setGravity(Vec2 g) {
    if (!std::isfinite(g.x) || !std::isfinite(g.y)) {
        Log::Error("Physics2D: gravity is not finite; ignored");
        return;
    }
    world_->SetGravity(toB2(g));
}

void PhysicsWorld::addCollider(Collider2D* c) {
    // Inserting by instance id, not at the end, puts a collider that was disabled and enabled
    // again back in its creation-order place.
    auto pos = std::upper_bound(colliders_.begin(), colliders_.end(), c,
                                [](Collider2D* a, Collider2D* b) { return a->instanceId() < b->instanceId(); });
    colliders_.insert(pos, c);
}
void PhysicsWorld::removeCollider(Collider2D* c) { std::erase(colliders_, c); }
void PhysicsWorld::addBody(Rigidbody2D* rb) { bodies_.push_back(rb); }
void PhysicsWorld::removeBody(Rigidbody2D* rb) { std::erase(bodies_, rb); }
void PhysicsWorld::addJoint(Joint2D* j) { joints_.push_back(j); }
void PhysicsWorld::removeJoint(Joint2D* j) { std::erase(joints_, j); }

void PhysicsWorld::forgetPairs(const Collider2D* c) {
    std::erase_if(touching_, [c](const Pair& p) { return p.a == c || p.b == c; });
}

void PhysicsWorld::colliderGoing(const Collider2D* c) {
    forgetPairs(c);
    // The address is only compared later, never followed, so it may outlive the collider. Outside
    // delivery there is no report to skip and nothing is noted.
    if (delivering_) goneWhileDelivering_.push_back(c);
}

bool PhysicsWorld::touching(const Collider2D* a, const Collider2D* b) const {
    // Read from the world's contacts: only pairs that someone listens to are kept between steps.
    if (!a || !b || a == b) return false;
    for (b2Fixture* f : a->fixtures_)
        for (b2ContactEdge* e = f->GetBody()->GetContactList(); e; e = e->next) {
            b2Contact* c = e->contact;
            // The body's contact list covers all its fixtures, including those of other colliders,
            // so contacts that do not involve f are passed over.
            if (!c->IsTouching() || (c->GetFixtureA() != f && c->GetFixtureB() != f)) continue;
            const Collider2D* ca = colliderOf(c->GetFixtureA());
            const Collider2D* cb = colliderOf(c->GetFixtureB());
            if ((ca == a && cb == b) || (ca == b && cb == a)) return true;
        }
    return false;
}

// Made on first use from a default definition, which in Box2D is a static body at the origin. No
// fixture is added here, so it touches nothing.
b2Body* PhysicsWorld::ground() {
    if (!ground_) {
        b2BodyDef d;
        ground_ = world_->CreateBody(&d);
    }
    return ground_;
}

void PhysicsWorld::destroyBody(b2Body* body) {
    if (body) world_->DestroyBody(body);
}

void PhysicsWorld::refilterAll() {
    // Refilter only flags the contacts for a new check; the filter is asked again when Box2D next
    // updates them.
    for (Collider2D* c : colliders_)
        for (b2Fixture* f : c->fixtures_) f->Refilter();
}

void PhysicsWorld::syncTransforms() {
    // Bodies take their poses first, then colliders, then joints, so that each group is built on
    // what the one before it settled. Indexing with a fresh size check allows a list to grow
    // during the loop.
    for (size_t i = 0; i < bodies_.size(); ++i) bodies_[i]->syncFromTransform();
    for (size_t i = 0; i < colliders_.size(); ++i) colliders_[i]->sync();
    for (size_t i = 0; i < joints_.size(); ++i) joints_[i]->sync();
}

void PhysicsWorld::step(float dt) {
    // Written as a negation so that a NaN dt is refused along with zero and negative ones.
    if (!(dt > 0)) return;
    syncTransforms();
    for (Rigidbody2D* rb : bodies_) rb->beforeStep(dt);
    // Bodies switched, enabled, moved or refiltered since the last step get their contacts now,
    // so a pair that keeps touching through the change is seen touching in this very step.
    const_cast<b2ContactManager&>(world_->GetContactManager()).FindNewContacts();
    world_->Step(dt, velocityIterations, positionIterations);
    for (Rigidbody2D* rb : bodies_) rb->afterStep();
    // Writing one body's transform also moves its child objects, so the stamps are recorded only
    // after every pose is written. Otherwise the next sync would take the engine's own writes for
    // changes made by the user.
    writeBack();
    for (Rigidbody2D* rb : bodies_) rb->recordStamp();
    for (Collider2D* c : colliders_) c->recordStamp();

    // Counting up makes the cached listens_ of every collider stale, so collectPairs works it out
    // afresh for this step.
    ++stepCount_;
    // Reports run over copies: a report may end pairs of the live list.
    std::vector<Pair>& now = nowPairs_;
    std::vector<ContactPoint2D>& points = points_;
    now.clear();
    collectPairs(now, points);
    std::vector<Pair>& old = oldPairs_;
    // The last step's pairs move to old, and touching_ gets its own copy of the new ones. Reports
    // point into old and now, which must not change size until delivery ends; forgetPairs erases
    // from touching_ only.
    old.swap(touching_);
    touching_.assign(now.begin(), now.end());
    std::vector<Report>& reports = reports_;
    reports.clear();
    reports.reserve(old.size() + now.size());
    size_t firstEnter = 0;
    for (int pass = 0; pass < 2; ++pass) {  // exits first, then enters and stays
        // Both lists are sorted, so one parallel walk finds the differences. With old {1-2, 1-3}
        // and now {1-3, 2-4}, pass 0 reports Exit 1-2 and pass 1 reports Stay 1-3, then Enter 2-4.
        size_t i = 0, j = 0;
        while (i < old.size() || j < now.size()) {
            if (j == now.size() || (i < old.size() && old[i] < now[j])) {
                if (pass == 0) reports.push_back({Phase::Exit, &old[i]});
                ++i;
            } else if (i == old.size() || now[j] < old[i]) {
                if (pass == 1) reports.push_back({Phase::Enter, &now[j]});
                ++j;
            } else {
                if (pass == 1) reports.push_back({Phase::Stay, &now[j]});
                ++i, ++j;
            }
        }
        if (pass == 0) firstEnter = reports.size();
    }
    // Moves the enters ahead of the stays from firstEnter on, leaving the exits in front. Being
    // stable, it keeps the id order inside each group; in the example above Enter 2-4 ends up
    // before Stay 1-3.
    std::stable_partition(reports.begin() + long(firstEnter), reports.end(),
                          [](const Report& r) { return r.phase == Phase::Enter; });

    // Delivered after Box2D's step. A report may destroy colliders: those are skipped from then on.
    delivering_ = true;
    goneWhileDelivering_.clear();
    for (const Report& r : reports) {
        const Pair& p = *r.pair;
        // An Exit pair comes from the last step, and its firstPoint refers to a point list that
        // collectPairs has since overwritten, so it is reported without points.
        const ContactPoint2D* pts = r.phase == Phase::Exit ? nullptr : points.data() + p.firstPoint;
        const uint32_t n = r.phase == Phase::Exit ? 0 : p.pointCount;
        if (gone(p.a) || gone(p.b)) continue;
        deliverSide(r.phase, p.a, p.b, p.trigger, pts, n, true);
        // Asked again because the first side's receivers may have destroyed either collider.
        if (gone(p.a) || gone(p.b)) continue;
        deliverSide(r.phase, p.b, p.a, p.trigger, pts, n, false);
    }
    delivering_ = false;
    goneWhileDelivering_.clear();
}

bool PhysicsWorld::gone(const Collider2D* c) const {
    for (const Collider2D* g : goneWhileDelivering_)
        if (g == c) return true;
    return false;
}

void PhysicsWorld::writeBack() {
    auto& order = writeOrder_;
    order.clear();
    bool nested = false;
    for (Rigidbody2D* rb : bodies_) {
        // Static and disabled bodies were not moved by the step, so their transforms are left
        // alone.
        if (!rb->body_ || !rb->body_->IsEnabled() || rb->body_->GetType() == b2_staticBody) continue;
        int depth = 0;
        for (const Transform* t = rb->transform()->parent(); t; t = t->parent()) ++depth;
        nested = nested || depth > 0;
        order.emplace_back(depth, rb);
    }
    // Parents must be written before children, since a parent's write shifts the child's world
    // pose. Sorting by depth is skipped when no body has a parent, and the stable sort keeps the
    // order of bodies_ within a depth.
    if (nested)
        std::stable_sort(order.begin(), order.end(), [](const auto& x, const auto& y) { return x.first < y.first; });
    for (auto& [depth, rb] : order) {
        b2Body* body = rb->body_;
        detail::Pose2 pose{fromB2(body->GetPosition()), body->GetAngle()};
        if (body->GetType() == b2_kinematicBody && depth > 0) {
            // A kinematic body keeps its place relative to a parent that moved, plus its own motion.
            detail::Pose2 w = detail::poseOf(*rb->transform());
            // For example, a child starts the step at x = 10 and its own velocity takes the body
            // to 11, while the parent's write carries its transform to 15. The target is 15 + (11
            // - 10) = 16.
            Vec2 target = w.position + (pose.position - rb->preStepPosition_);
            // Only the wrapped difference is added to the body's angle, so full turns already
            // counted in it are kept.
            float angle = pose.angle + detail::wrapPi(w.angle + (pose.angle - rb->preStepAngle_) - pose.angle);
            // Differences at rounding level are ignored, so a child whose parent stood still is
            // not moved again.
            if ((target - pose.position).sqrLength() > 1e-10f || std::fabs(angle - pose.angle) > 1e-6f) {
                body->SetTransform(toB2(target), angle);
                pose = {target, angle};
            }
        }
        detail::writePose(*rb->transform(), pose);
    }
}

void PhysicsWorld::collectPairs(std::vector<Pair>& out, std::vector<ContactPoint2D>& points) {
    std::vector<ContactPoint2D>& raw = rawPoints_;  // in contact order; each pair's points are contiguous
    raw.clear();
    for (b2Contact* c = world_->GetContactList(); c; c = c->GetNext()) {
        if (!c->IsTouching()) continue;
        Collider2D* ca = colliderOf(c->GetFixtureA());
        Collider2D* cb = colliderOf(c->GetFixtureB());
        if (!ca || !cb || ca == cb) continue;
        // A pair whose reports would reach nobody is not followed from step to step.
        if (!listens(ca) && !listens(cb)) continue;
        Pair p;
        // The lower id becomes a, whichever fixture Box2D lists first. Without this the same two
        // colliders could form different keys in two steps and be reported as an Exit plus an
        // Enter.
        const bool swap = ca->instanceId() > cb->instanceId();
        p.a = swap ? cb : ca;
        p.b = swap ? ca : cb;
        p.idA = p.a->instanceId();
        p.idB = p.b->instanceId();
        p.trigger = ca->isTrigger_ || cb->isTrigger_;
        if (!p.trigger) {
            b2WorldManifold wm;
            c->GetWorldManifold(&wm);
            Vec2 n = fromB2(wm.normal);  // from fixture A toward fixture B
            if (swap) n = -n;
            // Offsets, not pointers, mark a pair's points because raw may reallocate as it grows.
            p.firstPoint = uint32_t(raw.size());
            for (int k = 0; k < c->GetManifold()->pointCount; ++k) raw.push_back({fromB2(wm.points[k]), n, wm.separations[k]});
            p.pointCount = uint32_t(raw.size()) - p.firstPoint;
        }
        out.push_back(p);
    }
    // Besides giving the order the merge in step() needs, sorting puts the contacts of one pair
    // next to each other for the pass below.
    std::sort(out.begin(), out.end());
    // Colliders made of several shapes touch through several contacts: one pair each, with all points.
    points.clear();
    points.reserve(raw.size());
    size_t w = 0;
    for (size_t r = 0; r < out.size(); ++r) {
        // A copy is needed: while w equals r, the lines below overwrite the very entry whose raw
        // offset the insert still uses. Two contacts of a pair with 2 and 1 points become one
        // entry with pointCount 3.
        const Pair src = out[r];
        if (w == 0 || !out[w - 1].sameKey(src)) {
            out[w] = src;
            out[w].firstPoint = uint32_t(points.size());
            out[w].pointCount = 0;
            ++w;
        }
        points.insert(points.end(), raw.begin() + src.firstPoint, raw.begin() + src.firstPoint + src.pointCount);
        out[w - 1].pointCount += src.pointCount;
    }
    out.resize(w);
}

namespace {
/// Whether any component of the object may want reports (the physics module's own never do).
bool hasListener(const GameObject* g) {
    static const char* const own[] = {Rigidbody2D::kTypeName,  BoxCollider2D::kTypeName,   CircleCollider2D::kTypeName,
                                      CapsuleCollider2D::kTypeName, PolygonCollider2D::kTypeName, EdgeCollider2D::kTypeName,
                                      HingeJoint2D::kTypeName, WheelJoint2D::kTypeName,    DistanceJoint2D::kTypeName,
                                      FixedJoint2D::kTypeName};
    if (!g || g->destroying() || !g->activeInHierarchy()) return false;
    for (const auto& c : g->components()) {
        const char* t = c->typeName();
        // std::find compares the pointers here, not the text, so a component counts as the
        // module's own only if typeName() returns that same kTypeName pointer.
        if (std::find(std::begin(own), std::end(own), t) == std::end(own)) return true;
    }
    return false;
}
}  // namespace

bool PhysicsWorld::listens(Collider2D* c) {
    // Worked out once per step and then reused, for collecting as well as delivery. A listener
    // added by a report therefore counts from the next step on if its collider had none.
    if (c->listenStep_ != stepCount_) {
        Rigidbody2D* rb = c->attachedRigidbody();
        c->listens_ = hasListener(c->gameObject()) || (rb && hasListener(rb->gameObject()));
        c->listenStep_ = stepCount_;
    }
    return c->listens_;
}

void PhysicsWorld::deliverSide(Phase phase, Collider2D* self, Collider2D* other, bool trigger, const ContactPoint2D* points,
                               uint32_t pointCount, bool flip) {
    if (!listens(self)) return;
    GameObject* own = self->gameObject();
    Rigidbody2D* rb = self->attachedRigidbody();
    GameObject* bodyObject = rb ? rb->gameObject() : nullptr;
    // The cached answer can be out of date once earlier reports have run, so both objects are
    // checked again. A collider on the body's own object is served once, through own.
    if (bodyObject == own || !hasListener(bodyObject)) bodyObject = nullptr;
    if (!hasListener(own)) own = nullptr;
    if (!own && !bodyObject) return;
    // Receivers on the collider's object run first and may destroy the body's object; the Ref then
    // gives null and forEachReceiver returns at once.
    Ref<GameObject> bodyRef(bodyObject);
    if (trigger) {
        auto call = [&](Component* c) {
            // Checked before each component, because the one before it may have destroyed the
            // other collider.
            if (gone(other)) return;
            switch (phase) {
                case Phase::Enter: guarded(c, "OnTriggerEnter2D", [&] { c->OnTriggerEnter2D(other); }); break;
                case Phase::Stay: guarded(c, "OnTriggerStay2D", [&] { c->OnTriggerStay2D(other); }); break;
                case Phase::Exit: guarded(c, "OnTriggerExit2D", [&] { c->OnTriggerExit2D(other); }); break;
            }
        };
        forEachReceiver(own, call);
        forEachReceiver(bodyRef.get(), call);
        return;
    }
    Collision2D col;
    col.collider = other;
    col.otherCollider = self;
    col.rigidbody = other->attachedRigidbody();
    col.otherRigidbody = rb;
    col.contacts.assign(points, points + pointCount);
    // Stored normals point from the pair's first collider toward its second; turn them toward the receiver.
    if (flip)
        for (auto& p : col.contacts) p.normal = -p.normal;
    Vec2 vOther = col.rigidbody ? col.rigidbody->velocity() : Vec2{};
    Vec2 vSelf = rb ? rb->velocity() : Vec2{};
    // Velocities are read at delivery, after the solver has run, so this is not the speed of
    // approach. A body an earlier report changed shows its new velocity, and a collider without a
    // body counts as still.
    col.relativeVelocity = vOther - vSelf;
    auto call = [&](Component* c) {
        switch (phase) {
            case Phase::Enter: guarded(c, "OnCollisionEnter2D", [&] { c->OnCollisionEnter2D(col); }); break;
            case Phase::Stay: guarded(c, "OnCollisionStay2D", [&] { c->OnCollisionStay2D(col); }); break;
            case Phase::Exit: guarded(c, "OnCollisionExit2D", [&] { c->OnCollisionExit2D(col); }); break;
        }
    };
    forEachReceiver(own, call);
    forEachReceiver(bodyRef.get(), call);
}

// ---- Collision2D -----------------------------------------------------------------------------------

GameObject* Collision2D::gameObject() const { return collider ? collider->gameObject() : nullptr; }
// Null when the collider is gone, as for gameObject().
Transform* Collision2D::transform() const { return collider ? collider->transform() : nullptr; }

}  // namespace engine
