/*
 * Answers ray and overlap queries against the Box2D world in terms of colliders. The public calls
 * go through castRay() or overlap(), which check the input, sync transforms, run a Box2D query
 * with a collector as callback and return sorted results. The collectors filter by layer and
 * trigger state and merge the fixtures of one collider into one result. Ties and overlap results
 * are ordered by instance id, so answers don't depend on the order in which Box2D visits fixtures.
 */
#include "engine/physics/Physics2D.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/ProjectSettings.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/detail/Shapes.h"

namespace engine {

using detail::fromB2;
using detail::toB2;

namespace {
// A hit this close to the start is the surface the ray starts on.
constexpr float kStartSlop = 1e-5f;

bool finite(Vec2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }
Collider2D* colliderOf(b2Fixture* f) { return reinterpret_cast<Collider2D*>(f->GetUserData().pointer); }

// Only the mask and the trigger flag decide; the layer collision matrix plays no part in queries.
struct QueryFilter {
    uint32_t mask;
    bool triggers;
    bool accepts(const Collider2D* c) const {
        return c && c->gameObject() && ((mask >> c->gameObject()->layer()) & 1u) && (triggers || !c->isTrigger());
    }
};

// An includeTriggers left unset falls back to the world's queriesHitTriggers.
QueryFilter filterFor(uint32_t mask, std::optional<bool> includeTriggers, PhysicsWorld& w) {
    return {mask, includeTriggers.value_or(w.queriesHitTriggers)};
}

// Box2D reports fixtures in no useful order, and the value returned steers the rest of the cast:
// -1 ignores the fixture, a fraction cuts the ray there, and 1 keeps its full length. With all_
// false, hits_ never holds more than one entry.
class RayCollector final : public b2RayCastCallback {
public:
    RayCollector(QueryFilter f, Vec2 origin, float length, bool all) : filter_(f), origin_(origin), length_(length), all_(all) {}

    float ReportFixture(b2Fixture* fixture, const b2Vec2& point, const b2Vec2& normal, float fraction) override {
        Collider2D* c = colliderOf(fixture);
        if (!filter_.accepts(c)) return -1;
        // Leaves out the surface the ray starts on and each collider that contains the origin, so
        // a ray cast from inside a character doesn't hit that character.
        if (fraction * length_ < kStartSlop || startsInside(c)) return -1;
        RaycastHit2D hit;
        hit.collider = c;
        hit.point = fromB2(point);
        hit.normal = fromB2(normal);
        hit.distance = fraction * length_;
        hit.fraction = fraction;
        // A collider may own several fixtures; it keeps one entry, the nearest hit.
        for (auto& h : hits_)
            if (h.collider.get() == c) {
                if (hit.distance < h.distance) h = hit;
                return all_ ? 1.0f : fraction;
            }
        // At equal distance the lower instance id wins. Returning the smaller fraction cuts the
        // ray at the best hit so far, so Box2D can skip what lies beyond.
        if (!all_ && !hits_.empty()) {
            RaycastHit2D& best = hits_.front();
            bool closer = hit.distance < best.distance ||
                          (hit.distance == best.distance && c->instanceId() < best.collider->instanceId());
            if (closer) best = hit;
            return std::min(fraction, best.fraction);
        }
        hits_.push_back(hit);
        return all_ ? 1.0f : fraction;
    }

    std::vector<RaycastHit2D>& hits() { return hits_; }

private:
    // The answer is remembered per collider, since the overlap test would otherwise be repeated
    // for each of its fixtures.
    bool startsInside(const Collider2D* c) {
        for (auto& [col, inside] : inside_)
            if (col == c) return inside;
        bool inside = c->OverlapPoint(origin_);
        inside_.emplace_back(c, inside);
        return inside;
    }

