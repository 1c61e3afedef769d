/*
 * Checks which shapes a collider builds for the simulation and what they touch, as scale, parent
 * and layer change. shapeCount() tells how many pieces were built, Physics2D::OverlapPoint shows
 * where they lie, and falling boxes show whether two layers collide. The parameterised tests run
 * one body of code over tables of shapes and layer pairs, and the remaining tests change things
 * after the shapes or contacts already exist.
 */
#include <gmock/gmock.h>

#include "PhysicsFixtures.h"
#include "engine/core/ProjectSettings.h"
#include "engine/physics/Physics2D.h"

using namespace engine;
using namespace physicstest;

namespace {

struct ScaleCase {
    const char* name;
    // Adds the collider to the object and returns it, so one test can count shapes for different
    // collider types.
    std::function<Collider2D*(GameObject*)> add;
    int atZero;       // shapes at scale (0, 0)
    int atFlatY;      // shapes at scale (1, 0)
    int atOne;        // shapes at scale (1, 1)
};

struct ZeroScale : PhysicsTest, ::testing::WithParamInterface<ScaleCase> {};

TEST_P(ZeroScale, DegenerateShapesAreLeftOutAndComeBack) {
    const ScaleCase& c = GetParam();
    // Runs once without and once with a Rigidbody2D. The second object stands 5 units higher, away
    // from the first, so the point query at the end finds the right collider.
    for (bool withBody : {false, true}) {
        GameObject* g = makeObject(std::string(c.name) + (withBody ? "Body" : ""), {0, withBody ? 5.0f : 0.0f},
                                   withBody ? &kDynamic : nullptr);
        g->transform()->setLocalScale({0, 0, 1});
        Collider2D* col = c.add(g);
        step(2);
        EXPECT_EQ(col->shapeCount(), c.atZero) << withBody;
        g->transform()->setLocalScale({1, 0, 0});
        step(2);
        EXPECT_EQ(col->shapeCount(), c.atFlatY) << withBody;
        g->transform()->setLocalScale({1, 1, 1});
        step(1);
        EXPECT_EQ(col->shapeCount(), c.atOne) << withBody;
        // The point lies just below the centre, clear of the notch in the concave polygon. An edge
        // has no area, so a point query does not hit it. Comparing with a std::string compares the
        // text and not the pointers.
        EXPECT_EQ(Physics2D::OverlapPoint(g->transform()->position().xy() + Vec2{0.05f, -0.05f}) == col,
                  c.name != std::string("Edge"));
    }
}

// A box or polygon flattened on one axis has no area left and drops out. The circle keeps its
// shape as long as one axis remains, and the capsule shrinks from three shapes to one.
INSTANTIATE_TEST_SUITE_P(
    Shapes, ZeroScale,
    ::testing::Values(
        ScaleCase{"Box", [](GameObject* g) { return addBox(g, {1, 1}); }, 0, 0, 1},
        ScaleCase{"Circle", [](GameObject* g) { return addCircle(g, 0.5f); }, 0, 1, 1},
        ScaleCase{"Capsule", [](GameObject* g) { return g->AddComponent<CapsuleCollider2D>(); }, 0, 1, 3},
        ScaleCase{"Polygon",
                  [](GameObject* g) {
                      auto* p = g->AddComponent<PolygonCollider2D>();
                      // A Box2D polygon must be convex, so this outline is split into three
                      // pieces.
                      p->setPoints({{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {0, 0}, {-0.5f, 0.5f}});  // concave
                      return p;
                  },
                  0, 0, 3},
        ScaleCase{"Edge",
                  [](GameObject* g) {
                      auto* e = g->AddComponent<EdgeCollider2D>();
                      // Four points make three segments; the one of length 0.001 is left out,
                      // which gives two.
                      e->setPoints({{-1, 0}, {0, 0}, {0, 0.001f}, {1, 0}});  // a too-short segment in the middle
                      return e;
                  },
                  0, 2, 2}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PhysicsTest, MirroredAndScaledChildrenBakeIntoTheParentsBody) {
    GameObject* root = makeObject("root", {0, 0}, &kKinematic);
    GameObject* part = GameObject::Create("part", root->transform());
    part->transform()->setLocalPosition({2, 0, 0});
    part->transform()->setLocalScale({-2, 1, 1});
    auto* poly = part->AddComponent<PolygonCollider2D>();
    poly->setPoints({{0, 0}, {1, 0}, {0, 1}});  // mirrored and doubled: covers x in [0, 2] left of the part
    step(1);
    EXPECT_EQ(poly->attachedRigidbody(), root->GetComponent<Rigidbody2D>());
    EXPECT_EQ(Physics2D::OverlapPoint({0.5f, 0.1f}), poly);
    // This point would be inside if the mirroring were lost and the triangle lay to the right of
    // the part.
    EXPECT_EQ(Physics2D::OverlapPoint({2.5f, 0.1f}), nullptr);
    // The body turns and the part goes with it.
    root->GetComponent<Rigidbody2D>()->setAngularVelocity(90);
    // 50 steps of 0.02 s at 90 degrees per second make a quarter turn, which takes (0.5, 0.1) to
    // (-0.1, 0.5).
    step(50);
    EXPECT_EQ(Physics2D::OverlapPoint({-0.1f, 0.5f}), poly);
    // Moving the part within the body rebuilds it there.
    part->transform()->setLocalPosition({5, 0, 0});
    // No step comes between the move and the query, so the query has to see the new place by
    // itself. In the body's turned frame this point is (3.5, 0.1), inside a triangle that now
    // spans x from 3 to 5.
    EXPECT_EQ(Physics2D::OverlapPoint({-0.1f, 3.5f}), poly);
}

// A pair of layers and whether the matrix lets them collide.
struct LayerCase {
    const char* name;
    int faller, ground;
    bool collide;
};

struct Layers : PhysicsTest, ::testing::WithParamInterface<LayerCase> {};

// Box2D filters carry 16 category bits, fewer than the layers used here, so the layer matrix has
// to decide for the high ones.
TEST_P(Layers, TheMatrixDecidesAboveSixteenToo) {
    const LayerCase& c = GetParam();
    Project().SetLayersCollide(c.faller, c.ground, c.collide);
    GameObject* ground = makeObject("ground", {0, 0}, nullptr);
    ground->setLayer(c.ground);
    addBox(ground, {10, 1});
    GameObject* box = makeObject("box", {0, 1}, &kDynamic);
    box->setLayer(c.faller);
    addBox(box, {0.5f, 0.5f});
    step(50);
    // A box that lands rests at 0.75. One that passes through falls for a whole second and ends
    // far below 0.5, so that height tells the two apart.
    EXPECT_EQ(box->transform()->position().y > 0.5f, c.collide);
    EXPECT_EQ(count("CollisionEnter"), 0);  // no Reporter: nothing delivered anywhere
}

// A layer may also ignore itself, as the pair 17 and 17 shows.
INSTANTIATE_TEST_SUITE_P(Pairs, Layers,
                         ::testing::Values(LayerCase{"HighPairIgnored", 20, 25, false}, LayerCase{"HighPairCollides", 20, 21, true},
                                           LayerCase{"LowAndHighIgnored", 3, 30, false}, LayerCase{"SameHighLayer", 31, 31, true},
                                           LayerCase{"SameHighLayerIgnored", 17, 17, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PhysicsTest, LayerAndMatrixChangesRefilterExistingContacts) {
    GameObject* ground = makeObject("ground", {0, 0}, nullptr);
    ground->setLayer(18);
    addBox(ground, {10, 1});
    // The start height is exactly the resting height, so contact is there from the beginning.
    GameObject* box = makeObject("box", {0, 0.75f}, &kDynamic);
    box->setLayer(19);
    addBox(box, {0.5f, 0.5f});
    step(20);
    EXPECT_NEAR(box->transform()->position().y, 0.75f, 0.02f);
    // The box is already resting, so the change has to reach a contact that exists, not just new
    // ones.
    Physics2D::IgnoreLayerCollision(18, 19);
    step(20);
    EXPECT_LT(box->transform()->position().y, 0);
    // The first pair collides again, so the second fall can come only from the box's new layer.
    Physics2D::IgnoreLayerCollision(18, 19, false);
    box->setLayer(22);
    Project().SetLayersCollide(18, 22, false);
    box->transform()->setPosition({0, 0.75f, 0});
    // Moving the Transform does not stop the body, so the speed from the first fall is cleared as
    // well.
    box->GetComponent<Rigidbody2D>()->setVelocity({});
    step(20);
    EXPECT_LT(box->transform()->position().y, 0.5f);
}

}  // namespace
