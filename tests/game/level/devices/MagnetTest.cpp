// Magnets: the one that catches a body and pins it, and the one that pulls listed bodies.
#include "MagnetFixtures.h"
#include "engine/core/Log.h"
#include "game/level/devices/ExternalControlledMagnet.h"
#include "game/level/devices/MagnetListPhysObjects.h"

using namespace magnettest;
using PellixScripts::ExternalControlledMagnet;
using PellixScripts::MagnetListPhysObjects;

namespace {

// Puts the magnet at the origin and its point at (0, 2), with a sensor that reports just what a
// test sends. No collider decides what is inside, so a body's position and its reported state are
// independent.
struct MagnetTest : MagnetTestBase {
    ExternalControlledMagnet* magnet = nullptr;
    ScriptedDetector* sensor = nullptr;

    void SetUp() override {
        engine::GameObject* root = point("magnet", {0, 0});
        engine::GameObject* zone = engine::GameObject::Create("sensor", root->transform());
        sensor = zone->AddComponent<ScriptedDetector>();
        // Added after the sensor child, because the magnet searches for its detector while being
        // added and logs an error if it finds none.
        magnet = root->AddComponent<ExternalControlledMagnet>();
        magnet->magnetPoint.reset(point("magnetPoint", {0, 2}));
        hook(magnet->onLockTarget, "lock");
    }
    Pushable* pushable(const std::string& name, engine::Vec2 at, float gravityScale = 0) {
        return body(name, at, gravityScale)->AddComponent<Pushable>();
    }
    // The target repeats the magnet point's position from SetUp, so the two must change together.
    static float distanceToPoint(Pushable* p) { return engine::Vec2::distance(pos2(p->gameObject()), {0, 2}); }
};

// Checks the shape of the approach and the moment of the lock. From 3 units away the distances run
// 3, 2.5, 2.083 and so on, each five sixths of the one before.
TEST_F(MagnetTest, EachFrameCoversASixthOfTheWayAtSixtyFramesThenPins) {
    // Leaves the frame update as the one source of motion, so the ratio between frames is not
    // mixed with the work of physics steps.
    magnet->fixedUpdate = false;
    Pushable* box = pushable("box", {3, 2});
    sensor->Report(box, true);
    EXPECT_EQ(magnet->lockedObject.get(), box->gameObject());

    std::vector<float> distances{distanceToPoint(box)};
    // The cap keeps a magnet that never locks from hanging the test. About 24 frames are enough,
    // since 3 times (5/6)^23 is 0.045, already within the 0.05 lock distance.
    for (int i = 0; i < 60 && !magnet->lockTarget; ++i) {
        engine.run(1, 1.0f / 60.0f);
        distances.push_back(distanceToPoint(box));
    }
    ASSERT_TRUE(magnet->lockTarget);
    // Every frame before the lock keeps five sixths of the remaining way.
    for (size_t i = 1; i + 1 < distances.size(); ++i)
        EXPECT_NEAR(distances[i] / distances[i - 1], 5.0f / 6.0f, 1e-3f) << "frame " << i;
    // A body still outside 0.05 after one frame ends the next one at 0.0417 or more. A smaller
    // value just before the pin would mean that the lock came a frame late: here 0.045 may be
    // followed by the pin, but not by 0.038.
    EXPECT_GE(distances[distances.size() - 2], 0.05f * 5.0f / 6.0f);
    EXPECT_FLOAT_EQ(distances.back(), 0);  // pinned on the frame the body came within 0.05
    // Thirty more frames while pinned show that the lock event is raised once and not on each
    // frame.
    engine.run(30, 1.0f / 60.0f);
    EXPECT_EQ(count("lock"), 1);
    EXPECT_FLOAT_EQ(distanceToPoint(box), 0);
}

// Leaves both update modes at their defaults with gravity on. The velocity is checked as well as
// the place, because a body that gathers falling speed while being put back each step could still
// pass the distance check.
TEST_F(MagnetTest, HoldsABodyAgainstGravityInFramesAndSteps) {
    Pushable* box = pushable("box", {-2, 0}, 1);
    sensor->Report(box, true);
    step(60);
    EXPECT_TRUE(magnet->lockTarget);
    EXPECT_NEAR(distanceToPoint(box), 0, 1e-4f);
    EXPECT_NEAR(rbOf(box->gameObject())->velocity().length(), 0, 1e-4f);
    sensor->Report(box, false);  // leaving the sensor does not let go
    step(10);
    EXPECT_NEAR(distanceToPoint(box), 0, 1e-4f);
}

// The lock state belongs to the magnet and not to the body. A new body reported while lockTarget
// is true takes over the pinned state, so it skips the approach and raises no second lock event.
TEST_F(MagnetTest, ASecondBodyIsPinnedAtOnceAndTheFirstLetGo) {
    Pushable* first = pushable("first", {2, 2});
    sensor->Report(first, true);
    step(60);
    ASSERT_TRUE(magnet->lockTarget);

    Pushable* second = pushable("second", {-3, 0});
    sensor->Report(second, true);
    step();
    EXPECT_NEAR(distanceToPoint(second), 0, 1e-4f);
    EXPECT_EQ(count("lock"), 1);
    EXPECT_EQ(magnet->lockedObject.get(), second->gameObject());

    // The first body gets a speed of its own to show that it is free. Five steps at 1 unit per
    // second carry it 0.1 from x = 0, past the 0.05 checked below, and the unchanged call count
    // shows that the magnet no longer drives it.
    rbOf(first->gameObject())->setVelocity({1, 0});
    const int calls = first->setVelocityCalls;
    step(5);
    EXPECT_EQ(first->setVelocityCalls, calls);
    EXPECT_GT(pos2(first->gameObject()).x, 0.05f);
}

// Turning off clears the lock and the held body, and turning on does not bring them back. The
// magnet acts on entry reports, so a body that is already inside waits for a new one.
TEST_F(MagnetTest, OffLetsGoAndCatchesNothingUntilANewEntryAfterOn) {
    Pushable* box = pushable("box", {1, 2});
    sensor->Report(box, true);
    step(60);
    magnet->TurnOff();
    EXPECT_FALSE(magnet->lockTarget);
    EXPECT_FALSE(magnet->lockedObject);
    sensor->Report(box, true);  // ignored while off
    EXPECT_FALSE(magnet->externalSetVelocity);

    magnet->TurnOn();
    // Moves the body 1 unit away from the point. If the magnet still held it, five steps would
    // shift it visibly.
    rbOf(box->gameObject())->setPosition({1, 2});
    step(5);
    EXPECT_NEAR(pos2(box->gameObject()).x, 1, 1e-4f);  // still inside, not caught
    // TurnOff cleared lockTarget, so this catch starts with a gradual approach, unlike the second
    // body above that met a magnet still locked.
    sensor->Report(box, true);
    step(3);
    EXPECT_LT(pos2(box->gameObject()).x, 0.9f);
    EXPECT_FALSE(magnet->lockTarget);  // approaching again, not pinned at once
}

TEST_F(MagnetTest, IgnoresLeaveReportsAndObjectsWithoutAVelocity) {
    auto* stranger = body("stranger", {1, 1})->AddComponent<Bystander>();
    Pushable* box = pushable("box", {1, 2});
    sensor->Report(box, false);
    sensor->Report(stranger, true);
    EXPECT_FALSE(magnet->externalSetVelocity);
    sensor->Report(box, true);
    // The bystander can be reported but has no SetVelocity interface. Its entry must not push out
    // the body already held.
    sensor->Report(stranger, true);
    EXPECT_EQ(magnet->lockedObject.get(), box->gameObject());
}

// Calls the handler directly, because a leave report from the sensor does not release a held body.
// The flag means entered: true leaves the hold alone, false clears both the interface and the
// object.
TEST_F(MagnetTest, ExitHandlerForgetsTheBodyWhenCalled) {
    Pushable* box = pushable("box", {1, 2});
    sensor->Report(box, true);
    magnet->OnExternalExit(box, true);
    EXPECT_TRUE(magnet->externalSetVelocity);
    magnet->OnExternalExit(box, false);
    EXPECT_FALSE(magnet->externalSetVelocity);
    EXPECT_FALSE(magnet->lockedObject);
}

// Destroys the body in the middle of the approach, after two steps. The magnet must go on running
// and end up with an empty reference instead of a stale one.
TEST_F(MagnetTest, DestroyedBodyIsDroppedQuietly) {
    Pushable* box = pushable("box", {1, 2});
    sensor->Report(box, true);
    step(2);
    engine::Destroy(box->gameObject());
    step(3);
    EXPECT_FALSE(magnet->externalSetVelocity);
}

// Uses no fixture, since the shared SetUp would add a sensor. The log capture must exist before
// the magnet, whose missing sensor is logged while it is added; the missing point is checked after
// some frames.
TEST(MagnetWithoutSensor, LogsAndCatchesNothing) {
    engine::Engine engine;
    engine::LogCapture log;
    auto* magnet = engine::GameObject::Create("magnet")->AddComponent<ExternalControlledMagnet>();
    EXPECT_TRUE(log.containsError("no body sensor"));
    EXPECT_FALSE(magnet->externalControlledDetector);
    engine.run(3, 0.02f);
    EXPECT_TRUE(log.containsError("no magnet point"));
}

// ---- the magnet that pulls a list -----------------------------------------------------------

struct MagnetListTest : MagnetTestBase {
    MagnetListPhysObjects* magnet = nullptr;
    engine::GameObject* a = nullptr;
    engine::GameObject* b = nullptr;

