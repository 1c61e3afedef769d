/*
 * Drives joints through falling bodies, run-time changes and the loss of a connected body. The
 * parameterised test hangs a dynamic body one unit to the right of a kinematic one, and each case
 * supplies how to add the joint and how to check it. A joint counts as built after a step, so each
 * test steps before it reads isBuilt. The other two tests change hinge fields between steps and
 * destroy the body that a joint hangs from.
 */
#include <cmath>

#include <gmock/gmock.h>

#include "PhysicsFixtures.h"
#include "engine/physics/Joint2D.h"

using namespace engine;
using namespace physicstest;

namespace {

struct JointCase {
    const char* name;
    std::function<Joint2D*(GameObject* body, Rigidbody2D* other)> add;
    /// Checks the joint's promise after the bodies fell and swung.
    std::function<void(GameObject* body, GameObject* other)> check;
};

struct Joints : PhysicsTest, ::testing::WithParamInterface<JointCase> {};

// The check runs twice: after 50 steps against a kinematic partner, and again once the partner has
// been dynamic for 10 steps and kinematic for 30. The joint must survive both switches with its
// geometry intact.
TEST_P(Joints, HoldThroughFallsAndBodyTypeSwitches) {
    // `other` hangs in the air (kinematic at first), `body` is joined to it one unit to the right.
    GameObject* other = makeObject("other", {0, 5}, &kKinematic);
    addBox(other, {0.5f, 0.5f});
    GameObject* body = makeObject("body", {1, 5}, &kDynamic);
    addBox(body, {0.5f, 0.5f});
    Joint2D* j = GetParam().add(body, other->GetComponent<Rigidbody2D>());
    step(1);
    ASSERT_TRUE(j->isBuilt());
    step(50);
    GetParam().check(body, other);
    auto* rb = other->GetComponent<Rigidbody2D>();
    rb->setBodyType(RigidbodyType2D::Dynamic);
    step(10);
    rb->setBodyType(RigidbodyType2D::Kinematic);
    // While dynamic, the partner picked up falling speed. A kinematic body keeps its velocity, so
    // without this it would drift on and not hang still.
    rb->setVelocity({});
    step(30);
    EXPECT_TRUE(j->isBuilt());
    GetParam().check(body, other);
}

Vec2 pos(GameObject* g) { return g->GetComponent<Rigidbody2D>()->position(); }

INSTANTIATE_TEST_SUITE_P(
    Kinds, Joints,
    ::testing::Values(
        JointCase{"Hinge",
                  [](GameObject* b, Rigidbody2D* o) {
                      // The anchor is local to the body: at (1, 5) with anchor (-1, 0), the pin
                      // lands on (0, 5).
                      auto* h = b->AddComponent<HingeJoint2D>();
                      h->connectedBody = o;
                      h->anchor = {-1, 0};  // pinned at the other body's centre
                      return h;
                  },
                  [](GameObject* b, GameObject* o) {
                      // The pin is where the other body is; the body swings on a circle of radius 1.
                      EXPECT_NEAR(Vec2::distance(pos(b), pos(o)), 1, 0.02f);
                  }},
        JointCase{"Distance",
                  [](GameObject* b, Rigidbody2D* o) {
                      // No distance is set here; the check expects 1, the spacing the bodies start
                      // with.
                      auto* d = b->AddComponent<DistanceJoint2D>();
                      d->connectedBody = o;
                      return d;
                  },
                  [](GameObject* b, GameObject* o) { EXPECT_NEAR(Vec2::distance(pos(b), pos(o)), 1, 0.02f); }},
        JointCase{"Fixed",
                  [](GameObject* b, Rigidbody2D* o) {
                      auto* f = b->AddComponent<FixedJoint2D>();
                      f->connectedBody = o;
                      return f;
                  },
                  [](GameObject* b, GameObject* o) {
                      // Distance alone would not do: a body that swung down to (0, -1) is also 1
                      // away. The offset itself has to stay near (1, 0).
                      Vec2 d = pos(b) - pos(o);
                      EXPECT_NEAR(d.x, 1, 0.05f);
                      EXPECT_NEAR(d.y, 0, 0.05f);
                  }},
        JointCase{"WheelWithStiffSuspension",
                  [](GameObject* b, Rigidbody2D* o) {
                      auto* w = b->AddComponent<WheelJoint2D>();
                      w->connectedBody = o;
                      w->suspension.frequency = 0;
                      return w;
                  },
                  [](GameObject* b, GameObject* o) { EXPECT_NEAR(Vec2::distance(pos(b), pos(o)), 1, 0.05f); }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PhysicsTest, HingeMotorAndLimitsChangeAtRunTime) {
    GameObject* wheel = makeObject("wheel", {0, 0}, &kDynamic);
    addCircle(wheel, 0.5f);
    auto* rb = wheel->GetComponent<Rigidbody2D>();
    // Drag would pull the wheel below the motor's speed, and the check allows only 1 degree per
    // second.
    rb->setAngularDrag(0);
    auto* h = wheel->AddComponent<HingeJoint2D>();  // pinned to the world at its centre
    h->useMotor = true;
    h->motor.motorSpeed = 180;
    step(20);
    EXPECT_NEAR(rb->angularVelocity(), 180, 1);
    EXPECT_NEAR(rb->position().y, 0, 1e-3);
    h->motor.motorSpeed = -90;
    step(5);
    EXPECT_NEAR(h->jointSpeed(), -90, 1);
    h->useMotor = false;
    h->useLimits = true;
    h->limits = {-10, 10};
    rb->setAngularVelocity(0);
    // At 180 degrees per second for 0.4 s the motor has turned the wheel far past 10 degrees, so
    // it is put back inside the limits first. Unlimited, 500 degrees per second would then give
    // 200 degrees in 20 steps.
    rb->setRotation(0);
    rb->setAngularVelocity(500);
    step(20);
    EXPECT_LE(h->jointAngle(), 11);
}

TEST_F(PhysicsTest, JointGoesWithItsConnectedBody) {
    GameObject* a = makeObject("a", {0, 0}, &kKinematic);
    GameObject* b = makeObject("b", {1, 0}, &kDynamic);
    auto* d = b->AddComponent<DistanceJoint2D>();
    d->connectedBody = a->GetComponent<Rigidbody2D>();
    step(1);
    ASSERT_TRUE(d->isBuilt());
    Destroy(a);
    // Destroy is deferred to the end of the first frame, so the second step is the one that runs
    // without the partner.
    step(2);
    EXPECT_FALSE(d->isBuilt());
    EXPECT_LT(b->transform()->position().y, -0.01f);  // free to fall
}

}  // namespace
