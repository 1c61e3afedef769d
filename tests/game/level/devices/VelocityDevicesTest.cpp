// The velocity zones and setters, the platform carrier zone and the pushable item.
#include <gmock/gmock.h>

#include "SensorFixtures.h"
#include "game/level/devices/PhysicsObjectVelocityAdder.h"
#include "game/level/devices/PhysicsObjectVelocityLimitter.h"
#include "game/level/devices/PhysicsObjectVelocitySetter.h"
#include "game/level/devices/PhysicsObjectVelocitySetter2.h"
#include "game/level/devices/PhysicsObjectVelocitySetter3.h"
#include "game/level/devices/PlatformVelocityControl.h"

using namespace engine;
using namespace sensortest;
using PellixScripts::ItemPhysicsObject;
using PellixScripts::ItemSpring;
using PellixScripts::PhysicsObjectVelocityAdder;
using PellixScripts::PhysicsObjectVelocityLimitter;
using PellixScripts::PhysicsObjectVelocitySetter;
using PellixScripts::PhysicsObjectVelocitySetter2;
using PellixScripts::PhysicsObjectVelocitySetter3;
using PellixScripts::PlatformVelocityControl;

namespace {

// Builds one entry of a device's special list, by default applied on both axes. g may be null,
// which makes an entry without a body; the spin is left at its default unless the caller sets it.
ItemSpring::SpecialObjects special(GameObject* g, Vec2 v, bool applyX = true, bool applyY = true) {
    ItemSpring::SpecialObjects e;
    e.externalSetVelocityObject.reset(g);
    e.velocity = v;
    e.applyX = applyX;
    e.applyY = applyY;
    e.active = true;
    return e;
}

/// Brings a fresh item into the device's zone at `at` moving at `v`; the detection comes in the step.
struct VelocityZone : SensorTest {
    // Counts the items made so far and gives each its own name and waiting place: x 30, 33, 36 and
    // so on, clear of the device and of each other.
    int made = 0;
    GameObject* enterWith(Vec2 at, Vec2 v) {
        GameObject* g = item("box" + std::to_string(made), {30.f + 3.f * float(made), 0});
        ++made;
        // The item spends one step outside, so the move that follows is a real entry into the
        // zone.
        step();
        place(g, at);
        // Set right before the detection step, so the device finds the item moving at exactly v.
        rbOf(g)->setVelocity(v);
        step();
        return g;
    }
};

// ---- setter ------------------------------------------------------------------------------------

struct Setter : VelocityZone {
    PhysicsObjectVelocitySetter* setter = nullptr;
    void SetUp() override {
        setter = deviceObject("setter")->AddComponent<PhysicsObjectVelocitySetter>();
        // Both components differ from the speeds the tests bring in, so a replaced one can be told
        // from one left alone.
        setter->setVelocity = {4, 9};
    }
};

// The items come in at (1, 3), and a component whose flag is off keeps that speed.
TEST_F(Setter, OnlyTheAppliedComponentsAreReplaced) {
    struct Case {
        bool applyX, applyY;
        Vec2 expected;
    };
    for (const Case& c : {Case{true, true, {4, 9}}, Case{true, false, {4, 3}}, Case{false, true, {1, 9}}}) {
        SCOPED_TRACE(testing::Message() << c.applyX << c.applyY);
        setter->applyX = c.applyX;
        setter->applyY = c.applyY;
        GameObject* g = enterWith(kInside, {1, 3});
        EXPECT_EQ(rbOf(g)->velocity(), c.expected);
        // The item of this round goes away, so the next round has the zone to itself.
        Destroy(g);
    }
}

// An object to the left is sent right with +4, one to the right is sent left with -4. At exactly 0
// a special entry counts as left and an ordinary object as right, which also has to be more than
// 0.02 to the left before the sign changes. The y speed is not mirrored.
TEST_F(Setter, RelativePositionMirrorsTheSpeedBySideWithADeadZoneForOrdinaryObjects) {
    setter->useRelativePositionX = true;
    struct Case {
        float objectX;  // the device stands at 0
        bool specialEntry;
        float expectedX;
    };
    const Case cases[] = {
        {0, true, 4},       {0, false, -4},      // right under the device
        {-0.01f, false, -4}, {-0.5f, false, 4},  // the ordinary case needs more than 0.02 to the left
        {-0.5f, true, 4},   {0.5f, true, -4},   {0.5f, false, -4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.objectX << (c.specialEntry ? " special" : " ordinary"));
        GameObject* g = item("box" + std::to_string(made), {30.f + 3.f * float(made), 0});
        ++made;
        // The special entry has to name the very item that comes in, and it must be listed before
        // the detection step. The item is therefore made here and not by enterWith.
        setter->specialObjects.clear();
        if (c.specialEntry) setter->specialObjects.push_back(special(g, {4, 9}));
        step();
        place(g, {c.objectX, 0});
        step();
        EXPECT_FLOAT_EQ(rbOf(g)->velocity().x, c.expectedX);
        EXPECT_FLOAT_EQ(rbOf(g)->velocity().y, 9);
        Destroy(g);
    }
}

// A match in the special list replaces the device's own settings completely: velocity, axis flags
// and spin. With x flagged and y not, (1, 3) becomes (-2, 3), and the spin is 120, not the
// device's 50.
TEST_F(Setter, ASpecialEntryUsesItsOwnFlagsAndSpin) {
    GameObject* g = item("box", {30, 0});
    rbOf(g)->setAngularVelocity(10);
    setter->setAngularVelocity = 50;
    ItemSpring::SpecialObjects e = special(g, {-2, 7}, true, false);
    e.angularVelocity = 120;
    setter->specialObjects = {e};
    step();
    place(g, kInside);
    rbOf(g)->setVelocity({1, 3});
    step();
    EXPECT_EQ(rbOf(g)->velocity(), (Vec2{-2, 3}));
    EXPECT_FLOAT_EQ(rbOf(g)->angularVelocity(), 120);
}

// The lock stops the reaction to a detection, not the sensing: the item is still known to the
// device, so a direct SetVelocity reaches it.
TEST_F(Setter, LockedIgnoresDetectionsButNotADirectCall) {
    setter->locked = true;
    GameObject* g = enterWith(kInside, {1, 3});
    EXPECT_EQ(rbOf(g)->velocity(), (Vec2{1, 3}));
    setter->SetVelocity();
    EXPECT_EQ(rbOf(g)->velocity(), (Vec2{4, 9}));
    EXPECT_EQ(setter->setVelocity, (Vec2{4, 9}));
}

// The error is logged as soon as the component is added, without a step. The call afterwards has
// to return quietly with nothing to act on.
TEST_F(Setter, WithoutASensorItLogsAndDoesNothing) {
    auto* lone = GameObject::Create("lone")->AddComponent<PhysicsObjectVelocitySetter>();
    EXPECT_TRUE(logs.containsError("no sensor"));
    lone->SetVelocity();
}

// ---- adder -------------------------------------------------------------------------------------

TEST_F(VelocityZone, AdderPushesWithAnImpulseOrAForceOverTheNextStep) {
    // Adding differs from setting in that the item's own speed is kept: 1 + 2 gives 3.
    auto* adder = deviceObject("adder")->AddComponent<PhysicsObjectVelocityAdder>();
    adder->addVelocity = {2, 0};
    adder->forceMode = ForceMode2D::Impulse;
    GameObject* a = enterWith(kInside, {1, 0});
    EXPECT_EQ(rbOf(a)->velocity(), (Vec2{3, 0}));  // mass 1: the impulse is the velocity change

    GameObject* b = item("b", {30, 5});
    // The entry's own velocity takes the place of addVelocity, so b gets -1 on y and nothing on x.
    adder->specialObjects = {special(b, {0, -1})};
    step();
    place(b, {0, 0.5f});
    step();
    EXPECT_EQ(rbOf(b)->velocity(), (Vec2{0, -1}));

    adder->forceMode = ForceMode2D::Force;
    adder->specialObjects.clear();
    Destroy(a);
    Destroy(b);
    GameObject* c = enterWith(kInside, {0, 0});
    // The force is given at detection but takes effect with the next step: 2 * 0.02 s at mass 1
    // gives 0.04.
    EXPECT_EQ(rbOf(c)->velocity(), (Vec2{0, 0}));
    step();
    EXPECT_NEAR(rbOf(c)->velocity().x, 2 * 0.02f, 1e-5);
}

// ---- limiter -----------------------------------------------------------------------------------

TEST_F(VelocityZone, LimiterClampsTheSizeOfTheFlaggedComponents) {
    // The limit applies to the size of a component, and the sign of the motion is kept: -5 with a
    // limit of 3 becomes -3. A speed already below the limit is not raised, and an axis without
    // its flag passes untouched.
    auto* limiter = deviceObject("limiter")->AddComponent<PhysicsObjectVelocityLimitter>();
    struct Case {
        Vec2 limit;
        bool x, y;
        Vec2 v, expected;
    };
    const Case cases[] = {
        {{3, 0}, true, false, {-5, 8}, {-3, 8}},
        {{3, 0}, true, false, {2, 8}, {2, 8}},
        {{3, 2}, true, true, {5, -4}, {3, -2}},
        {{3, 2}, false, false, {5, -4}, {5, -4}},
        {{-3, 0}, true, false, {5, 1}, {3, 1}},  // a limit written negative still only slows
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.v.x << "," << c.v.y);
        limiter->velocityLimit = c.limit;
        limiter->applyX = c.x;
        limiter->applyY = c.y;
        GameObject* g = enterWith(kInside, c.v);
        EXPECT_EQ(rbOf(g)->velocity(), c.expected);
        Destroy(g);
    }
}

