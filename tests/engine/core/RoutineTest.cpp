/*
 * Tests coroutines, delayed calls, scene loading and background work by stepping an Engine by
 * hand, so that time moves only inside run(). Routines append to a log, often with the frame
 * number, and the tests compare that log after a known number of frames. Each test creates its
 * Engine before any object and works through static calls such as Time and Scenes().
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "CoreFixtures.h"
#include "TempAssets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include <thread>
#include "engine/core/Time.h"

using namespace engine;
using ::testing::ElementsAre;

namespace {
struct Host : Behaviour {
    const char* typeName() const override { return "Host"; }
    std::vector<std::string> log;
    int fixedSteps = 0;
    void FixedUpdate() override { ++fixedSteps; }

    Routine WaitSeconds(double s) {
        log.push_back("begin");
        co_await Seconds(s);
        log.push_back("after " + std::to_string(Time::frameCount()));
    }
    Routine Frames() {
        for (int i = 0; i < 3; ++i) {
            log.push_back("frame " + std::to_string(Time::frameCount()));
            co_await NextFrame();
        }
    }
    Routine Child() {
        log.push_back("child begin");
        co_await NextFrame();
        log.push_back("child end");
    }
    Routine Parent() {
        log.push_back("parent begin");
        co_await Child();
        log.push_back("parent end");
    }
    // Takes a pointer because the handle is assigned only when StartCoroutine returns, while the
    // body up to its first co_await has already run inside that call. The leading NextFrame puts
    // the read of *self into a later frame, when the handle is set.
    Routine StopsItself(RoutineHandle* self) {
        co_await NextFrame();
        StopCoroutine(*self);
        log.push_back("still runs to the next wait");
        co_await NextFrame();
        log.push_back("never");
    }
    // Logs the step counter rather than a fixed word: FixedUpdate raises it, so "step 1" proves
    // that the routine resumed after FixedUpdate of that same step and not before it, which would
    // give "step 0".
    Routine AfterStep() {
        co_await NextFixedStep();
        log.push_back("step " + std::to_string(fixedSteps));
    }
};
}  // namespace

TEST(Routines, FirstStepRunsAtOnceAndSecondsWaitOnScaledTime) {
    Engine e;
    auto* h = GameObject::Create("h")->AddComponent<Host>();
    h->StartCoroutine(h->WaitSeconds(0.5));
    EXPECT_THAT(h->log, ElementsAre("begin"));
    // 29 frames of 1/60 s make about 0.483 s, just short of the 0.5 s wait; the 30th frame reaches
    // it, hence "after 30" below.
    e.run(29, 1.0f / 60);
    EXPECT_EQ(h->log.size(), 1u);
    e.run(1, 1.0f / 60);
    EXPECT_THAT(h->log, ElementsAre("begin", "after 30"));
}

TEST(Routines, AZeroWaitStillYieldsOneFrame) {
    Engine e;
    auto* h = GameObject::Create("h")->AddComponent<Host>();
    // Moves the frame counter to 1 before the routine starts, so a resume in the following frame
    // logs "after 2" and can be told from one in the frame of the start.
    e.run(1);
    h->StartCoroutine(h->WaitSeconds(0));
    EXPECT_EQ(h->log.size(), 1u);
    e.run(1);
    EXPECT_THAT(h->log, ElementsAre("begin", "after 2"));
}

TEST(Routines, AtTimeScaleZeroScaledWaitsHoldAndFixedStepsStop) {
    Engine e;
    auto* h = GameObject::Create("h")->AddComponent<Host>();
    Time::setTimeScale(0);
    h->StartCoroutine(h->WaitSeconds(0.1));
    int realtime = 0;
    // The same delay is queued twice, once on unscaled and once on scaled time, so one stretch of
    // frames at scale zero shows that only the first kind goes on counting.
    DelayedCall(h, 0.1, [&] { ++realtime; }, /*unscaled*/ true);
    int scaled = 0;
    DelayedCall(h, 0.1, [&] { ++scaled; });
    e.run(60);
    EXPECT_EQ(h->log.size(), 1u);
    EXPECT_EQ(h->fixedSteps, 0);
    EXPECT_EQ(realtime, 1);
    EXPECT_EQ(scaled, 0);
    Time::setTimeScale(1);
    // The 60 held frames added nothing to the scaled waits. Both still need their full 0.1 s from
    // here and must finish within these seven frames.
    e.run(7);
    EXPECT_EQ(h->log.size(), 2u);
    EXPECT_EQ(scaled, 1);
    EXPECT_GT(h->fixedSteps, 0);
}

TEST(Routines, ZeroDelayCallsNeverRunInline) {
    Engine e;
    auto* h = GameObject::Create("h")->AddComponent<Host>();
    int calls = 0;
    DelayedCall(h, 0, [&] { ++calls; }, true);
    EXPECT_EQ(calls, 0);
    e.run(1);
    EXPECT_EQ(calls, 1);
}

