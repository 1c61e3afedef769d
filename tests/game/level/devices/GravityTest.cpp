// The gravity switch and the bodies that follow it through the level hub.
#include <cmath>

#include "MagnetFixtures.h"
#include "engine/core/Log.h"
#include "game/level/devices/GravityButton.h"
#include "game/level/devices/GravityObject.h"

using namespace magnettest;
using PellixScripts::GravityButton;
using PellixScripts::GravityObject;

namespace {

// Checks a gravity switch from both ends: bodies that follow the hub after Configurate, and the
// button that raises the hub when it is released. Hooked events append their name to the shared
// journal, so comparing the journal checks both which events were raised and in what order. A body
// hears nothing until Configurate has given it the hub, so tests build it, set its options and
// then configure it. The button fixture adds its own hub listener, which places the hub's raise
// among the other entries.
struct GravityTest : MagnetTestBase {
    GravityHub hub;

    // Returns a body that is wired but not yet configured. Its starting scale of 0.5 is neither
    // the 1 nor the -1 that switching sets, so a test can tell an untouched body from a switched
    // one.
    GravityObject* gravityBody(const std::string& name, engine::Vec2 velocity = {}) {
        engine::GameObject* g = body(name, {0, 0}, 0.5f);
        rbOf(g)->setVelocity(velocity);
        auto* o = g->AddComponent<GravityObject>();
        o->rb.reset(rbOf(g));
        hook(o->onAntigravity, name + ".anti");
        hook(o->onNormalGravity, name + ".normal");
        hook(o->onGgravityChanged, name + ".changed");
        return o;
    }
};

TEST_F(GravityTest, FollowsTheHubFromTheConfigurePassOnly) {
    GravityObject* box = gravityBody("box");
    hub.gravity(true);  // not configured yet
    EXPECT_TRUE(journal.empty());
    EXPECT_FLOAT_EQ(box->rb->gravityScale(), 0.5f);

    box->Configurate(&hub);
    box->Configurate(&hub);  // a second pass must not double the subscription
    // Configurate itself sets the scale to 1, and does so without raising an event: the journal at
    // the end begins with box.anti.
    EXPECT_FLOAT_EQ(box->rb->gravityScale(), 1);

    hub.gravity(true);
    EXPECT_FLOAT_EQ(box->rb->gravityScale(), -1);
    EXPECT_EQ(box->gravityMode, GravityObject::GravityMode::antigravity);
    hub.gravity(false);
    EXPECT_FLOAT_EQ(box->rb->gravityScale(), 1);
    EXPECT_EQ(box->gravityMode, GravityObject::GravityMode::normalGravity);
    // Each switch writes two entries, the event for the new mode and then the general one. A
    // doubled subscription would give eight entries here instead of four.
    EXPECT_EQ(journal, (std::vector<std::string>{"box.anti", "box.changed", "box.normal", "box.changed"}));
}

TEST_F(GravityTest, BackToNormalKicksOnlyABodyAtRestDownwards) {
    struct Case {
        float vy;
        float expectedVy;
    };
    // The kick subtracts 1 from vy when its size is below 0.01: 0.009 becomes -0.991 and -0.009
    // becomes -1.009, while exactly 0.01 stays as it is. Bodies already moving up or down keep
    // their speed.
    const Case cases[] = {{0, -1}, {0.009f, 0.009f - 1}, {-0.009f, -0.009f - 1}, {-3, -3}, {2, 2}, {0.01f, 0.01f}};
    for (const Case& c : cases) {
        GravityObject* box = gravityBody("box", {0.5f, c.vy});
        box->Configurate(&hub);
        // No antigravity came before this call, so the kick depends on the body's speed and not on
        // a change of mode.
        box->ChangeGravity(false);
        EXPECT_NEAR(box->rb->velocity().y, c.expectedVy, 1e-5f) << "vy " << c.vy;
        EXPECT_FLOAT_EQ(box->rb->velocity().x, 0.5f);
        engine.DestroyImmediate(box->gameObject());
    }
}

TEST_F(GravityTest, RestingBoxFallsAtOnceWhenGravityComesBack) {
    GravityObject* box = gravityBody("box");
    box->Configurate(&hub);
    box->ChangeGravity(true);
    // Puts the body at rest whatever the switch above did to it, because only a resting body gets
    // the kick.
    box->rb->setVelocity({0, 0});
    const float y0 = pos2(box->gameObject()).y;
    box->ChangeGravity(false);
    step();
    // The kick alone would give exactly -1. A lower value shows that gravity also acted within
    // this same step.
    EXPECT_LT(box->rb->velocity().y, -1);
    EXPECT_LT(pos2(box->gameObject()).y, y0 - 0.019f);  // more than the kick's own 1 unit/s over one step
}

TEST_F(GravityTest, AntigravityStopsSidewaysMotionOnlyWhenAsked) {
    for (bool stopX : {false, true}) {
        GravityObject* box = gravityBody("box", {2, -1});
        box->setXToZeroOnAntigravity = stopX;
        box->Configurate(&hub);
        hub.gravity(true);
        EXPECT_FLOAT_EQ(box->rb->velocity().x, stopX ? 0 : 2);
        // The vertical speed stays at -1 with either setting: the switch turns the scale round and
        // leaves it to the physics to slow the fall.
        EXPECT_FLOAT_EQ(box->rb->velocity().y, -1);
        engine.DestroyImmediate(box->gameObject());
    }
}

TEST_F(GravityTest, LockedObjectKeepsItsScaleThroughAnySwitches) {
    GravityObject* box = gravityBody("box");
    GravityObject* free = gravityBody("free");
    box->Configurate(&hub);
    free->Configurate(&hub);
    box->LockGravity(true);
    // The lock holds off the hub's switches, but a scale set directly still goes through.
    box->SetGravityScale(0.25f);
    // The list repeats true, so the free body gets a switch to the mode it already has. It still
    // reports five changes for five calls.
    for (bool anti : {true, false, true, true, false}) hub.gravity(anti);
    EXPECT_FLOAT_EQ(box->rb->gravityScale(), 0.25f);
    EXPECT_EQ(count("box.changed"), 0);
    EXPECT_EQ(count("free.changed"), 5);

    // Unlocking needs no second Configurate: the next hub call reaches the box again.
    box->LockGravity(false);
    hub.gravity(true);
    EXPECT_FLOAT_EQ(box->rb->gravityScale(), -1);
}

TEST_F(GravityTest, ObjectWithoutBodyStillReportsAndADestroyedOneIsSkipped) {
    engine::LogCapture log;
    // This object never gets a rigid body, and Configurate logs that as an error but subscribes it
    // all the same.
    auto* bare = engine::GameObject::Create("bare")->AddComponent<GravityObject>();
    bare->Configurate(&hub);
    EXPECT_TRUE(log.containsError("no body"));
    GravityObject* gone = gravityBody("gone");
    gone->Configurate(&hub);
    // Destroyed while still subscribed, so the two hub calls below must pass over it without
    // raising its events.
    engine.DestroyImmediate(gone->gameObject());

    hook(bare->onGgravityChanged, "bare.changed");
    hub.gravity(true);
    hub.gravity(false);
    EXPECT_EQ(count("bare.changed"), 2);
    EXPECT_EQ(count("gone.changed"), 0);
}

// ---- the button ----------------------------------------------------------------------------

struct GravityButtonTest : GravityTest {
    GravityButton* button = nullptr;
    engine::GameObject* face = nullptr;
    engine::GameObject* arrow = nullptr;
    engine::GameObject* darker = nullptr;
    // The argument of each hub raise in order, true for antigravity.
    std::vector<bool> hubCalls;