// The entry limits y alone, so 8 becomes 2 while x keeps -5, although the device's own settings
// would have cut both to 1. The log line gives the velocity after the cut and the object's name.
TEST_F(VelocityZone, LimiterTakesASpecialEntrysLimitAndFlagsAndLogsWhenAsked) {
    auto* limiter = deviceObject("limiter")->AddComponent<PhysicsObjectVelocityLimitter>();
    limiter->velocityLimit = {1, 1};
    limiter->applyX = limiter->applyY = true;
    limiter->log = true;
    GameObject* g = item("crate", {30, 0});
    limiter->specialObjects = {special(g, {0, 2}, false, true)};
    step();
    place(g, kInside);
    rbOf(g)->setVelocity({-5, 8});
    step();
    EXPECT_EQ(rbOf(g)->velocity(), (Vec2{-5, 2}));
    EXPECT_TRUE(logs.contains("(-5, 2) crate"));
}

// ---- list and per-step setters -----------------------------------------------------------------

TEST_F(VelocityZone, Setter2WakesEveryListedBodyAndSkipsAnEntryWithoutOne) {
    // This setter stands on an object without a zone and works straight through its list when
    // called.
    auto* s2 = GameObject::Create("setter2")->AddComponent<PhysicsObjectVelocitySetter2>();
    GameObject* a = item("a", {10, 0});
    GameObject* b = item("b", {20, 0});
    // A kinematic body shows whether the call wakes it: it must stay kinematic while the setter is
    // off and be dynamic afterwards.
    rbOf(a)->setIsKinematic(true);
    rbOf(b)->setVelocity({1, 1});
    rbOf(b)->setAngularVelocity(15);
    ItemSpring::SpecialObjects ea = special(a, {3, 4});
    ea.active = false;  // not consulted
    ea.angularVelocity = 60;
    ItemSpring::SpecialObjects none;
    // The entry without a body comes first, so the test also shows that the entries after it are
    // still served. Its index, counted from 0, appears in the error.
    s2->specialObjects = {special(nullptr, {9, 9}), ea, special(b, {5, 6}, false, true)};

    s2->TurnOff();
    s2->SetVelocity();
    EXPECT_TRUE(rbOf(a)->isKinematic());

    s2->TurnOn();
    s2->SetVelocity();
    EXPECT_FALSE(rbOf(a)->isKinematic());
    EXPECT_EQ(rbOf(a)->velocity(), (Vec2{3, 4}));
    EXPECT_FLOAT_EQ(rbOf(a)->angularVelocity(), 60);
    EXPECT_EQ(rbOf(b)->velocity(), (Vec2{1, 6}));
    // The entry for b asks for no spin, so the body keeps the 15 it had.
    EXPECT_FLOAT_EQ(rbOf(b)->angularVelocity(), 15);
    EXPECT_TRUE(logs.containsError("entry 0 has no body"));
}

