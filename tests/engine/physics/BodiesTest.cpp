/*
 * Checks how Rigidbody2D moves and keeps its properties, by building objects with the fixture's
 * helpers, advancing them with step(n) and reading the pose, velocity or mass back. A fixed step
 * lasts 0.02 s, which is where most of the expected numbers come from. Poses travel both ways: a
 * Transform written from outside moves the body before the next step, and the step writes the
 * result back to the Transform. Parents, scales and material changes are tested along that same
 * path.
 */
#include <cmath>

#include <gmock/gmock.h>

#include "PhysicsFixtures.h"
#include "engine/core/Log.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PhysicsMaterial2D.h"

using namespace engine;
using namespace physicstest;

namespace {

/// Moves its body by MovePosition each fixed step.
class Mover : public Behaviour {
    ENGINE_COMPONENT(Mover)
public:
    // Distance per fixed step, not per second.
    Vec2 step{0.05f, 0};
    Vec2 seenVelocity;
    void FixedUpdate() override {
        auto* rb = gameObject()->GetComponent<Rigidbody2D>();
        // Read before the next move is requested, so it holds the velocity left by the previous
        // step.
        seenVelocity = rb->velocity();
        rb->MovePosition(rb->position() + step);
    }
};
void Mover::describe(Schema& s) { s.field("step", &Mover::step); }
ENGINE_REGISTER(Mover)

TEST_F(PhysicsTest, MovePositionCarriesABodyRestingOnTheMovedOne) {
    GameObject* platform = makeObject("platform", {0, 0}, &kKinematic);
    addBox(platform, {6, 0.5f});
    // The box tops and bottoms meet when the rider's centre is at 0.5, so it first drops 0.25 and
    // needs the settling steps before its start position is taken.
    GameObject* rider = makeObject("rider", {0, 0.75f}, &kDynamic);
    addBox(rider, {0.5f, 0.5f});
    step(30);  // settle
    const float riderStart = rider->transform()->position().x;
    auto* mover = platform->AddComponent<Mover>();
    mover->step = {0.01f, 0};
    step(40);  // the first frame starts the mover after its fixed step
    const float moved = platform->transform()->position().x;
    // 40 steps less the one before the mover starts leave 39 moves of 0.01.
    EXPECT_NEAR(moved, 39 * 0.01f, 1e-4);
    // Friction does the carrying, so the rider may slip a little; 80 percent of the platform's way
    // is enough.
    EXPECT_GT(rider->transform()->position().x - riderStart, 0.8f * moved);
    // velocity() shows the motion of the last step while moves go on...
    EXPECT_NEAR(mover->seenVelocity.x, 0.01f / 0.02f, 1e-3);
    // ...and the previous velocity comes back when they stop.
    mover->setEnabled(false);
    step(2);
    EXPECT_NEAR(platform->GetComponent<Rigidbody2D>()->velocity().x, 0, 1e-6);
}

// One way to move a body from outside the simulation, with the world pose it must lead to.
struct Write {
    // Becomes part of the gtest name, so it must be unique and hold only letters, digits or
    // underscores.
    const char* name;
    std::function<void(GameObject* parent, GameObject* body)> act;
    Vec2 position;
    float degrees;
};

// Joins the physics fixture's helpers with one Write per test.
struct TransformWrite : PhysicsTest, ::testing::WithParamInterface<Write> {};

TEST_P(TransformWrite, MovesTheBodyBeforeTheNextStep) {
    GameObject* parent = GameObject::Create("parent");
    GameObject* g = makeObject("body", {1, 0}, &kDynamic, parent->transform());
    addBox(g, {1, 1});
    auto* rb = g->GetComponent<Rigidbody2D>();
    // Without this, gravity would move the body during the steps and blur the expected position.
    rb->setGravityScale(0);
    step(1);
    GetParam().act(parent, g);
    step(1);
    EXPECT_NEAR(rb->position().x, GetParam().position.x, 1e-4);
    EXPECT_NEAR(rb->position().y, GetParam().position.y, 1e-4);
    EXPECT_NEAR(rb->rotation(), GetParam().degrees, 1e-3);
    EXPECT_NEAR(g->transform()->position().x, GetParam().position.x, 1e-4);
}

// The body starts one unit to the right of a parent at the origin. Turning the parent by 90
// degrees therefore swings it from (1, 0) to (0, 1) and turns it by the same angle.
INSTANTIATE_TEST_SUITE_P(
    Writes, TransformWrite,
    ::testing::Values(
        Write{"OwnPosition", [](GameObject*, GameObject* b) { b->transform()->setPosition({3, 4, 0}); }, {3, 4}, 0},
        Write{"ParentPosition", [](GameObject* p, GameObject*) { p->transform()->setPosition({0, 2, 0}); }, {1, 2}, 0},
        Write{"ParentRotation", [](GameObject* p, GameObject*) { p->transform()->setEulerAngles({0, 0, 90}); }, {0, 1}, 90},
        Write{"Reparent",
              [](GameObject*, GameObject* b) {
                  GameObject* other = GameObject::Create("other");
                  other->transform()->setPosition({5, 0, 0});
                  // false keeps the local position, so the offset (1, 0) under a parent at (5, 0)
                  // puts the body at (6, 0).
                  b->transform()->SetParent(other->transform(), false);
              },
              {6, 0}, 0},
        Write{"Teleport", [](GameObject*, GameObject* b) { b->GetComponent<Rigidbody2D>()->setPosition({-2, 0}); }, {-2, 0}, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PhysicsTest, KinematicChildrenFollowAMovingParent) {
    // Parent moved by a script, and parent moved by its own (kinematic) velocity.
    GameObject* scripted = GameObject::Create("scripted");
    GameObject* a = makeObject("a", {1, 0}, &kKinematic, scripted->transform());
    addBox(a, {0.5f, 0.5f});
    GameObject* carrier = makeObject("carrier", {0, 5}, &kKinematic);
    carrier->GetComponent<Rigidbody2D>()->setVelocity({1, 0});
    // The position given is a world position: (1, 6) under a carrier at (0, 5) is a local (1, 1).
    GameObject* b = makeObject("b", {1, 6}, &kKinematic, carrier->transform());
    addBox(b, {0.5f, 0.5f});
    b->GetComponent<Rigidbody2D>()->setVelocity({0, 0.5f});
    for (int i = 0; i < 25; ++i) {
        scripted->transform()->Translate({0.1f, 0, 0});
        step(1);
    }
    // 25 moves of 0.1 add 2.5 to the start at 1.
    EXPECT_NEAR(a->GetComponent<Rigidbody2D>()->position().x, 3.5f, 1e-3);
    EXPECT_NEAR(b->GetComponent<Rigidbody2D>()->position().x, 1 + 0.5f, 1e-3);  // carried 25 steps of 0.02 s
    EXPECT_NEAR(b->GetComponent<Rigidbody2D>()->position().y, 6 + 0.25f, 1e-3);  // plus its own motion
    // The carrier's motion must not enter the local position as well, or the child would be
    // carried twice.
    EXPECT_NEAR(b->transform()->localPosition().x, 1, 1e-3);
}

TEST_F(PhysicsTest, BodiesWriteTheirPoseUnderMirroredParents) {
    GameObject* mirror = GameObject::Create("mirror");
    // Under this parent world x is 2 minus local x. The pose of the body has to go back through
    // that mirror, or the Transform would drift away from it.
    mirror->transform()->setLocalScale({-1, 1, 1});
    mirror->transform()->setPosition({2, 0, 0});
    GameObject* wheel = makeObject("wheel", {1, 3}, &kDynamic, mirror->transform());
    addCircle(wheel, 0.5f);
    step(10);
    Vec2 p = wheel->GetComponent<Rigidbody2D>()->position();
    EXPECT_NEAR(wheel->transform()->position().x, p.x, 1e-4);
    EXPECT_NEAR(wheel->transform()->position().y, p.y, 1e-4);
    EXPECT_NEAR(p.x, 1, 1e-4);
    EXPECT_LT(p.y, 3);
}

TEST_F(PhysicsTest, MassIsIndependentOfColliderSizeAndSurvivesResizing) {
    GameObject* small = makeObject("small", {0, 0}, &kDynamic);
    addCircle(small, 0.1f);
    GameObject* big = makeObject("big", {5, 0}, &kDynamic);
    auto* bigCircle = addCircle(big, 1.0f);
    for (GameObject* g : {small, big}) {
        auto* rb = g->GetComponent<Rigidbody2D>();
        rb->setGravityScale(0);
        rb->setMass(2);
        // An impulse of 4 on a mass of 2 adds a velocity of 2 at once, without a step. The radii
        // differ tenfold, and the result must not.
        rb->AddForce({4, 0}, ForceMode2D::Impulse);
        EXPECT_NEAR(rb->velocity().x, 2, 1e-5) << g->name();
    }
    // The second impulse adds another 2 and gives 4. A mass recomputed from the larger circle
    // would give less.
    bigCircle->setRadius(2.5f);
    auto* rb = big->GetComponent<Rigidbody2D>();
    rb->AddForce({4, 0}, ForceMode2D::Impulse);
    EXPECT_NEAR(rb->velocity().x, 4, 1e-5);
    EXPECT_FLOAT_EQ(rb->mass(), 2);
    // Switching to kinematic and back keeps it too (Box2D would take the shapes' mass).
    rb->setBodyType(RigidbodyType2D::Kinematic);
    rb->setBodyType(RigidbodyType2D::Dynamic);
    // Starting again from rest makes the expected velocity 2 and not a running sum.
    rb->setVelocity({});
    rb->AddForce({4, 0}, ForceMode2D::Impulse);
    EXPECT_NEAR(rb->velocity().x, 2, 1e-5);
}

TEST_F(PhysicsTest, ConstraintsFreezeAxesAndRotation) {
    GameObject* g = makeObject("g", {0, 0}, &kDynamic);
    addBox(g, {1, 1});
    auto* rb = g->GetComponent<Rigidbody2D>();
    // Freezing y cancels both gravity and the 3 in the velocity below, while x still covers 1 * 10
    // * 0.02 = 0.2. Freezing rotation cancels the angular velocity and the torque.
    rb->setConstraints(RigidbodyConstraints2D::FreezePositionY | RigidbodyConstraints2D::FreezeRotation);
    rb->setVelocity({1, 3});
    rb->setAngularVelocity(90);
    rb->AddTorque(50);
    step(10);
    EXPECT_NEAR(rb->position().y, 0, 1e-6);
    EXPECT_NEAR(rb->position().x, 0.2f, 1e-4);
    EXPECT_EQ(rb->rotation(), 0);
    EXPECT_EQ(rb->angularVelocity(), 0);
    rb->setConstraints(RigidbodyConstraints2D::None);
    rb->setAngularVelocity(90);
    // In 0.2 s the body falls about 0.22. The upward 3 set while y was frozen must be gone, since
    // it would lift the body by 0.6. The turn is about 18 degrees, well over the 10 asked for.
    step(10);
    EXPECT_LT(rb->position().y, -0.05f);  // falls again
    EXPECT_GT(rb->rotation(), 10);
}

TEST_F(PhysicsTest, GravityScaleAndWorldGravity) {
    GameObject* up = makeObject("up", {0, 0}, &kDynamic);
    up->GetComponent<Rigidbody2D>()->setGravityScale(-1);
    GameObject* down = makeObject("down", {5, 0}, &kDynamic);
    step(10);
    EXPECT_GT(up->transform()->position().y, 0);
    EXPECT_LT(down->transform()->position().y, 0);
    EXPECT_NEAR(Physics2D::gravity().y, -9.81f, 1e-4);
    // Zero gravity stops the acceleration and not the motion, so the velocity reached so far has
    // to stay.
    Physics2D::setGravity({0, 0});
    Vec2 v = down->GetComponent<Rigidbody2D>()->velocity();
    step(5);
    EXPECT_NEAR(down->GetComponent<Rigidbody2D>()->velocity().y, v.y, 1e-5);
}

TEST_F(PhysicsTest, MaterialChangeReachesContactsThatAlreadyTouch) {
    // The test keeps its own pointer to the material the ground uses, so it can change the
    // friction while the box is touching.
    auto grip = std::make_shared<PhysicsMaterial2D>(1.0f, 0.0f);
    GameObject* ground = makeObject("ground", {0, 0}, nullptr);
    addBox(ground, {100, 1})->setSharedMaterial(grip);
    GameObject* box = makeObject("box", {0, 0.75f}, &kDynamic);
    addBox(box, {0.5f, 0.5f});
    auto* rb = box->GetComponent<Rigidbody2D>();
    step(20);
    rb->setVelocity({5, 0});
    step(3);
    ASSERT_LT(rb->velocity().x, 4.9f);  // friction 1 against 0.4 slows it
    // Box2D stores the mixed friction in a contact when the contact is made, so a new value must
    // be pushed into the existing one. One step lets it take effect before v is read.
    grip->setFriction(0);
    step(1);
    float v = rb->velocity().x;
    step(10);
    EXPECT_NEAR(rb->velocity().x, v, 1e-3);
    EXPECT_GT(v, 0);
}

TEST_F(PhysicsTest, BadValuesAreLoggedAndReplaced) {
    GameObject* g = makeObject("g", {0, 0}, &kDynamic);
    auto* c = addCircle(g, 0.5f);
    auto* rb = g->GetComponent<Rigidbody2D>();
    LogCapture log;
    // Each of the three bad values logs one error. The mass ends up positive, and the radius
    // becomes 0, which leaves the circle without a shape.
    rb->setMass(-1);
    c->setRadius(NAN);
    rb->setVelocity({NAN, 0});
    EXPECT_EQ(log.errorCount(), 3);
    EXPECT_GT(rb->mass(), 0);
    EXPECT_EQ(c->radius(), 0);
    EXPECT_EQ(c->shapeCount(), 0);
    // The world must still step with a body whose one collider has no shape.
    step(2);
}

}  // namespace