    void SetUp() override {
        engine::GameObject* root = engine::GameObject::Create("gravityButton");
        face = engine::GameObject::Create("goldenBlocks", root->transform());
        arrow = engine::GameObject::Create("arrow", root->transform());
        darker = engine::GameObject::Create("darker", root->transform());
        // The overlay starts hidden, so finding it active later proves that Push showed it.
        darker->SetActive(false);
        button = root->AddComponent<GravityButton>();
        button->goldenBlocks.reset(face);
        button->arrowIcon.reset(arrow);
        button->darker.reset(darker);
        button->Configurate(&hub);
        // Added before a test configures any body, which is why "hub" stands ahead of the bodies'
        // entries in the journal.
        hub.gravity.add([this](bool anti) {
            hubCalls.push_back(anti);
            journal.push_back("hub");
        });
        hook(button->onAntigravity, "anti");
        hook(button->onNormalGravity, "normal");
        hook(button->onGgravityChanged, "changed");
    }
    float faceScale() const { return face->transform()->localScale().x; }
    // Brings the angle into 0 to 360, so that a half turn read as -180 and one read as 180 both
    // give 180.
    float arrowZ() const {
        float z = arrow->transform()->localEulerAngles().z;
        return std::fmod(z + 360.0f, 360.0f);
    }
};

TEST_F(GravityButtonTest, HeldPressThenReleaseSwitchesOnceAndTurnsTheArrow) {
    button->Push();
    EXPECT_TRUE(button->pushed);
    EXPECT_TRUE(darker->activeSelf());
    seconds(0.4f);  // past the press lock, still held
    EXPECT_NEAR(faceScale(), 0.9f, 1e-4f);
    EXPECT_FALSE(button->locked);
    // A press alone switches nothing, however long it is held. The hub is raised on release.
    EXPECT_TRUE(hubCalls.empty());

    button->Release();
    EXPECT_FALSE(darker->activeSelf());
    EXPECT_TRUE(button->antigravityOn);
    EXPECT_EQ(journal, (std::vector<std::string>{"hub", "anti", "changed"}));
    // The switch takes a lock of its own, which has ended after the 0.4 s below.
    EXPECT_TRUE(button->locked);
    seconds(0.4f);
    EXPECT_NEAR(faceScale(), 1, 1e-4f);
    EXPECT_NEAR(arrowZ(), 180, 0.01f);
    EXPECT_FALSE(button->locked);

    button->Push();
    seconds(0.4f);
    button->Release();
    seconds(0.4f);
    EXPECT_EQ(hubCalls, (std::vector<bool>{true, false}));
    EXPECT_EQ(count("normal"), 1);
    EXPECT_NEAR(arrowZ(), 0, 0.01f);
}

TEST_F(GravityButtonTest, QuickTapFlipsOnceWhenThePressLockEnds) {
    button->Push();
    seconds(0.12f);
    EXPECT_NEAR(faceScale(), 0.9f, 1e-4f);
    // Released at 0.12 s, inside the lock: pushed drops at once, but the switch is kept for later.
    button->Release();
    EXPECT_FALSE(button->pushed);
    EXPECT_TRUE(hubCalls.empty());  // the release waits for the lock

    seconds(0.2f);  // the lock of 0.3 s from the press has ended
    EXPECT_EQ(hubCalls, std::vector<bool>{true});
    // Long enough to show that the delayed release is used once and does not switch again when the
    // next lock ends.
    seconds(0.5f);
    EXPECT_NEAR(faceScale(), 1, 1e-4f);
    EXPECT_EQ(hubCalls, std::vector<bool>{true});
    EXPECT_FALSE(button->locked);
}

TEST_F(GravityButtonTest, TapsDuringTheLockOnlyMoveTheOverlay) {
    button->Push();
    seconds(0.4f);
    button->Release();  // switches and locks
    seconds(0.1f);
    // This lock comes from a switch and not from a press, so the tap is dropped instead of being
    // kept as in a quick tap.
    button->Push();
    EXPECT_TRUE(darker->activeSelf());
    button->Release();
    EXPECT_FALSE(darker->activeSelf());
    seconds(0.6f);
    EXPECT_EQ(hubCalls, std::vector<bool>{true});
    EXPECT_NEAR(faceScale(), 1, 1e-4f);
}

TEST_F(GravityButtonTest, SwitchWithoutAnimationMovesEveryGravityObjectBeforeTheButtonEvents) {
    GravityObject* box = gravityBody("box");
    box->Configurate(&hub);
    // Starts at 0, a value no switch sets, so the check below fails if the listener never runs.
    float scaleSeen = 0;
    button->onAntigravity.AddListener([&] { scaleSeen = box->rb->gravityScale(); });

    button->SwitchAntigravity();
    EXPECT_FLOAT_EQ(scaleSeen, -1);
    EXPECT_FALSE(button->locked);
    EXPECT_EQ(journal, (std::vector<std::string>{"hub", "box.anti", "box.changed", "anti", "changed"}));
    button->SwitchAntigravity();  // no lock: a second switch at once goes through
    seconds(0.4f);
    EXPECT_FLOAT_EQ(box->rb->gravityScale(), 1);
    EXPECT_NEAR(faceScale(), 1, 1e-4f);
    EXPECT_NEAR(arrowZ(), 0, 0.01f);  // the first turn was finished before the second began
}

TEST_F(GravityButtonTest, WithoutAHubItStillRaisesItsOwnEvents) {
    engine::LogCapture log;
    button->levelController.reset();
    // The missing hub is logged, and the button's own two events still follow in their usual
    // order.
    button->SwitchAntigravity();
    EXPECT_TRUE(hubCalls.empty());
    EXPECT_EQ(journal, (std::vector<std::string>{"anti", "changed"}));
    EXPECT_TRUE(log.contains("no level hub"));
}

TEST_F(GravityButtonTest, DestroyedDuringTheLockEndsQuietly) {
    button->Push();
    button->Release();
    // The release above is still waiting for the lock. Its switch must not reach the hub once the
    // object is gone, and 0.5 s runs well past the 0.3 s lock.
    engine::Destroy(button->gameObject());
    seconds(0.5f);
    EXPECT_TRUE(hubCalls.empty());
}

}  // namespace