// The velocity is written again in each step while the component is enabled, so x holds at 2. The
// 50 on y has no effect because applyY is not set here.
TEST_F(VelocityZone, Setter3HoldsTheVelocityEachStepOnlyWhileOn) {
    GameObject* g = item("cart", {10, 0});
    rbOf(g)->setGravityScale(1);
    auto* s3 = GameObject::Create("setter3")->AddComponent<PhysicsObjectVelocitySetter3>();
    s3->mainPhysObject.reset(g->GetComponent<ItemPhysicsObject>());
    s3->velocity = {2, 50};
    s3->applyX = true;
    step(5);
    EXPECT_FLOAT_EQ(rbOf(g)->velocity().x, 2);
    EXPECT_LT(rbOf(g)->velocity().y, -0.5f);  // gravity still acts on y

    s3->TurnOff();
    EXPECT_FALSE(s3->enabled());
    // Stopping the item by hand shows that nothing writes the speed any more: it stays at 0 until
    // TurnOn, and one step is then enough to bring the 2 back.
    rbOf(g)->setVelocity({0, 0});
    step(3);
    EXPECT_FLOAT_EQ(rbOf(g)->velocity().x, 0);
    s3->TurnOn();
    step();
    EXPECT_FLOAT_EQ(rbOf(g)->velocity().x, 2);
}

