/*
 * Checks ray and overlap queries against small layouts with known coordinates. The Line fixture
 * sets four colliders along the x axis, and the ray table and two further tests shoot along that
 * axis, so each expected distance can be read off the layout. The remaining tests cover overlap
 * order and filters, and transform writes made without a step. None of these tests steps the
 * engine, so queries have to see new objects and changes at once.
 */
#include <cmath>

#include <gmock/gmock.h>

#include "PhysicsFixtures.h"
#include "engine/core/Log.h"
#include "engine/physics/Physics2D.h"

using namespace engine;
using namespace physicstest;

namespace {

/// Along the x axis: a box A on [4, 6], a trigger T on [6.5, 7.5] (layer 9), a circle B of radius
/// 1 at x = 10 (layer 10), and a vertical edge E at x = 13.
struct Line : PhysicsTest {
    void SetUp() override {
        PhysicsTest::SetUp();
        GameObject* a = makeObject("A", {5, 0}, nullptr);
        addBox(a, {2, 2});
        GameObject* t = makeObject("T", {7, 0}, nullptr);
        t->setLayer(9);
        addBox(t, {1, 1}, true);
        GameObject* b = makeObject("B", {10, 0}, &kKinematic);
        b->setLayer(10);
        addCircle(b, 1);
        GameObject* e = makeObject("E", {13, 0}, nullptr);
        auto* edge = e->AddComponent<EdgeCollider2D>();
        // The points are relative to the object, so the edge runs from (13, -2) to (13, 2).
        edge->setPoints({{0, -2}, {0, 2}});
    }
};

struct RayCase {
    const char* name;
    Vec2 origin, direction;
    float distance;
    uint32_t mask;
    // Empty leaves the choice to the global trigger setting; a value overrides it for this one
    // query.
    std::optional<bool> triggers;
    const char* hit;  // null: no hit
    float hitDistance;
};

struct Rays : Line, ::testing::WithParamInterface<RayCase> {};

TEST_P(Rays, ClosestHitFollowsTheRules) {
    const RayCase& c = GetParam();
    LogCapture log;
    RaycastHit2D hit = Physics2D::Raycast(c.origin, c.direction, c.distance, c.mask, c.triggers);
    if (!c.hit) {
        // The name is read only if the expectation fails, which is when there is a collider to
        // read it from.
        EXPECT_FALSE(hit) << hit.collider->name();
    } else {
        ASSERT_TRUE(hit);
        EXPECT_EQ(hit.collider->name(), c.hit);
        EXPECT_NEAR(hit.distance, c.hitDistance, 1e-3);
        // The fraction is relative to the length really cast. For the infinite ray that is
        // kMaxRayDistance; dividing 4 by infinity would expect 0.
        EXPECT_NEAR(hit.fraction, c.hitDistance / std::min(c.distance, Physics2D::kMaxRayDistance), 1e-4);
        // The point must lie on the ray at the reported distance, measured along the unit
        // direction. For direction (5, 0) the distance to A is therefore 4, not 0.8.
        EXPECT_NEAR(Vec2::distance(hit.point, c.origin + c.direction.normalized() * hit.distance), 0, 1e-3);
    }
    EXPECT_EQ(log.errorCount(), 0);  // a query answers no hit without complaint
}

constexpr float kInf = std::numeric_limits<float>::infinity();
constexpr uint32_t kAll = kAllLayers;

// Distances run from the origin to the near side of the target. From x = 5, inside A, the ray
// skips A and meets T at 6.5, giving 1.5; with triggers off it goes on to B's left side at 9,
// giving 4. The mask case drops bits 0 and 9, and with them A, T and E, which leaves B at 9.
// Starting on E and going left, the ray meets B's right side at 11, giving 2. Zero, negative and
// NaN input must give no hit and log no error.
INSTANTIATE_TEST_SUITE_P(
    Rules, Rays,
    ::testing::Values(RayCase{"Closest", {0, 0}, {1, 0}, 100, kAll, {}, "A", 4},
                      RayCase{"UnnormalisedDirection", {0, 0}, {5, 0}, 100, kAll, {}, "A", 4},
                      RayCase{"TooShort", {0, 0}, {1, 0}, 3.9f, kAll, {}, nullptr, 0},
                      RayCase{"InfiniteDistance", {0, 0}, {1, 0}, kInf, kAll, {}, "A", 4},
                      RayCase{"StartsInsideSkipsIt", {5, 0}, {1, 0}, 100, kAll, {}, "T", 1.5f},
                      RayCase{"TriggersExcluded", {5, 0}, {1, 0}, 100, kAll, false, "B", 4},
                      RayCase{"MaskSkipsLayer", {0, 0}, {1, 0}, 100, ~(1u | (1u << 9)), {}, "B", 9},
                      RayCase{"StartsOnEdgeSkipsIt", {13, 0}, {-1, 0}, 100, kAll, {}, "B", 2},
                      RayCase{"StartsOnCircleSurface", {11, 0}, {1, 0}, 100, kAll, {}, "E", 2},
                      RayCase{"ZeroDirection", {0, 0}, {0, 0}, 100, kAll, {}, nullptr, 0},
                      RayCase{"ZeroDistance", {0, 0}, {1, 0}, 0, kAll, {}, nullptr, 0},
                      RayCase{"NegativeDistance", {0, 0}, {1, 0}, -5, kAll, {}, nullptr, 0},
                      RayCase{"NaNOrigin", {NAN, 0}, {1, 0}, 100, kAll, {}, nullptr, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Line, RaycastAllIsSortedByDistanceAndHonoursTheGlobalTriggerSetting) {
    auto names = [](const std::vector<RaycastHit2D>& hits) {
        std::vector<std::string> n;
        for (auto& h : hits) n.push_back(h.collider->name());
        return n;
    };
    EXPECT_THAT(names(Physics2D::RaycastAll({0, 0}, {1, 0})), ::testing::ElementsAre("A", "T", "B", "E"));
    // With the setting off, T drops out when the call says nothing about triggers; the explicit
    // true in the last call brings it back.
    Physics2D::setQueriesHitTriggers(false);
    EXPECT_THAT(names(Physics2D::RaycastAll({0, 0}, {1, 0})), ::testing::ElementsAre("A", "B", "E"));
    EXPECT_THAT(names(Physics2D::RaycastAll({0, 0}, {1, 0}, 100, kAllLayers, true)), ::testing::ElementsAre("A", "T", "B", "E"));
}

TEST_F(Line, DisabledAndUnsimulatedCollidersAreNotHit) {
    // Each removal exposes the next collider on the same ray, and each uses another way out: a
    // disabled component, an inactive object, an unsimulated body. No step runs between the change
    // and the query.
    FindGameObject("A")->GetComponent<Collider2D>()->setEnabled(false);
    EXPECT_EQ(Physics2D::Raycast({0, 0}, {1, 0}).collider->name(), "T");
    FindGameObject("T")->SetActive(false);
    EXPECT_EQ(Physics2D::Raycast({0, 0}, {1, 0}).collider->name(), "B");
    FindGameObject("B")->GetComponent<Rigidbody2D>()->setSimulated(false);
    EXPECT_EQ(Physics2D::Raycast({0, 0}, {1, 0}).collider->name(), "E");
}

TEST_F(PhysicsTest, OverlapsListCollidersInCreationOrder) {
    // Created in the order c0..c3, placed so that space and creation order differ.
    const Vec2 at[] = {{0.3f, 0}, {-0.3f, 0}, {0, 0.2f}, {0, -0.25f}};
    std::vector<Collider2D*> made;
    for (int i = 0; i < 4; ++i) {
        GameObject* g = makeObject("c" + std::to_string(i), at[i], nullptr);
        // Only c2 is a trigger, so it is the one that goes missing when triggers are excluded.
        made.push_back(addCircle(g, 0.2f, i == 2));
    }
    GameObject* far = makeObject("far", {5, 5}, nullptr);
    addCircle(far, 0.2f);
    auto names = [](const std::vector<Collider2D*>& cs) {
        std::vector<std::string> n;
        for (auto* c : cs) n.push_back(c->name());
        return n;
    };
    // Circles meet when their centres are less than 0.3 + 0.2 = 0.5 apart. The farthest of the
    // four is 0.3 away, so all of them overlap and only "far" stays out.
    EXPECT_THAT(names(Physics2D::OverlapCircleAll({0, 0}, 0.3f)), ::testing::ElementsAre("c0", "c1", "c2", "c3"));
    EXPECT_THAT(names(Physics2D::OverlapCircleAll({0, 0}, 0.3f, kAllLayers, false)), ::testing::ElementsAre("c0", "c1", "c3"));
    made[1]->setEnabled(false);
    made[0]->gameObject()->setLayer(12);
    // c1 is disabled and c0 now sits on the masked-out layer, which leaves c2 and c3.
    EXPECT_THAT(names(Physics2D::OverlapCircleAll({0, 0}, 0.3f, ~(1u << 12))), ::testing::ElementsAre("c2", "c3"));
    // This call passes no mask, so c0 counts again on layer 12. The point is 0.05 from its centre,
    // and about 0.4 from those of c2 and c3, whose radius is 0.2.
    EXPECT_THAT(names(Physics2D::OverlapPointAll({0.35f, 0})), ::testing::ElementsAre("c0"));
    EXPECT_EQ(Physics2D::OverlapPoint({2, 2}), nullptr);
    EXPECT_EQ(Physics2D::OverlapCircle({5, 5}, 0.01f)->name(), "far");
}

TEST_F(PhysicsTest, QueriesSeeTransformWritesBeforeTheNextStep) {
    GameObject* g = makeObject("box", {0, 0}, &kDynamic);
    addBox(g, {1, 1});
    g->transform()->setPosition({10, 0, 0});
    EXPECT_EQ(Physics2D::OverlapPoint({10, 0}), g->GetComponent<Collider2D>());
    EXPECT_EQ(Physics2D::OverlapPoint({0, 0}), nullptr);
    // A body-less collider's own static body follows its transform, and its parent's.
    GameObject* holder = GameObject::Create("holder");
    GameObject* wall = makeObject("wall", {0, 0}, nullptr, holder->transform());
    auto* wallBox = addBox(wall, {1, 1});
    // Only the parent moves; the wall's local position of (0, 0) takes its collider to (-4, 1).
    holder->transform()->setPosition({-4, 1, 0});
    EXPECT_EQ(Physics2D::OverlapPoint({-4, 1}), wallBox);
    // The static body behind a lone collider is not a Rigidbody2D component, so the collider
    // reports none.
    EXPECT_EQ(wallBox->attachedRigidbody(), nullptr);
}

}  // namespace