TEST(Routines, NestedRoutinesStopOnDeactivationAndWithTheirOwner) {
    Engine e;
    GameObject* g = GameObject::Create("h");
    auto* h = g->AddComponent<Host>();
    h->StartCoroutine(h->Parent());
    // "parent begin" and "child begin" are logged inside StartCoroutine, since a nested routine
    // also starts at once. The child's NextFrame is the only wait in the chain, and the parent
    // goes on once the child has ended.
    e.run(2);
    EXPECT_THAT(h->log, ElementsAre("parent begin", "child begin", "child end", "parent end"));

    h->log.clear();
    RoutineHandle frames = h->StartCoroutine(h->Frames());
    EXPECT_TRUE(frames.running());
    // Switching off and on with no frame between shows that reactivation does not revive a stopped
    // routine. "frame 2" was logged at the start; a surviving routine would add "frame 3" and
    // "frame 4" during the next run.
    g->SetActive(false);
    g->SetActive(true);
    e.run(3);
    EXPECT_THAT(h->log, ElementsAre("frame 2")) << "deactivation stops the routine";
    EXPECT_FALSE(frames.running());

    int fired = 0;
    DelayedCall(h, 0.05, [&] { ++fired; });
    h->StartCoroutine(h->Frames());
    // The owner is destroyed before any frame runs, so neither the delayed call nor the routine
    // gets a chance to go on; ten frames are well past the 0.05 s delay.
    Destroy(g);
    e.run(10);
    EXPECT_EQ(fired, 0) << "a delayed call dies silently with its owner";
}

TEST(Routines, ARoutineThatStopsItselfRunsOnToItsNextWait) {
    Engine e;
    auto* h = GameObject::Create("h")->AddComponent<Host>();
    RoutineHandle handle;
    handle = h->StartCoroutine(h->StopsItself(&handle));
    e.run(5);
    EXPECT_THAT(h->log, ElementsAre("still runs to the next wait"));
}

TEST(Routines, NextFixedStepResumesAfterThePhysicsStep) {
    Engine e;
    auto* h = GameObject::Create("h")->AddComponent<Host>();
    e.run(1, 0.01f);  // no fixed step yet
    h->StartCoroutine(h->AfterStep());
    e.run(1, 0.01f);  // the accumulated 0.02 s makes one step
    EXPECT_THAT(h->log, ElementsAre("step 1"));
}

TEST(Scenes, AsyncLoadHoldsAtNinetyPercentUntilActivationIsAllowed) {
    // Declared before the Engine so that it is destroyed after it: the folder stays on disk for as
    // long as the Engine can read from it.
    coretest::TempAssets assets;
    assets.scene("Menu", R"({"objects": [{"name": "MenuRoot"}]})");
    Engine e({assets.dir(), ""});
    auto op = Scenes().LoadSceneAsync("Menu");
    // Must be set before the first run(); otherwise the load could activate the scene during the
    // 20 frames below and the 0.9 plateau would never be seen.
    op->allowSceneActivation = false;
    bool completed = false;
    op->completed.add([&] { completed = true; });
    e.run(20);
    EXPECT_FLOAT_EQ(op->progress(), 0.9f);
    EXPECT_FALSE(op->isDone());
    EXPECT_EQ(Scenes().activeSceneName(), "Untitled");
    op->allowSceneActivation = true;
    e.run(1);
    EXPECT_TRUE(op->isDone());
    EXPECT_TRUE(completed);
    EXPECT_FLOAT_EQ(op->progress(), 1.0f);
    EXPECT_EQ(Scenes().activeSceneName(), "Menu");
    EXPECT_NE(e.activeScene().FindRoot("MenuRoot"), nullptr);
}

TEST(Scenes, TheFrameRunsUpdateBeforeRoutinesBeforeLateUpdate) {
    struct Order : Behaviour {
        const char* typeName() const override { return "Order"; }
        std::vector<std::string> seen;
        void FixedUpdate() override { seen.push_back("fixed"); }
        void Update() override { seen.push_back("update"); }
        void LateUpdate() override { seen.push_back("late"); }
        Routine Tick() {
            for (;;) {
                co_await NextFrame();
                seen.push_back("routine");
            }
        }
    };
    Engine e;
    auto* o = GameObject::Create("o")->AddComponent<Order>();
    e.run(1, 0.02f);  // Start runs after this frame's fixed steps
    // Tick runs straight to its first co_await here and logs nothing yet, so the "routine" entry
    // comes from the measured frame. The clear() below drops what the warm-up frame logged.
    o->StartCoroutine(o->Tick());
    o->seen.clear();
    e.run(1, 0.02f);
    EXPECT_THAT(o->seen, ElementsAre("fixed", "update", "routine", "late"));
}

TEST(Scenes, TemplatesLoadInTheBackgroundAndMainThreadWorkRunsAtTheNextFrame) {
    coretest::TempAssets assets;
    assets.resource("Sound/Manager", R"({"name": "Manager", "components": [{"type": "Recorder", "label": "m"}]})");
    Engine e({assets.dir(), ""});
    auto request = Resources::LoadAsync("Sound/Manager");
    EXPECT_FALSE(request->isDone());
    int posted = 0;
    // Joining at once makes the next check meaningful: the post has certainly happened by then, so
    // a count of 0 means the work is waiting for the frame and not that the thread was slow.
    std::thread([&] { e.postToMainThread([&] { ++posted; }); }).join();
    EXPECT_EQ(posted, 0);
    e.run(1);
    EXPECT_EQ(posted, 1);
    ASSERT_TRUE(request->isDone());
    ASSERT_NE(request->asset(), nullptr);
    EXPECT_EQ(request->asset()->name(), "Manager");
    EXPECT_EQ(request->asset(), Resources::Load("Sound/Manager")) << "loaded once, then cached";
}
