/*
 * Checks the components that play skeletal animations: the tap-driven animator, the sequence
 * player with its preview, and the event listener. The fixture's one skeleton is shared by the
 * components in a test; its Start events fill `started`, while callbacks attached by the tests
 * fill `journal`, so the order of both can be compared. Time moves only through Frames or runUntil
 * in steps of 1/16 s, which makes "short" end after 4 frames, "idle" after 8 and "long" after 16
 * at normal speed. Frame counts in the tests rest on those numbers, so a change to the skeleton
 * data shifts them.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "RigFixtures.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "game/level/RigAnimationSequence.h"
#include "game/level/RigAnimator.h"
#include "game/level/RigEventListener.h"

using namespace rigtest;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

class RigAnimationPlayersTest : public RigTest {
protected:
    // Waiting for the end and not running on are the defaults here, so a test names a flag just
    // where it departs from them.
    RigAnimator::TouchEvent Step(const std::string& animation, bool waitForEnd = true, bool autoexecuteNext = false) {
        RigAnimator::TouchEvent s;
        s.animationName = animation;
        s.waitForEnd = waitForEnd;
        s.autoexecuteNext = autoexecuteNext;
        return s;
    }
    /// An animator on its own object driving `skeleton`; each step's events go to the journal.
    RigAnimator* MakeAnimator(std::vector<RigAnimator::TouchEvent> steps, bool resetOnEnd = false) {
        // The fields are filled after AddComponent, which is why Awake is called by hand at the
        // end. `animation` is cleared first so that the skeleton must be found through rigObject.
        auto* a = engine::GameObject::Create("animator")->AddComponent<RigAnimator>();
        a->rigObject.reset(skeleton->gameObject());
        a->animation.reset();
        a->resetOnEnd = resetOnEnd;
        a->events = std::move(steps);
        // Listeners go on the animator's own steps, after the move, because `steps` no longer
        // holds them. The index is captured as a string by value, since the loop variable is gone
        // when the callbacks run.
        for (size_t i = 0; i < a->events.size(); ++i) {
            const std::string n = std::to_string(i);
            a->events[i].onAnimationStart.AddListener([this, n] { journal.push_back("start " + n); });
            a->events[i].onAnimationEnd.AddListener([this, n] { journal.push_back("end " + n); });
        }
        a->Awake();  // finds the skeleton on the rig object, as it would when loaded from data
        return a;
    }
};

TEST_F(RigAnimationPlayersTest, AWaitedStepIgnoresTapsUntilItsAnimationEnds) {
    RigAnimator* a = MakeAnimator({Step("short"), Step("long")});
    a->OnClick(0);
    EXPECT_TRUE(a->waitingForEnd);
    Frames(2);
    a->OnClick(0);  // ignored: "short" is still playing
    EXPECT_EQ(Track0(), "short");
    // currentClick is the index of the step the next tap will start. It moved from 0 to 1 when
    // step 0 started, and the ignored tap must leave it at 1.
    EXPECT_EQ(a->currentClick, 1);
    // Two more frames bring the total to 4, or 0.25 s, the length of "short"; its completion
    // clears waitingForEnd.
    Frames(2);
    EXPECT_FALSE(a->waitingForEnd);
    a->OnClick(0);
    EXPECT_EQ(Track0(), "long");
    EXPECT_THAT(journal, ElementsAre("start 0", "end 0", "start 1"));
}

TEST_F(RigAnimationPlayersTest, AStepThatIsNotWaitedForTakesTheNextTapAtOnce) {
    RigAnimator* a = MakeAnimator({Step("long", false), Step("short", false)});
    a->OnClick(0);
    a->OnClick(0);
    EXPECT_EQ(Track0(), "short");
    EXPECT_EQ(a->currentClick, 2);
}

TEST_F(RigAnimationPlayersTest, AnAutoExecutedNextStepStartsBeforeTheCurrentStepsEnd) {
    RigAnimator* a = MakeAnimator({Step("short", true, true), Step("short", true, false), Step("long")});
    a->OnClick(0);
    Frames(8);
    // "short" ends at frame 4, where step 1 is started before step 0 reports its end, hence "start
    // 1" ahead of "end 0". Step 1 ends at frame 8. A listener on a step's end can therefore
    // already find the next animation on the track.
    EXPECT_THAT(journal, ElementsAre("start 0", "start 1", "end 0", "end 1"));
    EXPECT_EQ(a->currentClick, 2);
    EXPECT_EQ(Started("long"), 0);  // step 1 does not run on by itself
}

// One row for each value of resetOnEnd. currentAfterLast is the click index after both steps have
// been started, before the third tap.
struct EndCase {
    const char* name;
    bool resetOnEnd;
    int currentAfterLast;
    int plays;  // of "short" after three taps on two steps
};

TEST_F(RigAnimationPlayersTest, AfterTheLastStepTapsWrapOnlyWithResetOnEnd) {
    const EndCase cases[] = {{"stops", false, 2, 1}, {"wraps", true, 0, 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The record of started animations belongs to the fixture and outlives the row's animator,
        // so it is emptied before counting.
        started.clear();
        RigAnimator* a = MakeAnimator({Step("short", false), Step("long", false)}, c.resetOnEnd);
        a->OnClick(0);
        a->OnClick(0);
        EXPECT_EQ(a->currentClick, c.currentAfterLast);
        // Without the reset the index stays at 2, past the last step, and the tap starts nothing,
        // so "short" was played once. With it the index went back to 0 and the tap plays "short" a
        // second time.
        a->OnClick(0);
        EXPECT_EQ(Started("short"), c.plays);
        engine::Destroy(a->gameObject());
    }
}

TEST_F(RigAnimationPlayersTest, AStepRelaysItsSkeletalEventsOnceAndItsStartAfterTheDelayOfGameTime) {
    RigAnimator::TouchEvent step = Step("short");
    step.delayBeforeEvent = 0.5f;
    step.animationEvents.resize(2);
    step.animationEvents[0].eventName = "hit";
    step.animationEvents[0].onAnimationEvent.AddListener([this] { journal.push_back("hit"); });
    step.animationEvents[1].eventName = "absent";
    step.animationEvents[1].onAnimationEvent.AddListener([this] { journal.push_back("absent"); });
    RigAnimator* a = MakeAnimator({step}, true);
    a->OnClick(0);
    // Four frames are 0.25 s: "hit" comes at 0.125 and the end at 0.25, while the start callback
    // still has 0.25 s of its 0.5 s delay to go. So a delayed start can arrive after the step's
    // end.
    Frames(4);
    EXPECT_THAT(journal, ElementsAre("hit", "end 0"));
    engine::Time::setTimeScale(0);
    Frames(16);  // no game time passes
    EXPECT_THAT(journal, ElementsAre("hit", "end 0"));
    engine::Time::setTimeScale(1);
    // Six frames add 0.375 s of game time, enough for the 0.25 s left. Had the 16 frozen frames
    // counted, the start would have shown up in the check before.
    Frames(6);
    EXPECT_THAT(journal, ElementsAre("hit", "end 0", "start 0"));
}

TEST_F(RigAnimationPlayersTest, ExecuteEventStartsTheNamedStepAndRefusesOneOutOfRange) {
    RigAnimator* a = MakeAnimator({Step("short"), Step("long")});
    a->debug = true;
    engine::LogCapture log;
    a->OnClick(0);
    a->ExecuteEvent(1);  // a waited-for step does not hold a scene event back
    EXPECT_EQ(Track0(), "long");
    EXPECT_TRUE(log.contains("execute event id:1"));
    // Indices past the end and below zero both leave the track as it is; the negative one must
    // also appear in the logged error.
    a->ExecuteEvent(5);
    a->ExecuteEvent(-1);
    EXPECT_EQ(Track0(), "long");
    EXPECT_TRUE(log.containsError("-1"));
}

TEST_F(RigAnimationPlayersTest, AForcedAnimationSilencesTheStepThenLoopsTheNextStaticAnimationAndFreesTaps) {
    RigAnimator* a = MakeAnimator({Step("long"), Step("short")});
    a->OnClick(0);
    a->SetNextStaticAnimation("idle");
    a->SetAnimationForced("short");
    EXPECT_EQ(Track0(), "short");
    // Four frames finish the forced "short". The stored static animation then starts looping and
    // its name is cleared, so it is used for one forced animation and not again.
    Frames(4);
    EXPECT_EQ(Track0(), "idle");
    EXPECT_TRUE(skeleton->state().GetCurrent(0)->loop);
    EXPECT_TRUE(a->nextStaticAnimation.empty());
    Frames(20);
    EXPECT_THAT(journal, ElementsAre("start 0"));  // step 0's end never comes
    a->OnClick(0);  // the waited-for step was cut short: taps are taken again
    EXPECT_EQ(a->currentClick, 2);
}

TEST_F(RigAnimationPlayersTest, AnAnimatorDestroyedWhileItsStepPlaysIsNotCalledBack) {
    RigAnimator* a = MakeAnimator({Step("short")});
    a->events[0].animationEvents.resize(1);
    a->events[0].animationEvents[0].eventName = "hit";
    a->OnClick(0);
    engine::Destroy(a->gameObject());
    // "hit" would come at frame 2 and the end at frame 4, so eight frames cover both. The skeleton
    // sits on its own object and keeps playing after the animator is gone.
    Frames(8);  // the skeleton reports the event and the completion to handles of a dead animator
    EXPECT_THAT(journal, ElementsAre("start 0"));
}

// ---- sequences -------------------------------------------------------------------------------

struct LoopCase {
    // loopCount counts repeats after the first play, so plays is loopCount + 1.
    int loopCount;
    int plays;
};

TEST_F(RigAnimationPlayersTest, ASequenceEntryPlaysLoopCountPlusOneTimesAndCompletesAfterItsLastPlay) {
    const LoopCase cases[] = {{0, 1}, {1, 2}, {2, 3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.loopCount);
        started.clear();
        journal.clear();
        auto* seq = engine::GameObject::Create("sequence")->AddComponent<RigAnimationSequence>();
        seq->rigGraphics.reset(skeleton);
        seq->animationSequence.resize(2);
        seq->animationSequence[0].name = "short";
        seq->animationSequence[0].loopCount = c.loopCount;
        seq->animationSequence[0].timeScale = 2;
        // The text includes how many times "short" had started when the callback ran. For
        // loopCount 2 it must read "short done 3"; a callback after an earlier play would carry a
        // smaller number, and one per play would add entries.
        seq->animationSequence[0].onComplete.AddListener([this] { journal.push_back("short done " + std::to_string(Started("short"))); });
        seq->animationSequence[1].name = "long";
        seq->animationSequence[1].loopCount = 0;
        engine::LogCapture log;
        seq->PlayAnimationSequence();
        // The log line marks the end of the run. The 200 frames are just a ceiling: the longest
        // row takes three plays of "short" at double speed and one "long", about 1.4 s or 22
        // frames.
        EXPECT_TRUE(engine.runUntil([&] { return log.contains("Stop sequence playing."); }, 200, kFrame));
        EXPECT_EQ(Started("short"), c.plays);
        EXPECT_EQ(Started("long"), 1);
        EXPECT_THAT(journal, ElementsAre("short done " + std::to_string(c.plays)));
        EXPECT_EQ(skeleton->timeScale, 1);  // the last entry's speed
        engine::Destroy(seq->gameObject());
        Frames(1);
    }
}

TEST_F(RigAnimationPlayersTest, AnEndlessEntryLoopsAndLaterEntriesNeverPlay) {
    auto* seq = engine::GameObject::Create("sequence")->AddComponent<RigAnimationSequence>();
    seq->rigGraphics.reset(skeleton);
    seq->animationSequence.resize(3);
    seq->animationSequence[0].name = "short";
    seq->animationSequence[0].loopCount = 0;
    seq->animationSequence[1].name = "idle";
    seq->animationSequence[1].infinityLoop = true;
    seq->animationSequence[1].timeScale = 0.5f;
    seq->animationSequence[2].name = "long";
    engine::LogCapture log;
    seq->PlayAnimationSequence();
    // Sixty frames are 3.75 s. After 0.25 s of "short", "idle" at half speed takes 1 s a cycle, so
    // it completes several cycles and the sequence still must not move on to "long".
    Frames(60);
    EXPECT_EQ(Track0(), "idle");
    EXPECT_TRUE(skeleton->state().GetCurrent(0)->loop);
    EXPECT_EQ(skeleton->timeScale, 0.5f);
    EXPECT_EQ(Started("long"), 0);
    EXPECT_FALSE(log.contains("Stop sequence playing."));
}

TEST_F(RigAnimationPlayersTest, PlayingASequenceAgainStartsItAnewWithoutTheOldRunsEvents) {
    auto* seq = engine::GameObject::Create("sequence")->AddComponent<RigAnimationSequence>();
    seq->rigGraphics.reset(skeleton);
    seq->animationSequence.resize(1);
    seq->animationSequence[0].name = "long";
    seq->animationSequence[0].loopCount = 0;
    seq->animationSequence[0].onComplete.AddListener([this] { journal.push_back("done"); });
    seq->PlayAnimationSequence();
    // Stops the first run halfway through "long", which lasts 16 frames. Had its completion
    // survived the restart, "done" would appear 8 frames into the second run, well within the 15
    // checked next.
    Frames(8);
    seq->PlayAnimationSequence();
    Frames(15);
    EXPECT_THAT(journal, IsEmpty());  // the first run's "long" was replaced, the second one's is at 15/16
    Frames(1);
    EXPECT_THAT(journal, ElementsAre("done"));
    EXPECT_EQ(Started("long"), 2);
}

TEST_F(RigAnimationPlayersTest, ThePreviewListsTheAnimationsAndPlaysOneAtItsSpeed) {
    auto* preview = engine::GameObject::Create("preview")->AddComponent<RigAnimationPreview>();
    preview->rigGraphics.reset(skeleton);
    preview->timeScale = 3;
    // The preview needs a frame to fill its list from the skeleton; the names come in the order in
    // which the skeleton data declares them.
    Frames(1);
    EXPECT_THAT(preview->animations, ElementsAre("short", "long", "idle"));
    preview->PlayAnimation("idle");
    EXPECT_EQ(Track0(), "idle");
    EXPECT_TRUE(skeleton->state().GetCurrent(0)->loop);
    EXPECT_EQ(skeleton->timeScale, 3);

    preview->animationSequence.resize(1);
    preview->animationSequence[0].name = "short";
    preview->animationSequence[0].loopCount = 2;
    started.clear();
    engine::LogCapture log;
    preview->PlayAnimationSequence();
    // The preview runs its own sequence under the same rule as the sequence component: loopCount 2
    // gives three plays.
    EXPECT_TRUE(engine.runUntil([&] { return log.contains("Stop sequence playing."); }, 200, kFrame));
    EXPECT_EQ(Started("short"), 3);
}

// ---- event listener --------------------------------------------------------------------------

TEST_F(RigAnimationPlayersTest, TheEventListenerRaisesOnItsExactNameWhileEnabledAndSubscribesOnce) {
    auto* listener = engine::GameObject::Create("listener")->AddComponent<RigEventListener>();
    listener->skeletonGraphic.reset(skeleton);
    listener->eventName = "hit";
    listener->onEvent.AddListener([this] { journal.push_back("hit"); });
    // Both this call and Start try to subscribe, and `setup` records that it has been done. A
    // second subscription would put "hit" in the journal twice in the first cycle.
    listener->OnEnable();  // as when enabled after its skeleton was set; Start comes too
    skeleton->state().SetAnimation(0, "short", true);
    Frames(4);  // one cycle: "hit", then "miss"
    EXPECT_TRUE(listener->setup);
    EXPECT_THAT(journal, ElementsAre("hit"));

    listener->setEnabled(false);
    EXPECT_FALSE(listener->setup);
    // The looping "short" runs through another full cycle, including its "hit", while the listener
    // is off. The unchanged journal shows that disabling unsubscribes and that nothing is caught
    // up later.
    Frames(4);
    EXPECT_THAT(journal, ElementsAre("hit"));

    listener->setEnabled(true);
    Frames(4);
    EXPECT_THAT(journal, ElementsAre("hit", "hit"));
}

}  // namespace