    // The zone reaches 1 unit to each side of the origin and the bodies wait at -5 and 5, well
    // outside it. Both list entries keep their default scale and active state until a test changes
    // them.
    void SetUp() override {
        engine::GameObject* zone = point("magnetZone", {0, 0});
        auto* box = zone->AddComponent<engine::BoxCollider2D>();
        box->setSize({2, 2});
        box->setIsTrigger(true);
        magnet = zone->AddComponent<MagnetListPhysObjects>();
        magnet->magnetPoint.reset(point("magnetPoint", {0, 0}));
        a = body("a", {-5, 0});
        b = body("b", {5, 0});
        magnet->magnetObjects.resize(2);
        magnet->magnetObjects[0].rb.reset(rbOf(a));
        magnet->magnetObjects[1].rb.reset(rbOf(b));
    }
    /// One step from rest at `pa` and `pb`; the velocities it gave.
    std::pair<engine::Vec2, engine::Vec2> pullFrom(engine::Vec2 pa, engine::Vec2 pb) {
        rbOf(a)->setPosition(pa);
        rbOf(b)->setPosition(pb);
        // Lets the trigger notice the new positions. The velocities are cleared after it, so what
        // is returned comes from the next step alone.
        step();  // zone reports
        rbOf(a)->setVelocity({});
        rbOf(b)->setVelocity({});
        step();
        return {rbOf(a)->velocity(), rbOf(b)->velocity()};
    }
};

TEST_F(MagnetListTest, PullsEveryActiveEntryTowardsThePointWithItsScales) {
    struct Case {
        float forceScale, entryScale;
        bool active;
    };
    // The two scales multiply, so {2, 0.5} must give the same 0.02 as {1, 1}. In the last case the
    // first entry is inactive and gets 0, while the second still gets 5 * 0.02 = 0.1.
    const Case cases[] = {{1, 1, true}, {2, 1, true}, {1, 3, true}, {2, 0.5f, true}, {5, 1, false}};
    for (const Case& c : cases) {
        magnet->forceScale = c.forceScale;
        magnet->magnetObjects[0].forceScale = c.entryScale;
        magnet->magnetObjects[0].active = c.active;
        auto [va, vb] = pullFrom({-3, 4}, {5, 0});
        // Force over one step of 0.02 s on a mass of 1, along the unit direction (0.6, -0.8).
        const float dv = c.active ? c.forceScale * c.entryScale * 0.02f : 0;
        EXPECT_NEAR(va.x, 0.6f * dv, 1e-4f) << c.forceScale << " " << c.entryScale;
        EXPECT_NEAR(va.y, -0.8f * dv, 1e-4f);
        EXPECT_NEAR(vb.x, -c.forceScale * 0.02f, 1e-4f);
    }
    magnet->TurnOff();
    auto [va, vb] = pullFrom({-3, 4}, {5, 0});
    // Lengths are not negative, so a sum of zero means that neither body was pulled.
    EXPECT_FLOAT_EQ(va.length() + vb.length(), 0);
}

TEST_F(MagnetListTest, WithTheZoneEachBodyIsPulledOnlyWhileInside) {
    magnet->useTriggerZone = true;
    struct Case {
        engine::Vec2 pa, pb;
        bool pullA, pullB;
    };
    // The rows run in order on the same bodies, so each one also tests a change: first enters,
    // second enters, first leaves, second leaves. Reordering them would change what is covered.
    const Case cases[] = {
        {{-5, 0}, {5, 0}, false, false},
        {{-0.5f, 0}, {5, 0}, true, false},
        {{-0.5f, 0}, {0.5f, 0}, true, true},
        {{-5, 0}, {0.5f, 0}, false, true},
        {{-5, 0}, {5, 0}, false, false},
    };
    for (const Case& c : cases) {
        auto [va, vb] = pullFrom(c.pa, c.pb);
        // The first body stands left of the point and the second right of it, so a pull shows as
        // positive x for one and negative x for the other.
        EXPECT_EQ(va.x > 1e-4f, c.pullA) << c.pa.x << " " << c.pb.x;
        EXPECT_EQ(vb.x < -1e-4f, c.pullB) << c.pa.x << " " << c.pb.x;
    }
}

TEST_F(MagnetListTest, EntrySwitchedOffInsideIsNotPulledAfterLeavingAndComingBackOn) {
    magnet->useTriggerZone = true;
    pullFrom({-0.5f, 0}, {5, 0});
    magnet->TurnOffMagnetObject(0);
    // The body leaves while its entry is off. The leave must still be recorded, or the entry would
    // count as inside when switched on again and be pulled from -5.
    pullFrom({-5, 0}, {5, 0});
    magnet->TurnOnMagnetObject(0);
    auto [va, vb] = pullFrom({-5, 0}, {5, 0});
    EXPECT_FLOAT_EQ(va.x, 0);
}

TEST_F(MagnetListTest, EntryOperationsByIndex) {
    engine::LogCapture log;
    magnet->TurnOffMagnetObject(1);
    EXPECT_TRUE(magnet->magnetObjects[0].active);
    EXPECT_FALSE(magnet->magnetObjects[1].active);
    magnet->SwitchActiveMagnetObject(1);
    magnet->SwitchActiveMagnetObject(0);
    EXPECT_TRUE(magnet->magnetObjects[1].active);
    EXPECT_FALSE(magnet->magnetObjects[0].active);
    magnet->TurnOnMagnetObject(0);
    EXPECT_TRUE(magnet->magnetObjects[0].active);
    EXPECT_EQ(log.errorCount(), 0);

    // With two entries, -1 and 2 lie just outside the valid range. Three calls for each of three
    // bad indexes make nine errors, and the entries stay as they were.
    for (int bad : {-1, 2, 100}) {
        magnet->TurnOffMagnetObject(bad);
        magnet->SwitchActiveMagnetObject(bad);
        magnet->TurnOnMagnetObject(bad);
    }
    EXPECT_EQ(log.errorCount(), 9);
    EXPECT_TRUE(magnet->magnetObjects[0].active && magnet->magnetObjects[1].active);
}

TEST_F(MagnetListTest, DestroyedBodyInTheListIsSkipped) {
    step();  // started
    // Entry 0 now refers to a dead body, and the loop must pass over it and still pull entry 1.
    // The fixture's pointer to the first body is dangling from here on and must not be used.
    engine.DestroyImmediate(a);
    auto* bRb = rbOf(b);
    bRb->setVelocity({});
    step();
    EXPECT_LT(bRb->velocity().x, 0);
}

}  // namespace