    QueryFilter filter_;
    Vec2 origin_;
    float length_;
    bool all_;
    std::vector<RaycastHit2D> hits_;
    std::vector<std::pair<const Collider2D*, bool>> inside_;
};

std::vector<RaycastHit2D> castRay(Vec2 origin, Vec2 direction, float distance, uint32_t mask, std::optional<bool> triggers,
                                  bool all) {
    // Zero and negative distances find nothing. Infinity passes and is cut to kMaxRayDistance
    // below, which keeps the end point finite.
    if (!finite(origin) || !finite(direction) || std::isnan(distance) || !(distance > 0)) return {};
    Vec2 dir = direction.normalized();
    if (dir == Vec2{}) return {};
    // The direction has been normalised, so its length doesn't stretch the ray: from (1,1) with
    // direction (0,5) and distance 3 it ends at (1,4).
    float length = std::min(distance, Physics2D::kMaxRayDistance);
    PhysicsWorld& w = PhysicsWorld::current();
    w.syncTransforms();
    RayCollector collector(filterFor(mask, triggers, w), origin, length, all);
    w.box2d().RayCast(&collector, toB2(origin), toB2(origin + dir * length));
    auto& hits = collector.hits();
    // Callbacks don't arrive by distance, so RaycastAll() relies on this sort for nearest-first
    // order.
    std::sort(hits.begin(), hits.end(), [](const RaycastHit2D& a, const RaycastHit2D& b) {
        return a.distance != b.distance ? a.distance < b.distance : a.collider->instanceId() < b.collider->instanceId();
    });
    return std::move(hits);
}

// Box2D's box query only finds fixtures whose bounding boxes may overlap, so each is tested again
// with its real shape. Returning true keeps the query going.
class OverlapCollector final : public b2QueryCallback {
public:
    OverlapCollector(QueryFilter f, Vec2 point, float radius) : filter_(f), point_(point), radius_(radius) {
        circle_.m_p.SetZero();
        circle_.m_radius = radius;
        xf_.Set(toB2(point), 0);
    }
    bool ReportFixture(b2Fixture* fixture) override {
        Collider2D* c = colliderOf(fixture);
        if (!filter_.accepts(c) || std::find(found_.begin(), found_.end(), c) != found_.end()) return true;
        // A radius of zero is a point query and uses the fixture's own point test in place of a
        // circle.
        bool hit = radius_ > 0 ? b2TestOverlap(&circle_, 0, fixture->GetShape(), 0, xf_, fixture->GetBody()->GetTransform())
                               : fixture->TestPoint(toB2(point_));
        if (hit) found_.push_back(c);
        return true;
    }
    std::vector<Collider2D*> sorted() {
        std::sort(found_.begin(), found_.end(), [](Collider2D* a, Collider2D* b) { return a->instanceId() < b->instanceId(); });
        return found_;
    }

private:
    QueryFilter filter_;
    Vec2 point_;
    float radius_;
    b2CircleShape circle_;
    b2Transform xf_;
    std::vector<Collider2D*> found_;
};

std::vector<Collider2D*> overlap(Vec2 point, float radius, uint32_t mask, std::optional<bool> triggers) {
    if (!finite(point) || std::isnan(radius)) return {};
    // A negative radius becomes a point query and an infinite one is cut to kMaxRayDistance; NaN
    // was turned away above.
    if (radius < 0 || !std::isfinite(radius)) radius = radius < 0 ? 0 : Physics2D::kMaxRayDistance;
    PhysicsWorld& w = PhysicsWorld::current();
    w.syncTransforms();
    OverlapCollector collector(filterFor(mask, triggers, w), point, radius);
    // Gives a point query a box with some area; the exact test still uses the unchanged radius.
    float r = std::max(radius, 1e-6f);
    b2AABB box;
    box.lowerBound = toB2(point - Vec2{r, r});
    box.upperBound = toB2(point + Vec2{r, r});
    w.box2d().QueryAABB(&collector, box);
    return collector.sorted();
}
}  // namespace

Rigidbody2D* RaycastHit2D::rigidbody() const { return collider ? collider->attachedRigidbody() : nullptr; }
Transform* RaycastHit2D::transform() const { return collider ? collider->transform() : nullptr; }

Vec2 Physics2D::gravity() { return PhysicsWorld::current().gravity(); }
void Physics2D::setGravity(Vec2 g) { PhysicsWorld::current().setGravity(g); }
bool Physics2D::queriesHitTriggers() { return PhysicsWorld::current().queriesHitTriggers; }
void Physics2D::setQueriesHitTriggers(bool hit) { PhysicsWorld::current().queriesHitTriggers = hit; }

RaycastHit2D Physics2D::Raycast(Vec2 origin, Vec2 direction, float distance, uint32_t layerMask,
                                std::optional<bool> includeTriggers) {
    auto hits = castRay(origin, direction, distance, layerMask, includeTriggers, false);
    return hits.empty() ? RaycastHit2D{} : hits.front();
}

std::vector<RaycastHit2D> Physics2D::RaycastAll(Vec2 origin, Vec2 direction, float distance, uint32_t layerMask,
                                                std::optional<bool> includeTriggers) {
    return castRay(origin, direction, distance, layerMask, includeTriggers, true);
}

std::vector<Collider2D*> Physics2D::OverlapCircleAll(Vec2 point, float radius, uint32_t layerMask,
                                                     std::optional<bool> includeTriggers) {
    return overlap(point, radius, layerMask, includeTriggers);
}

// Returns the match with the lowest instance id, which need not be the one nearest to the point.
Collider2D* Physics2D::OverlapCircle(Vec2 point, float radius, uint32_t layerMask, std::optional<bool> includeTriggers) {
    auto all = overlap(point, radius, layerMask, includeTriggers);
    return all.empty() ? nullptr : all.front();
}

std::vector<Collider2D*> Physics2D::OverlapPointAll(Vec2 point, uint32_t layerMask, std::optional<bool> includeTriggers) {
    return overlap(point, 0, layerMask, includeTriggers);
}

Collider2D* Physics2D::OverlapPoint(Vec2 point, uint32_t layerMask, std::optional<bool> includeTriggers) {
    auto all = overlap(point, 0, layerMask, includeTriggers);
    return all.empty() ? nullptr : all.front();
}

// The setting is stored in the project settings, so the world has to refilter after the change,
// not before it.
void Physics2D::IgnoreLayerCollision(int a, int b, bool ignore) {
    Project().SetLayersCollide(a, b, !ignore);
    PhysicsWorld::current().refilterAll();
}

bool Physics2D::GetIgnoreLayerCollision(int a, int b) { return !Project().LayersCollide(a, b); }

void Physics2D::SyncTransforms() { PhysicsWorld::current().syncTransforms(); }

}  // namespace engine
