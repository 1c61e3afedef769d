/*
 * Checks the chainable handle that plays one animation on a skeleton's track 0 and reports its
 * completion and named events. Each SetOnComplete or SetOnEvent call adds a subscription to the
 * skeleton's own signals, and a subscription is dropped once it has fired. Several tests therefore
 * count the subscriptions left on the skeleton besides the callbacks, since a leftover would fire
 * for later animations. Timing follows the fixture's frames, with "short" ending after 4.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "RigFixtures.h"
#include "engine/core/Log.h"
#include "game/level/RigAnimation.h"

using namespace rigtest;
using ::testing::ElementsAre;

namespace {

using RigAnimationTest = RigTest;

// "long" is put on the track first, so that an empty name afterwards shows the constructor cleared
// it. The given animation starts with Play.
TEST_F(RigAnimationTest, TheConstructorClearsTrackZeroWithoutPlaying) {
    skeleton->state().SetAnimation(0, "long", true);
    RigAnimation handle(skeleton, "short", false);
    EXPECT_EQ(Track0(), "");
    handle.Play();
    EXPECT_EQ(Track0(), "short");
    EXPECT_EQ(handle.animationName(), "short");
}

// `calls` is the number of completion callbacks expected after `frames` frames. With track1 set, a
// second animation runs beside the handle's own.
struct CompletionCase {
    const char* name;
    const char* track0;  // played through the handle
    bool loop;
    const char* track1;  // played beside it on track 1, or null
    int frames;
    int calls;
};

TEST_F(RigAnimationTest, CompletionFiresOnceAtTheFirstCompletionOfAnyTrack) {
    const CompletionCase cases[] = {
        {"once, before its end", "short", false, nullptr, 3, 0},
        {"once, at its end", "short", false, nullptr, 4, 1},
        {"looping: the end of the first cycle, then never again", "idle", true, nullptr, 8 * 3, 1},
        {"another track finishes first", "long", false, "short", 4, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Takes the old skeleton's subscriptions away with it, so the new row counts from zero.
        // The fixture's pointer is then replaced, because Track0 reads through it.
        engine.DestroyImmediate(skeleton->gameObject());  // with the last case's handle
        skeleton = MakeSkeleton(c.name);
        int calls = 0;
        RigAnimation handle;
        handle.Play(skeleton, c.track0, c.loop).SetOnComplete([&] { ++calls; });
        if (c.track1) skeleton->state().SetAnimation(1, c.track1, false);
        Frames(c.frames);
        EXPECT_EQ(calls, c.calls);
        EXPECT_EQ(Track0(), c.track0);  // the other track's end did not touch track 0
    }
}

TEST_F(RigAnimationTest, ASecondCompletionKeepsOnlyTheNewestCallbackWhichRunsOncePerSubscription) {
    std::vector<std::string> calls;
    RigAnimation handle;
    handle.Play(skeleton, "short", false).SetOnComplete([&] { calls.push_back("first"); });
    handle.SetOnComplete([&] { calls.push_back("second"); });
    Frames(8);
    // Two calls made two subscriptions, but the handle keeps one callback and the later call
    // overwrote it. Both subscriptions run the newest one, so "second" appears twice and "first"
    // not at all.
    EXPECT_THAT(calls, ElementsAre("second", "second"));
    EXPECT_EQ(skeleton->state().Complete.count(), 0u);  // both subscriptions went
}

TEST_F(RigAnimationTest, AHandleMadeInsideACompletionWaitsForTheNextOne) {
    std::vector<std::string> calls;
    RigAnimation first;
    first.Play(skeleton, "short", false).SetOnComplete([&] {
        calls.push_back("first");
        // The handle is a temporary that is gone right after this statement, yet its callback
        // still runs four frames later. The new subscription is made while the completion signal
        // is being raised and must not be called in that same round.
        RigAnimation().Play(skeleton, "short", false).SetOnComplete([&] { calls.push_back("second"); });
    });
    Frames(4);
    EXPECT_THAT(calls, ElementsAre("first"));
    Frames(4);
    EXPECT_THAT(calls, ElementsAre("first", "second"));
}

TEST_F(RigAnimationTest, ATurnedOffHandleStaysSilent) {
    int completions = 0;
    std::vector<std::string> events;
    RigAnimation handle;
    handle.Play(skeleton, "short", true)
        .SetOnComplete([&] { ++completions; })
        .SetOnEvent("hit", [&] { events.push_back("hit"); });
    // Copies share their state: turning the copy off also silences the original, as the turnedOff
    // check on `handle` shows.
    RigAnimation copy = handle;
    copy.SetTurnedOff();
    Frames(8);
    EXPECT_EQ(completions, 0);
    EXPECT_TRUE(events.empty());
    EXPECT_TRUE(handle.turnedOff());
    // The event listener stays armed, the completion subscription ended at the first completion.
    EXPECT_EQ(skeleton->state().Event.count(), 1u);
    EXPECT_EQ(skeleton->state().Complete.count(), 0u);
}

TEST_F(RigAnimationTest, AnEventListenerFiresOnceOnItsExactName) {
    std::vector<std::string> events;
    RigAnimation handle;
    handle.Play(skeleton, "short", true)
        .SetOnEvent("hit", [&] { events.push_back("hit"); })
        .SetOnEvent("Hit", [&] { events.push_back("Hit"); })
        .SetOnEvent("miss", [&] { events.push_back("miss"); });
    Frames(4 * 3);  // three cycles, each with "hit" then "miss"
    // Despite three cycles "hit" and "miss" come once each. Names are compared with case, so "Hit"
    // never matches and its subscription stays.
    EXPECT_THAT(events, ElementsAre("hit", "miss"));
    EXPECT_EQ(skeleton->state().Event.count(), 1u);  // only the one for "Hit" is left
}

TEST_F(RigAnimationTest, AHandleWhoseSkeletonIsGoneDoesNothing) {
    int calls = 0;
    RigAnimation handle(skeleton, "short", false);
    engine::Destroy(skeleton->gameObject());
    Frames(1);
    engine::LogCapture log;
    // Play logs an error naming the animation, and the chain still returns a usable handle, so
    // callers need no check between the calls.
    handle.Play().SetOnComplete([&] { ++calls; }).SetOnEvent("hit", [&] { ++calls; });
    Frames(8);
    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(log.containsError("short"));
}

}  // namespace