// ---- platform carrier zone ---------------------------------------------------------------------

TEST_F(VelocityZone, PlatformCarriesItsRidersOnlyWhenItMovesFastEnough) {
    for (float speed : {0.05f, 2.f}) {
        SCOPED_TRACE(speed);
        GameObject* platform = GameObject::Create("platform");
        // The platforms of both rounds stay in the scene, so they are set 20 apart and one round's
        // riders do not meet the other's zone.
        platform->transform()->setPosition({float(made) * 20.f, 0, 0});
        auto* rb = platform->AddComponent<Rigidbody2D>();
        rb->setIsKinematic(true);
        GameObject* zone = zoneObject("platform/zone");
        // With false the zone keeps its local position, so it moves to where the platform stands.
        zone->transform()->SetParent(platform->transform(), false);
        auto* carrier = zone->AddComponent<PlatformVelocityControl>();
        carrier->rb.reset(rb);
        GameObject* rider = body("rider", {float(made) * 20.f, 0.5f}, false);
        GameObject* gone = body("gone", {float(made) * 20.f, -0.5f}, false);
        ++made;
        step();
        ASSERT_EQ(carrier->objList.size(), 2u);
        rb->setVelocity({speed, 0});
        // Destroyed while it is on the list: the carrier must drop it and go on carrying the other
        // rider.
        Destroy(gone);
        step(3);
        // The 0.1 here just tells the two rounds apart. The test itself places the carrier's own
        // threshold no closer than between 0.05 and 2.
        const Vec2 expected = speed < 0.1f ? Vec2{0, 0} : Vec2{speed, 0};
        EXPECT_EQ(rbOf(rider)->velocity(), expected);
        EXPECT_EQ(carrier->objList.size(), 1u);
    }
}

// ---- pushable item -----------------------------------------------------------------------------

TEST_F(VelocityZone, ItemSetsSpinOnlyWhenAskedAndSwitchesItsBodyAndFirstCollider) {
    GameObject* g = item("box", {10, 0});
    auto* it = g->GetComponent<ItemPhysicsObject>();
    rbOf(g)->setAngularVelocity(45);
    // A spin of 0 means "leave it alone", so the 45 survives. This call therefore cannot be used
    // to stop a turning item.
    it->SetVelocity({1, 2}, 0);
    EXPECT_EQ(rbOf(g)->velocity(), (Vec2{1, 2}));
    EXPECT_FLOAT_EQ(rbOf(g)->angularVelocity(), 45);
    it->SetVelocity({0, 0}, -90);
    EXPECT_FLOAT_EQ(rbOf(g)->angularVelocity(), -90);

    it->TurnKinematic(true);
    EXPECT_EQ(rbOf(g)->bodyType(), RigidbodyType2D::Kinematic);
    it->SetStatic();
    EXPECT_EQ(rbOf(g)->bodyType(), RigidbodyType2D::Static);
    it->SetDynamic();
    EXPECT_EQ(rbOf(g)->bodyType(), RigidbodyType2D::Dynamic);

    auto* first = g->GetComponent<Collider2D>();
    auto* second = g->AddComponent<BoxCollider2D>();
    // Both calls act on the first collider found: TurnCollider sets it, SwitchCollider flips it.
    // The second one stays enabled throughout, so an item with several colliders is not fully
    // switched off this way.
    it->TurnCollider(false);
    EXPECT_FALSE(first->enabled());
    it->SwitchCollider();
    EXPECT_TRUE(first->enabled());
    EXPECT_TRUE(second->enabled());
    EXPECT_FALSE(it->isPellix());
}

// An item without a rigid body reports it and then lets the calls pass without effect, so a caller
// need not test for the body first. GetRigidbody2D returns null in that case, and code using its
// result has to check.
TEST_F(VelocityZone, AnItemWithoutABodyLogsOnceAndIgnoresPushes) {
    auto* it = GameObject::Create("ghost")->AddComponent<ItemPhysicsObject>();
    step();
    EXPECT_TRUE(logs.containsError("no rigid body"));
    it->SetVelocity({1, 1}, 5);
    it->TurnKinematic(true);
    it->SetStatic();
    EXPECT_EQ(it->GetRigidbody2D(), nullptr);
}

}  // namespace
