/*
 * Checks when playback on animation tracks reports start, event, completion and end, and what pose
 * it leaves on a skeleton. The fixture turns the four reports into strings in one list, so a test
 * can compare their order as well as their number. Update moves the clocks and raises the reports;
 * it is given no skeleton, so a pose is read back after a separate Apply. Setting an animation
 * reports too, so tests clear the list before the step they examine.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/AnimationState.h"
#include "engine/anim/Skeleton.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"

using namespace engine;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

// The sample skeleton: "idle" lasts 1 s with "blink" at 0.5; "wave" lasts 0.5 s with "wave" at
// 0.25 and "blink" (int 2) at 0.5. Steps are binary fractions so that key times are hit exactly.
class AnimationStateTest : public ::testing::Test {
protected:
    // The recording handlers are registered before any that a test adds, so the list already holds
    // a report when a test's own handler acts on it.
    void SetUp() override {
        data = SkeletonData::Load("sample");
        ASSERT_TRUE(data);
        state = std::make_unique<AnimationState>(data);
        state->Start.add([this](const TrackEntryPtr& e) { reports.push_back("start " + e->animationName()); });
        state->Event.add([this](const TrackEntryPtr& e, const SkeletonEvent& ev) {
            reports.push_back("event " + ev.name + " " + e->animationName());
        });
        state->Complete.add([this](const TrackEntryPtr& e) { reports.push_back("complete " + e->animationName()); });
        state->End.add([this](const TrackEntryPtr& e) { reports.push_back("end " + e->animationName()); });
    }
    void step(int frames, float dt) {
        for (int i = 0; i < frames; ++i) state->Update(dt);
    }
    int count(const std::string& report) const { return int(std::count(reports.begin(), reports.end(), report)); }

    // Declared first, so it is constructed before the data and the state and destroyed after them.
    Engine engine;
    SkeletonDataPtr data;
    std::unique_ptr<AnimationState> state;
    std::vector<std::string> reports;
};

struct CompletionCase {
    const char* name;
    bool loop;
    float dt;
    int frames;
    int completions;
};

// Idle lasts 1 s, so a loop completes once per whole second: 24 steps of 0.125 s make 3.0 s and
// three completions, 23 make 2.875 s and two. Without looping the count stops at one, even after
// 40 steps or 5 s.
TEST_F(AnimationStateTest, CompletesOncePerLoopCycle) {
    const CompletionCase cases[] = {
        {"looped, small steps", true, 0.125f, 24, 3},       // ends of cycles at 1, 2 and 3 s
        {"looped, stopping short of an end", true, 0.125f, 23, 2},
        {"looped, one large step over three ends", true, 3.5f, 1, 3},
        {"once, played long after its end", false, 0.125f, 40, 1},
        {"once, not yet at its end", false, 0.125f, 7, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        reports.clear();
        auto entry = state->SetAnimation(0, "idle", c.loop);
        ASSERT_TRUE(entry);
        step(c.frames, c.dt);
        EXPECT_EQ(count("complete idle"), c.completions);
        EXPECT_EQ(entry->completions(), c.completions);
    }
}

// Wave's blink key lies exactly on the end of the cycle and belongs to the cycle that is ending:
// it is reported in frame 4 just ahead of the completion, and not again at the start of the next
// cycle.
TEST_F(AnimationStateTest, EventsFireAtTheirTimesAndBeforeTheCompletionOfTheirCycle) {
    state->SetAnimation(0, "wave", true);
    std::vector<std::string> byFrame;
    for (int frame = 1; frame <= 8; ++frame) {
        reports.clear();
        state->Update(0.125f);
        for (auto& r : reports) byFrame.push_back(std::to_string(frame) + ": " + r);
    }
    EXPECT_THAT(byFrame, ElementsAre("2: event wave wave", "4: event blink wave", "4: complete wave",
                                     "6: event wave wave", "8: event blink wave", "8: complete wave"));
}

// One update of 1 s spans two 0.5 s cycles, whose reports must come cycle by cycle, not all events
// first and then both completions.
TEST_F(AnimationStateTest, OneLargeStepReportsEachCycleInOrder) {
    state->SetAnimation(0, "wave", true);
    reports.clear();
    state->Update(1.0f);
    EXPECT_THAT(reports, ElementsAre("event wave wave", "event blink wave", "complete wave", "event wave wave",
                                     "event blink wave", "complete wave"));
}

TEST_F(AnimationStateTest, EventValuesComeFromTheKeyOrTheDeclaration) {
    std::vector<SkeletonEvent> seen;
    state->Event.add([&](const TrackEntryPtr&, const SkeletonEvent& e) { seen.push_back(e); });
    state->SetAnimation(0, "wave", false);
    step(4, 0.125f);
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].name, "wave");
    EXPECT_EQ(seen[0].stringValue, "hello");
    EXPECT_FLOAT_EQ(seen[0].time, 0.25f);
    EXPECT_EQ(seen[1].name, "blink");
    EXPECT_EQ(seen[1].intValue, 2);  // the key's value over the declared 1
}

TEST_F(AnimationStateTest, AnEmptyAnimationEndsTheEntryAndReturnsToTheSetupPose) {
    Skeleton skeleton(data);
    Bone* arm = skeleton.FindBone("arm");
    state->SetAnimation(0, "wave", true);
    state->Update(0.125f);
    state->Apply(skeleton);
    EXPECT_FLOAT_EQ(arm->rotation, -120 + 40);  // halfway to the 80 degree key at 0.25 s
    reports.clear();
    // Without a mix time the old entry is dropped inside this call, so its end is reported before
    // the start of the empty one.
    auto empty = state->SetEmptyAnimation(0);
    ASSERT_TRUE(empty);
    EXPECT_TRUE(empty->isEmpty());
    EXPECT_THAT(reports, ElementsAre("end wave", "start <empty>"));
    reports.clear();
    step(16, 0.125f);
    // The skeleton holds wave's -80 degrees until Apply writes again; with nothing keyed, the arm
    // goes back to its setup rotation.
    state->Apply(skeleton);
    EXPECT_FLOAT_EQ(arm->rotation, -120);
    EXPECT_THAT(reports, IsEmpty());  // an empty entry never completes
}

TEST_F(AnimationStateTest, AnEmptyAnimationWithAMixFadesTheEntryOutBeforeEndingIt) {
    Skeleton skeleton(data);
    Bone* arm = skeleton.FindBone("arm");
    state->SetAnimation(0, "wave", true);
    state->Update(0.125f);
    reports.clear();
    // With a mix time the old entry keeps playing underneath, so its end report is held back until
    // the 0.25 s have passed.
    state->SetEmptyAnimation(0, 0.25f);
    EXPECT_THAT(reports, ElementsAre("start <empty>"));
    state->Update(0.125f);  // wave's own clock reaches its 80 degree key; the mix is halfway
    state->Apply(skeleton);
    EXPECT_FLOAT_EQ(arm->rotation, -120 + 80 * 0.5f);
    EXPECT_THAT(reports, ElementsAre("start <empty>"));  // nothing more from the entry fading out
    state->Update(0.125f);
    state->Apply(skeleton);
    EXPECT_FLOAT_EQ(arm->rotation, -120);
    EXPECT_THAT(reports, ElementsAre("start <empty>", "end wave"));
}

struct TimeScaleCase {
    const char* name;
    float stateScale;
    float entryScale;
    double trackTime;  // after four steps of 0.125 s
    int completions;
};

// The step and both scales are multiplied: with both at 2, four steps of 0.125 s give 0.5 * 2 * 2
// = 2.0 s. Track time runs on past the end of the 0.5 s animation, while a play without looping
// still completes once.
TEST_F(AnimationStateTest, TimeScalesMultiplyTheDelta) {
    const TimeScaleCase cases[] = {
        {"normal", 1, 1, 0.5, 1},
        {"state held", 0, 1, 0, 0},
        {"entry held", 1, 0, 0, 0},
        {"state doubled", 2, 1, 1.0, 1},
        {"entry doubled", 1, 2, 1.0, 1},
        {"both doubled", 2, 2, 2.0, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        reports.clear();
        // The state keeps its scale between cases, so every case sets it again; the entry's scale
        // belongs to the new entry and is set before the first update uses it.
        state->timeScale = c.stateScale;
        auto e = state->SetAnimation(0, "wave", false);
        e->timeScale = c.entryScale;
        step(4, 0.125f);
        EXPECT_DOUBLE_EQ(e->trackTime(), c.trackTime);
        EXPECT_EQ(count("complete wave"), c.completions);
    }
}

// An event keyed at time zero must fire even when no time passes, and just once, though the clock
// stays at zero for all five updates.
TEST_F(AnimationStateTest, HeldPlaybackStillReportsEventsKeyedAtTheStart) {
    auto custom = std::make_shared<SkeletonData>();
    custom->AddBone("root");
    custom->AddEvent("go");
    Animation& a = custom->AddAnimation("start");
    EventKey go;
    go.name = "go";
    a.AddEvent(go);
    a.setDuration(1);
    AnimationState s(custom);
    int seen = 0;
    s.Event.add([&](const TrackEntryPtr&, const SkeletonEvent& e) { seen += e.name == "go"; });
    s.timeScale = 0;
    s.SetAnimation(0, "start", true);
    for (int i = 0; i < 5; ++i) s.Update(0.125f);
    EXPECT_EQ(seen, 1);
}

// Changing the handler list during a dispatch must not disturb it: removing the first handler may
// not skip the second, and one added on the way waits for the next completion. The first cycle
// gives once 1, always 1, late 0; the second gives 1, 2, 1.
TEST_F(AnimationStateTest, HandlersCanRemoveThemselvesAndAddOthersDuringADispatch) {
    int once = 0, always = 0, late = 0;
    // Declared ahead of the handler, which captures it by reference and reads it at the
    // completion, after add has returned the token.
    EventToken onceToken = 0;
    bool added = false;
    onceToken = state->Complete.add([&](const TrackEntryPtr&) {
        ++once;
        state->Complete.remove(onceToken);
    });
    state->Complete.add([&](const TrackEntryPtr&) {
        ++always;
        if (!added) {
            added = true;
            state->Complete.add([&](const TrackEntryPtr&) { ++late; });  // not called for this completion
        }
    });
    state->SetAnimation(0, "wave", true);
    step(4, 0.125f);
    EXPECT_EQ(once, 1);
    EXPECT_EQ(always, 1);
    EXPECT_EQ(late, 0);
    step(4, 0.125f);
    EXPECT_EQ(once, 1);
    EXPECT_EQ(always, 2);
    EXPECT_EQ(late, 1);
}

// The handler starts idle while wave's completion is still being dispatched. The new entry must
// not receive that completion, so the counter stays at 0 until idle has played its own 1 s, the
// eight steps at the end.
TEST_F(AnimationStateTest, APlayStartedFromACompletionHandlerDoesNotSeeThatCompletion) {
    TrackEntryPtr second;
    int secondCompletions = 0;
    state->Complete.add([&](const TrackEntryPtr& e) {
        if (e->animationName() == "wave" && !second) {
            second = state->SetAnimation(0, "idle", false);
            state->Complete.add([&](const TrackEntryPtr& c) { secondCompletions += c == second; });
        }
    });
    state->SetAnimation(0, "wave", false);
    step(4, 0.125f);
    ASSERT_TRUE(second);
    EXPECT_EQ(secondCompletions, 0);
    EXPECT_THAT(reports, ElementsAre("start wave", "event wave wave", "event blink wave", "complete wave",
                                     "end wave", "start idle"));
    step(8, 0.125f);
    EXPECT_EQ(secondCompletions, 1);
}

// The queued entry receives the unused part of the step: the clock goes from 0.375 s to 0.625 s,
// of which wave uses 0.5 s and idle the rest.
TEST_F(AnimationStateTest, QueuedAnimationsStartWhenThePreviousOneEnds) {
    state->SetAnimation(0, "wave", false);
    auto idle = state->AddAnimation(0, "idle", true);
    ASSERT_TRUE(idle);
    EXPECT_FALSE(idle->isActive());
    step(3, 0.125f);
    EXPECT_EQ(state->GetCurrent(0)->animationName(), "wave");
    reports.clear();
    state->Update(0.25f);  // wave ends at 0.5 s; idle plays the remaining 0.125 s
    EXPECT_THAT(reports, ElementsAre("event blink wave", "complete wave", "end wave", "start idle"));
    EXPECT_EQ(state->GetCurrent(0), idle);
    EXPECT_DOUBLE_EQ(idle->trackTime(), 0.125);
}

// On an empty track the added entry becomes current at once, but its clock holds at zero through
// the 0.25 s delay. The next two steps bring it to 0.25 s, where wave's first event fires.
TEST_F(AnimationStateTest, AnAnimationAddedToAnEmptyTrackWaitsForItsDelay) {
    auto e = state->AddAnimation(1, "wave", false, 0.25f);
    ASSERT_TRUE(e);
    EXPECT_EQ(state->GetCurrent(1), e);
    step(2, 0.125f);
    EXPECT_DOUBLE_EQ(e->trackTime(), 0);
    step(2, 0.125f);
    EXPECT_DOUBLE_EQ(e->trackTime(), 0.25);
    EXPECT_EQ(count("event wave wave"), 1);
}

// Entries end in track order, and the 2.5 s played afterwards raise nothing more, as none is left
// to advance.
TEST_F(AnimationStateTest, ClearingATrackEndsItsEntryWithoutCompletion) {
    state->SetAnimation(0, "idle", true);
    state->SetAnimation(1, "wave", true);
    step(1, 0.125f);
    reports.clear();
    state->ClearTracks();
    EXPECT_THAT(reports, ElementsAre("end idle", "end wave"));
    step(20, 0.125f);
    EXPECT_THAT(reports, ElementsAre("end idle", "end wave"));
    EXPECT_EQ(state->GetCurrent(0), nullptr);
}

TEST_F(AnimationStateTest, UnknownAnimationsAndTracksAreLoggedAndChangeNothing) {
    auto idle = state->SetAnimation(0, "idle", true);
    LogCapture log;
    EXPECT_EQ(state->SetAnimation(0, "missing", true), nullptr);
    EXPECT_EQ(state->AddAnimation(0, "missing", true), nullptr);
    EXPECT_EQ(state->SetAnimation(-1, "idle", true), nullptr);
    // Track numbers stop at kMaxTracks - 1, so this is the first one past the range.
    EXPECT_EQ(state->SetEmptyAnimation(AnimationState::kMaxTracks), nullptr);
    EXPECT_TRUE(log.containsError("no animation \"missing\""));
    EXPECT_TRUE(log.containsError("track -1"));
    EXPECT_EQ(state->GetCurrent(0), idle);
    EXPECT_TRUE(state->HasAnimation("wave"));
    EXPECT_FALSE(state->HasAnimation("missing"));
    EXPECT_THAT(state->AnimationNames(), ElementsAre("idle", "wave"));
    EXPECT_FLOAT_EQ(state->FindAnimation("wave")->duration(), 0.5f);
}

}  // namespace
