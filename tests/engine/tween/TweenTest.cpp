/*
 * Drives tweens through a real engine in fixed frames of 1/100 s and compares positions, values
 * and callback order with results worked out by hand. The fixture owns the engine, one object to
 * move and a log of callback names; a test creates tweens, advances time with runSeconds and then
 * reads the object, the tween handle or the log. Where no ease is set, the expected numbers assume
 * linear progress. Tests that loop over cases put the start value back first, because the same
 * transform serves every case.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Schema.h"
#include "engine/core/Time.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tween.h"

using namespace engine;
using ::testing::ElementsAre;

namespace {

constexpr float kFrame = 1.0f / 100;  // 100 frames a second: times in the tests are whole frames

// A component with one plain field, so tests can bind tweens to something other than a transform.
struct Probe : Component {
    ENGINE_COMPONENT(Probe)
public:
    float value = 0;
};
void Probe::describe(Schema&) {}
ENGINE_REGISTER(Probe)

class TweenTest : public ::testing::Test {
protected:
    // Members are initialised in this order, and it matters: the engine must exist before
    // GameObject::Create runs, and go before tr takes its transform.
    Engine engine;
    GameObject* go = GameObject::Create("mover");
    Transform& tr = *go->transform();
    std::vector<std::string> calls;

    // Rounds to the nearest frame, because a float quotient that lands just under a whole number
    // would lose a frame if it were cut to int.
    void runSeconds(float s) { engine.run(int(std::lround(s / kFrame)), kFrame); }
    // Returns a callback that appends `what` to calls. The text is captured by value, so it
    // outlives the statement that built the callback.
    std::function<void()> record(std::string what) {
        return [this, what] { calls.push_back(what); };
    }
};

}  // namespace

TEST_F(TweenTest, MoveFollowsItsEaseAtGivenTimes) {
    struct Case {
        Ease ease;
        float at;
    };
    const Case cases[] = {{Ease::Linear, 0.3f}, {Ease::OutQuad, 0.5f}, {Ease::InCubic, 0.25f},
                          {Ease::OutBack, 0.6f}, {Ease::OutBounce, 0.8f}, {Ease::InOutElastic, 0.4f}};
    // Each case checks a point on the way and then the end. OutBounce at 0.8, for example, gives 2
    // + 10 * 0.94 = 11.4. The extra second runs past the end, so the tween is over before the next
    // case moves the transform back.
    for (const auto& c : cases) {
        tr.setLocalPosition({2, 0, 0});
        DOLocalMoveX(tr, 12, 1).SetEase(c.ease);
        runSeconds(c.at);
        EXPECT_NEAR(tr.localPosition().x, 2 + 10 * EasingFunction(c.ease, c.at), 1e-4f) << enumName(c.ease);
        runSeconds(1);
        EXPECT_FLOAT_EQ(tr.localPosition().x, 12) << enumName(c.ease);
    }
}

TEST_F(TweenTest, StartsOnTheNextFrameAndReadsItsStartAfterTheDelay) {
    tr.setPosition({0, 0, 0});
    auto t = DOMove(tr, {0, 10, 0}, 1).SetDelay(0.5f).OnStart(record("start"));
    runSeconds(0.3f);
    EXPECT_TRUE(calls.empty());
    tr.setPosition({0, 5, 0});  // moved during the delay: the tween starts from here
    runSeconds(0.2f);
    EXPECT_THAT(calls, ElementsAre("start"));
    // Half of the one-second move from 5 to 10 gives 7.5. Elapsed reads 0.5 although a full second
    // has passed since creation, so the delay is not counted.
    runSeconds(0.5f);
    EXPECT_NEAR(tr.position().y, 7.5f, 1e-4f);
    EXPECT_NEAR(t.Elapsed(), 0.5f, 1e-4f);
}

TEST_F(TweenTest, LoopsRestartYoyoAndIncrement) {
    struct Case {
        int loops;
        LoopType type;
        float at;
        float expected;
        bool active;
    };
    // Restart begins each pass at 0, so 2.25 s shows 0.25. Yoyo runs odd passes backwards: 1.25 s
    // shows 0.75, two loops end at 0 and three at 1. Incremental starts each pass where the last
    // ended, so 2.5 s shows 2.5 and three loops end at 3. With -1 the tween goes on without end;
    // at 11.25 s pass 11 is running backwards, hence 0.75.
    const Case cases[] = {
        {3, LoopType::Restart, 1.5f, 0.5f, true},     {3, LoopType::Restart, 2.25f, 0.25f, true},
        {3, LoopType::Restart, 3.5f, 1, false},       {2, LoopType::Yoyo, 1.25f, 0.75f, true},
        {2, LoopType::Yoyo, 2.5f, 0, false},          {3, LoopType::Yoyo, 3.5f, 1, false},
        {3, LoopType::Incremental, 2.5f, 2.5f, true}, {3, LoopType::Incremental, 4, 3, false},
        {-1, LoopType::Restart, 10.25f, 0.25f, true}, {-1, LoopType::Yoyo, 11.25f, 0.75f, true},
    };
    for (const auto& c : cases) {
        tr.setLocalScale({0, 1, 1});
        int steps = 0;
        auto t = DOScaleX(tr, 1, 1).SetLoops(c.loops, c.type).OnStepComplete([&] { ++steps; });
        runSeconds(c.at);
        EXPECT_NEAR(tr.localScale().x, c.expected, 1e-4f) << c.loops << " loops, type " << int(c.type) << " at " << c.at;
        EXPECT_EQ(t.IsActive(), c.active);
        // A running tween has finished as many passes as whole seconds have gone by, 2 at 2.25 s;
        // a finished one stops counting at its loop count.
        EXPECT_EQ(steps, c.active ? int(c.at) : c.loops);
        // The endless cases would otherwise keep writing the scale during later cases and call
        // back into `steps` after it has gone out of scope.
        t.Kill();
    }
}

// OnKill fires after a natural end too, not just after an explicit Kill. Checking the last three
// entries fixes the order, and the count shows that no earlier frame reported completion.
TEST_F(TweenTest, CompletionFiresOnceAfterTheLastUpdate) {
    DOScale(tr, 2.0f, 0.5f).OnUpdate(record("update")).OnComplete(record("complete")).OnKill(record("kill"));
    runSeconds(1);
    ASSERT_GE(calls.size(), 3u);
    EXPECT_THAT(std::vector<std::string>(calls.end() - 3, calls.end()), ElementsAre("update", "complete", "kill"));
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "complete"), 1);
    EXPECT_EQ(tr.localScale(), Vec3(2, 2, 2));
}

TEST_F(TweenTest, KillStopsWithoutCompletingUnlessAsked) {
    struct Case {
        bool complete;
        float expectedY;
        std::vector<std::string> calls;
    };
    // Killed after a quarter of the move, the object stays at 10 * 0.25 = 2.5; with complete set
    // it jumps to 10 and OnComplete runs before OnKill.
    const Case cases[] = {{false, 2.5f, {"kill"}}, {true, 10, {"complete", "kill"}}};
    for (const auto& c : cases) {
        calls.clear();
        tr.setLocalPosition({});
        auto t = DOLocalMoveY(tr, 10, 1).OnComplete(record("complete")).OnKill(record("kill"));
        runSeconds(0.25f);
        t.Kill(c.complete);
        EXPECT_FALSE(t.IsActive());
        // Running on for a second shows that the killed tween writes nothing more.
        runSeconds(1);
        EXPECT_NEAR(tr.localPosition().y, c.expectedY, 1e-4f);
        EXPECT_EQ(calls, c.calls);
        t.Kill(true);  // a handle to a gone tween does nothing
        EXPECT_EQ(calls, c.calls);
    }
}

TEST_F(TweenTest, KillByIdTakesOnlyTheTweensWithThatId) {
    float a = 0, b = 0, c = 0;
    Tweens::Float(nullptr, 0, 1, 1, [&](float v) { a = v; }).SetId(7);
    Tweens::Float(nullptr, 0, 1, 1, [&](float v) { b = v; }).SetId("door");
    Tweens::Float(nullptr, 0, 1, 1, [&](float v) { c = v; }).SetId(8);
    runSeconds(0.5f);
    EXPECT_TRUE(Tweens::IsTweening(TweenId{7}));
    EXPECT_EQ(Tweens::Kill(7), 1);
    EXPECT_EQ(Tweens::Kill("door", true), 1);
    EXPECT_EQ(Tweens::Kill("nothing"), 0);
    EXPECT_EQ(Tweens::Kill(TweenId{}), 0);  // no id matches nothing
    runSeconds(0.25f);
    EXPECT_NEAR(a, 0.5f, 1e-4f);
    EXPECT_FLOAT_EQ(b, 1);
    EXPECT_NEAR(c, 0.75f, 1e-4f);
    EXPECT_FALSE(Tweens::IsTweening(TweenId{7}));
}

TEST_F(TweenTest, KillTweensOfAnObjectTakesItsComponentsTweensToo) {
    auto* probe = go->AddComponent<Probe>();
    GameObject* other = GameObject::Create("other");
    DOMove(tr, {1, 0, 0}, 1);
    // Bound to the component, not to the object, yet KillTweensOf(go) must find it: this one and
    // the move on go's transform make the 2 expected below.
    Tweens::To<float>(probe, [probe] { return probe->value; }, [probe](float v) { probe->value = v; }, 1, 1);
    auto kept = DOMove(*other->transform(), {1, 0, 0}, 1);
    EXPECT_TRUE(Tweens::IsTweening(go));
    EXPECT_EQ(Tweens::KillTweensOf(go), 2);
    EXPECT_FALSE(Tweens::IsTweening(go));
    EXPECT_TRUE(kept.IsActive());
    EXPECT_EQ(Tweens::ActiveCount(), 1);
}

// Silently means that neither OnComplete nor OnKill runs. The same holds for the delayed call,
// which was due at 0.5 s while its owner goes shortly after 0.2 s.
TEST_F(TweenTest, TweenLinkedToAnOwnerDiesSilentlyWithIt) {
    GameObject* owner = GameObject::Create("owner");
    auto* probe = owner->AddComponent<Probe>();
    int writes = 0;
    auto t = Tweens::To<float>(probe, [probe] { return probe->value; },
                               [probe, &writes](float v) { probe->value = v; ++writes; }, 1, 1)
                 .OnComplete(record("complete"))
                 .OnKill(record("kill"));
    auto call = Tweens::DelayedCall(owner, 0.5f, record("delayed"));
    runSeconds(0.2f);
    Destroy(owner);  // at the end of the next frame
    engine.run(1, kFrame);
    // Read after the frame that carries out the destruction, since the tween may still write
    // during that frame.
    const int before = writes;
    runSeconds(2);
    EXPECT_EQ(writes, before);
    EXPECT_TRUE(calls.empty());
    EXPECT_FALSE(t.IsActive());
    EXPECT_FALSE(call.IsActive());
}

TEST_F(TweenTest, UnboundTweenStopsWhenItsTargetIsGone) {
    auto t = DOLocalMoveX(tr, 5, 1).OnComplete(record("complete"));
    Ref<Probe> probe(GameObject::Create("held")->AddComponent<Probe>());
    float seen = -1;
    // No owner is passed here; SetTarget alone ties the tween to the probe. The setter tests its
    // Ref before it writes through it.
    auto value = Tweens::Float(nullptr, 0, 1, 1, [probe, &seen](float v) { if (probe) seen = probe->value = v; })
                     .SetTarget(probe.get());
    runSeconds(0.5f);
    Destroy(go);
    Destroy(probe->gameObject());
    runSeconds(1);
    EXPECT_FALSE(t.IsActive());
    EXPECT_FALSE(value.IsActive());
    // The tolerance is two frames wide, because the tween can advance a little between the Destroy
    // call and the moment it takes effect.
    EXPECT_NEAR(seen, 0.5f, 0.02f);
    EXPECT_TRUE(calls.empty());
}

// At time scale 0 a scaled tween gets no time at all, so one with a length stays put, while
// zero-length tweens and calls need no time and still finish.
TEST_F(TweenTest, ZeroLengthFinishesOnTheNextUpdateEvenAtTimeScaleZero) {
    Time::setTimeScale(0);
    float alpha = 1;
    auto fade = Tweens::Float(nullptr, 1, 0, 0, [&](float v) { alpha = v; }).OnComplete(record("faded"));
    auto slow = DOLocalMoveX(tr, 5, 1);
    auto unscaled = DOLocalMoveY(tr, 5, 1).SetUnscaled();
    Tweens::DelayedCall(nullptr, 0, record("call"));
    EXPECT_TRUE(calls.empty());  // never inside the call that made them
    EXPECT_EQ(alpha, 1);
    engine.run(1, kFrame);
    EXPECT_EQ(alpha, 0);
    EXPECT_THAT(calls, ElementsAre("faded", "call"));
    EXPECT_FALSE(fade.IsActive());
    // With the single frame above this makes 50 frames, 0.5 s: the unscaled move is half way at
    // 2.5 and the scaled one has not left 0.
    runSeconds(0.49f);
    EXPECT_EQ(tr.localPosition().x, 0);
    EXPECT_NEAR(tr.localPosition().y, 2.5f, 1e-4f);
    EXPECT_TRUE(slow.IsPlaying());
}

// At half speed a scaled delay of 0.5 s takes 1 s of frame time. After 0.6 s just the unscaled
// call is due, and after 1.1 s both are.
TEST_F(TweenTest, DelayedCallsRunOnScaledOrUnscaledTime) {
    Time::setTimeScale(0.5f);
    Tweens::DelayedCall(nullptr, 0.5f, record("scaled"));
    Tweens::DelayedCall(nullptr, 0.5f, record("unscaled"), true);
    runSeconds(0.6f);
    EXPECT_THAT(calls, ElementsAre("unscaled"));
    runSeconds(0.5f);
    EXPECT_THAT(calls, ElementsAre("unscaled", "scaled"));
}

TEST_F(TweenTest, RotationsTurnByEulerAngles) {
    struct Case {
        float startZ;
        Vec3 to;
        RotateMode mode;
        bool relative;
        float expectedTurn;  // degrees turned in total, summed frame by frame
    };
    // Absolute targets show the difference between the modes: Fast takes the short way, so 350 to
    // 10 turns by 20 and 0 to 720 not at all, while FastBeyond360 goes the full 340 from 10 to
    // 350. Relative turns keep their whole size and sign in both modes.
    const Case cases[] = {
        {0, {0, 0, 720}, RotateMode::FastBeyond360, true, 720},
        {90, {0, 0, -180}, RotateMode::FastBeyond360, true, -180},
        {90, {0, 0, 180}, RotateMode::Fast, true, 180},
        {0, {0, 0, 720}, RotateMode::Fast, false, 0},
        {350, {0, 0, 10}, RotateMode::Fast, false, 20},
        {10, {0, 0, 350}, RotateMode::FastBeyond360, false, 340},
    };
    for (const auto& c : cases) {
        tr.setLocalEulerAngles({0, 0, c.startZ});
        auto t = DOLocalRotate(tr, c.to, 1, c.mode).SetRelative(c.relative);
        // `last` has to be read before the first frame, or the first step would be missing from
        // the sum.
        float turned = 0, last = tr.localEulerAngles().z;
        t.OnUpdate([&] {
            float z = tr.localEulerAngles().z;
            // Brings the step into -180 to 180, so crossing 360 does not count as a full turn
            // back: from 359 to 2 is 2 - 359 + 540 = 183, and 183 - 180 = 3. This works while a
            // frame turns less than 180 degrees; the fastest case makes 7.2.
            float d = std::fmod(z - last + 540.0f, 360.0f) - 180.0f;
            turned += d;
            last = z;
        });
        runSeconds(1.1f);
        EXPECT_NEAR(turned, c.expectedTurn, 0.05f) << "from " << c.startZ << " by " << c.to.z;
        // Compares the final angle modulo a full turn: from 350 by 20 ends at 10, and 10 - 370 +
        // 720 = 360 leaves 0.
        EXPECT_NEAR(std::fmod(tr.localEulerAngles().z - (c.startZ + c.expectedTurn) + 720.0f, 360.0f), 0, 0.05f);
    }
}

// The value is added to the start, 3 - 1.5 = 1.5, and y must stay as it was because DOMoveX drives
// x alone.
TEST_F(TweenTest, RelativeMoveIsAnOffsetFromTheStart) {
    tr.setPosition({3, 1, 0});
    DOMoveX(tr, -1.5f, 0.5f).SetRelative();
    runSeconds(0.6f);
    EXPECT_NEAR(tr.position().x, 1.5f, 1e-5f);
    EXPECT_NEAR(tr.position().y, 1, 1e-6f);
}

TEST_F(TweenTest, ValueTweensOfEachType) {
    Color c = Color::white();
    Vec2 v2{};
    Tweens::To<Color>(nullptr, [&] { return c; }, [&](Color x) { c = x; }, Color{1, 0, 0, 0}, 1);
    // InQuad at half time is 0.25, so x is 4 * 0.25 = 1 and y is -2 * 0.25 = -0.5.
    Tweens::To<Vec2>(nullptr, [&] { return v2; }, [&](Vec2 x) { v2 = x; }, Vec2{4, -2}, 1).SetEase(Ease::InQuad);
    runSeconds(0.5f);
    EXPECT_NEAR(c.g, 0.5f, 1e-4f);
    EXPECT_NEAR(c.a, 0.5f, 1e-4f);
    EXPECT_NEAR(c.r, 1, 1e-6f);
    EXPECT_NEAR(v2.x, 1, 1e-4f);
    EXPECT_NEAR(v2.y, -0.5f, 1e-4f);
}

TEST_F(TweenTest, PausePlayAndGoto) {
    tr.setLocalPosition({});
    auto t = DOLocalMoveX(tr, 10, 1);
    runSeconds(0.2f);
    t.Pause();
    EXPECT_TRUE(t.IsActive());
    EXPECT_FALSE(t.IsPlaying());
    // Time spent paused does not count: the move waits at 2, and 0.3 s after Play it is at 5.
    runSeconds(0.5f);
    EXPECT_NEAR(tr.localPosition().x, 2, 1e-4f);
    t.Play();
    runSeconds(0.3f);
    EXPECT_NEAR(tr.localPosition().x, 5, 1e-4f);
    // Goto writes the new value at once, without a frame, and leaves the tween paused unless its
    // second argument is true. From 0.1 with play on, another 0.1 s gives 2.
    t.Goto(0.9f);
    EXPECT_NEAR(tr.localPosition().x, 9, 1e-4f);
    EXPECT_FALSE(t.IsPlaying());
    t.Goto(0.1f, true);
    runSeconds(0.1f);
    EXPECT_NEAR(tr.localPosition().x, 2, 1e-4f);
    t.Complete();
    EXPECT_FLOAT_EQ(tr.localPosition().x, 10);
    EXPECT_FALSE(t.IsActive());
}

TEST_F(TweenTest, SequencePlaysItsTweensInTurn) {
    tr.setLocalPosition({});
    auto seq = Tweens::NewSequence();
    // The timeline this builds: first move 0 to 1 s with the scale joined at 0, a gap until 1.5 s
    // where "half" fires, then the second move until 2.5 s. InsertCallback takes an absolute time,
    // so "early" fires at 0.25 s although it is added last.
    seq.Append(DOLocalMoveX(tr, 1, 1))
        .Join(DOScale(tr, 2.0f, 0.5f))
        .AppendInterval(0.5f)
        .AppendCallback(record("half"))
        .Append(DOLocalMoveX(tr, 3, 1))
        .InsertCallback(0.25f, record("early"));
    seq.OnComplete(record("done"));
    runSeconds(0.5f);
    EXPECT_NEAR(tr.localPosition().x, 0.5f, 1e-4f);
    EXPECT_NEAR(tr.localScale().x, 2, 1e-4f);
    runSeconds(0.75f);  // in the interval
    EXPECT_NEAR(tr.localPosition().x, 1, 1e-4f);
    EXPECT_THAT(calls, ElementsAre("early"));
    runSeconds(0.75f);  // the second move starts where the first ended
    EXPECT_NEAR(tr.localPosition().x, 1 + 2 * 0.5f, 1e-4f);
    EXPECT_THAT(calls, ElementsAre("early", "half"));
    runSeconds(1);
    EXPECT_FLOAT_EQ(tr.localPosition().x, 3);
    EXPECT_THAT(calls, ElementsAre("early", "half", "done"));
    EXPECT_FALSE(seq.IsActive());
}

TEST_F(TweenTest, SequenceLoopsRewindItsTweens) {
    tr.setLocalPosition({});
    auto seq = Tweens::NewSequence();
    seq.Append(DOLocalMoveX(tr, 1, 1)).Append(DOLocalMoveX(tr, 3, 1));
    seq.SetLoops(2, LoopType::Restart);
    // One pass lasts 2 s, so this is 0.5 s into the second one. Reading 0.5 shows that the first
    // move starts from 0 again and not from 3, where the pass ended.
    runSeconds(2.5f);
    EXPECT_NEAR(tr.localPosition().x, 0.5f, 1e-4f);
    // Left alive, this sequence would write the same x as the next one.
    seq.Kill();
    tr.setLocalPosition({});
    auto yoyo = Tweens::NewSequence();
    yoyo.Append(DOLocalMoveX(tr, 1, 1)).Append(DOLocalMoveX(tr, 3, 1));
    yoyo.SetLoops(2, LoopType::Yoyo);
    // Now 0.5 s into the way back, the second move is half undone: between 3 and 1, at 2. A second
    // later the first move is half undone at 0.5, and after 4 s in all the sequence rests at 0.
    runSeconds(2.5f);
    EXPECT_NEAR(tr.localPosition().x, 2, 1e-4f);
    runSeconds(1);
    EXPECT_NEAR(tr.localPosition().x, 0.5f, 1e-4f);
    runSeconds(1);
    EXPECT_FLOAT_EQ(tr.localPosition().x, 0);
}

// Once appended, a tween ignores Kill and Pause on its own handle and no longer counts as active
// by itself, so ActiveCount sees just the sequence. Killing the sequence ends the inner tween with
// it.
TEST_F(TweenTest, TweensInASequenceAreDrivenByItAlone) {
    auto inner = DOLocalMoveX(tr, 1, 1);
    auto seq = Tweens::NewSequence();
    seq.Append(inner);
    inner.Kill();
    inner.Pause();
    EXPECT_TRUE(inner.IsActive());
    EXPECT_EQ(Tweens::ActiveCount(), 1);
    runSeconds(0.5f);
    EXPECT_NEAR(tr.localPosition().x, 0.5f, 1e-4f);
    seq.Kill();
    EXPECT_FALSE(inner.IsActive());
}

// The callback throws on every update, yet the tween must still reach its end and call OnComplete,
// so one failing callback cannot stop the move.
TEST_F(TweenTest, ExceptionInACallbackIsLoggedAndTheTweenGoesOn) {
    LogCapture log;
    auto t = DOLocalMoveX(tr, 1, 0.5f).OnUpdate([] { throw std::runtime_error("boom"); }).OnComplete(record("complete"));
    runSeconds(1);
    EXPECT_TRUE(log.containsError("boom"));
    EXPECT_THAT(calls, ElementsAre("complete"));
}
