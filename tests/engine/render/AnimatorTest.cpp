// The frame animator: events at their key times on scaled or unscaled time, transitions, curves,
// and the logged no-ops.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/TempAssets.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Animator.h"
#include "engine/render/SpriteRenderer.h"

using namespace engine;
using ::testing::ElementsAre;

namespace {

/// Records the animation events it receives with the scaled and unscaled time of the call.
class EventLog : public Behaviour {
    ENGINE_COMPONENT(EventLog)
public:
    // Both clocks are kept because they part when the time scale is 0: the scaled time then stands
    // still while the unscaled time runs on.
    struct Call {
        std::string what;
        double time, unscaled;
    };
    std::vector<Call> calls;
    void Hit(std::string s) { calls.push_back({"Hit " + s, Time::time(), Time::unscaledTime()}); }
    void Count(int n) { calls.push_back({"Count " + std::to_string(n), Time::time(), Time::unscaledTime()}); }
    // The factor is written in tenths and cut to an int, so the clip's 1.5 is logged as "Scale 15"
    // and no float formatting gets into the comparison.
    void Scale(float f) { calls.push_back({"Scale " + std::to_string(int(f * 10)), Time::time(), Time::unscaledTime()}); }
    // Logs first and then switches the state from inside the event call, which is the re-entrant
    // case the animator has to cope with. The Animator pointer is used unchecked, so the event
    // must arrive on an object that has one, as the hero does.
    void Restart() {
        calls.push_back({"Restart", Time::time(), Time::unscaledTime()});
        gameObject()->GetComponent<Animator>()->Play("Idle");
    }
    // Drops the times, so a test can compare the order and arguments of the calls exactly and look
    // at the times apart with a tolerance.
    std::vector<std::string> names() const {
        std::vector<std::string> r;
        for (auto& c : calls) r.push_back(c.what);
        return r;
    }
};
void EventLog::describe(Schema& s) {
    // These strings are what the controller's events give as "function", so renaming a method here
    // means renaming it in kController too.
    s.method("Hit", &EventLog::Hit).method("Count", &EventLog::Count).method("Scale", &EventLog::Scale).method("Restart", &EventLog::Restart);
}
ENGINE_REGISTER(EventLog)

constexpr const char* kController = R"({
  "parameters": [{"name": "IsHide", "type": "bool"}, {"name": "Jump", "type": "trigger"}, {"name": "Burst", "type": "trigger"}],
  "clips": {
    "Idle": {"duration": 1, "loop": false,
      "curves": [{"property": "position.y", "keys": [[0, 0], [1, 2]]},
                 {"property": "sprite", "keys": [[0, "a"], [0.5, "b"]]},
                 {"property": "active", "path": "child", "keys": [[0, true], [0.5, false]]},
                 {"property": "enabled", "component": "EventLog", "path": "child", "keys": [[0, true], [0.75, false]]},
                 {"property": "rotation", "keys": [[0, 0], [1, 90]]}],
      "events": [{"time": 0.25, "function": "Hit", "string": "a"},
                 {"time": 0.5, "function": "Count", "int": 3},
                 {"time": 1.0, "function": "Scale", "float": 1.5}]},
    "Loop": {"duration": 0.5, "loop": true, "events": [{"time": 0.1, "function": "Hit", "string": "loop"}]},
    "Once": {"duration": 0.2, "events": [{"time": 0.1, "function": "Restart"}]}
  },
  "states": [
    {"name": "Idle", "clip": "Idle",
     "transitions": [{"to": "Loop", "conditions": [{"parameter": "Jump"}]},
                     {"to": "Hidden", "conditions": [{"parameter": "IsHide", "value": true}]}]},
    {"name": "Loop", "clip": "Loop", "transitions": [{"to": "Idle", "exitTime": 2}]},
    {"name": "Hidden"},
    {"name": "Once", "clip": "Once"}
  ],
  "anyState": [{"to": "Once", "conditions": [{"parameter": "Burst"}], "canTransitionToSelf": false}]
})";

// A hero with an Animator and a child without one. Both carry an EventLog: the hero's receives the
// clip events, while the child's is there for the "enabled" curve that reaches it through the path
// "child".
class AnimatorTest : public ::testing::Test {
protected:
    // The files are written before the engine is built on their folder and before the controller
    // and its sprites are asked for. One test also calls this by hand to start over, so it has to
    // assign every pointer afresh.
    void SetUp() override {
        assets.write("animations/hero/Hero.json", kController);
        assets.write("sprites/a.json", R"({"shape": "rectangle", "size": [4, 4]})");
        assets.write("sprites/b.json", R"({"shape": "circle", "radius": 2})");
        engine = std::make_unique<Engine>(EngineOptions{assets.dir(), {}});
        object = GameObject::Create("hero");
        child = GameObject::Create("child", object->transform());
        child->AddComponent<EventLog>();
        renderer = object->AddComponent<SpriteRenderer>();
        log = object->AddComponent<EventLog>();
        animator = object->AddComponent<Animator>();
        animator->controller = AnimatorController::Load("hero/Hero");
        // A fatal failure here keeps the test body from running with no controller.
        ASSERT_TRUE(animator->controller);
    }
    std::string state() const { return animator->GetCurrentAnimatorStateInfo().name; }

    // Declared ahead of the engine, so it is destroyed after it: members go in reverse order, and
    // the folder object outlives the engine that was given its path.
    coretest::TempAssets assets;
    std::unique_ptr<Engine> engine;
    GameObject* object = nullptr;
    GameObject* child = nullptr;
    SpriteRenderer* renderer = nullptr;
    EventLog* log = nullptr;
    Animator* animator = nullptr;
};

TEST_F(AnimatorTest, EventsFireOnceEachAtTheirKeyTimesWithTheirArguments) {
    // 90 frames are 4.5 s, far past the 1 s clip, so an event that fired again after the end would
    // show up. Nothing calls Play: the first state in the list, Idle, is the one that starts.
    engine->run(90, 0.05f);
    ASSERT_THAT(log->names(), ElementsAre("Hit a", "Count 3", "Scale 15"));
    // Frame n advances the clip to n * 0.05 s; each event fires in the frame that reaches its time.
    const double expected[] = {0.25, 0.5, 1.0};
    for (size_t i = 0; i < 3; ++i) EXPECT_NEAR(log->calls[i].time, expected[i], 1e-6) << log->calls[i].what;
}

TEST_F(AnimatorTest, ScaledAnimatorsStandStillAtTimeScaleZeroAndUnscaledOnesPlay) {
    struct Case {
        AnimatorUpdateMode mode;
        size_t events;
    };
    for (Case c : {Case{AnimatorUpdateMode::Normal, 0}, Case{AnimatorUpdateMode::UnscaledTime, 3}}) {
        // The old engine has to go first. SetUp's assignment alone would construct the new one
        // while the old one still lived.
        engine.reset();
        SetUp();
        animator->updateMode = c.mode;
        Time::setTimeScale(0);
        // The clip needs 1 s and gets 4.5 s of unscaled time, so in Normal mode it is the zero
        // time scale that keeps the log empty, not a short run.
        engine->run(90, 0.05f);
        EXPECT_EQ(log->calls.size(), c.events) << int(c.mode);
        // Guarded because the Normal case has no first call to read.
        if (c.events) { EXPECT_NEAR(log->calls[0].unscaled, 0.25, 1e-6); }
    }
}

TEST_F(AnimatorTest, SpeedScalesTimeAndZeroHoldsThePose) {
    // Clip time moves 0.1 per frame and stands at 0.4 after four frames: past the event at 0.25,
    // short of the one at 0.5.
    animator->speed = 2;
    engine->run(4, 0.05f);
    ASSERT_EQ(log->calls.size(), 1u);
    EXPECT_NEAR(log->calls[0].time, 0.15, 1e-6);  // the frame that reaches 0.25 of clip time at 0.1 per frame
    animator->speed = 0;
    float y = object->transform()->localPosition().y;
    // 2 s would carry the clip over its remaining events at any ordinary speed; with speed 0
    // neither the log nor the pose may change.
    engine->run(40, 0.05f);
    EXPECT_EQ(log->calls.size(), 1u);
    EXPECT_FLOAT_EQ(object->transform()->localPosition().y, y);
}

TEST_F(AnimatorTest, CurvesWriteThePoseSpriteActiveAndEnabledFlags) {
    // A quarter of the way through, the number curves are interpolated: y is 0.25 of 2 and the
    // angle 0.25 of 90. The sprite and the flags step instead, keeping their first key until the
    // next key's time is reached.
    engine->run(5, 0.05f);  // 0.25 s
    EXPECT_NEAR(object->transform()->localPosition().y, 0.5f, 1e-4f);
    EXPECT_NEAR(object->transform()->localEulerAngles().z, 22.5f, 1e-3f);
    EXPECT_EQ(renderer->sprite->path(), "a");
    EXPECT_TRUE(child->activeSelf());
    engine->run(5, 0.05f);  // 0.5 s
    EXPECT_EQ(renderer->sprite->path(), "b");
    EXPECT_FALSE(child->activeSelf());
    // Undoes the curve's value by hand; the next frame has to write it again, although no new key
    // was passed.
    child->SetActive(true);
    engine->run(1, 0.05f);
    EXPECT_FALSE(child->activeSelf()) << "the curve holds its key";
    // Makes 21 frames in all, 1.05 s, just beyond the clip's end, where y rests on its last key.
    engine->run(10, 0.05f);
    EXPECT_NEAR(object->transform()->localPosition().y, 2, 1e-4f) << "a finished clip holds its last pose";
    child->SetActive(true);
    // Idle's curve switched the child's EventLog off at 0.75 s. Loop has no curves, so nothing
    // writes the flag back on.
    animator->Play("Loop");
    engine->run(1, 0.05f);
    EXPECT_FALSE(child->GetComponent<EventLog>()->enabled()) << "not keyed by Loop: the last value stays";
}

TEST_F(AnimatorTest, TriggersBoolsExitTimesAndAnyStateTransitions) {
    engine->run(2, 0.05f);
    EXPECT_EQ(state(), "Idle");
    // Setting a trigger changes no state by itself; the transition is taken in the next frame that
    // runs.
    animator->SetTrigger("Jump");
    engine->run(1, 0.05f);
    EXPECT_EQ(state(), "Loop");
    // Two loops of 0.5 s: the looping event fires in each, then the exit time returns to Idle.
    engine->run(21, 0.05f);
    EXPECT_EQ(state(), "Idle");
    // Kept in a variable because names() returns a new vector per call, and count needs both
    // iterators from the same one.
    const auto names = log->names();
    // The event lies at 0.1 s of each loop, so it comes at 0.1 and 0.6 s after entry. A third
    // would mean that Loop ran on past its exit time.
    EXPECT_EQ(std::count(names.begin(), names.end(), std::string("Hit loop")), 2);
    // The trigger was used up: Idle stays.
    engine->run(3, 0.05f);
    EXPECT_EQ(state(), "Idle");
    animator->SetBool("IsHide", true);
    EXPECT_TRUE(animator->GetBool("IsHide"));
    engine->run(1, 0.05f);
    EXPECT_EQ(state(), "Hidden");
    // An any-state transition, once: it may not re-enter its own state.
    animator->SetTrigger("Burst");
    engine->run(1, 0.05f);
    EXPECT_EQ(state(), "Once");
    animator->SetTrigger("Burst");
    // A single frame at a time, since Once has an event at 0.1 s that plays Idle: a longer run
    // would leave Once whatever the trigger did.
    engine->run(1, 0.05f);
    EXPECT_EQ(state(), "Once");
    animator->ResetTrigger("Burst");
}

TEST_F(AnimatorTest, AnEventThatPlaysAnotherStateEndsTheAdvance) {
    animator->Play("Once");
    // Frame two reaches 0.1 s and Restart plays Idle from its start; frame three moves Idle to
    // 0.05 s, which is 0.05 of its 1 s length. Time carried over from Once would make the figure
    // larger.
    engine->run(3, 0.05f);
    EXPECT_THAT(log->names(), ElementsAre("Restart"));
    EXPECT_EQ(state(), "Idle");
    EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo().normalizedTime, 0.05f, 1e-5f);
}

TEST_F(AnimatorTest, UnknownStatesAndParametersAreLoggedNoOps) {
    // Moves the clip to 0.2 s, so that a refused Play which still restarted the state would show
    // as a time of 0.
    engine->run(4, 0.05f);
    const float t = animator->GetCurrentAnimatorStateInfo().normalizedTime;
    for (const char* name : {"", "Nowhere"}) {
        // A new capture per name, so each call has to account for exactly one error.
        LogCapture capture;
        animator->Play(name);
        EXPECT_EQ(capture.errorCount(), 1) << name;
    }
    LogCapture capture;
    animator->SetBool("Jump", true);  // a trigger, not a bool
    animator->SetTrigger("Missing");
    EXPECT_EQ(capture.errorCount(), 2);
    EXPECT_EQ(state(), "Idle");
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo().normalizedTime, t);
}

TEST_F(AnimatorTest, DeactivatingTheObjectResetsToTheDefaultStateAndDisablingPauses) {
    animator->Play("Hidden");
    engine->run(1, 0.05f);
    // Switching the component off and on keeps the state, while doing the same to the object goes
    // back to Idle. No frame runs in between: both take effect at once.
    animator->setEnabled(false);
    animator->setEnabled(true);
    EXPECT_EQ(state(), "Hidden");
    object->SetActive(false);
    object->SetActive(true);
    EXPECT_EQ(state(), "Idle");
}

TEST(AnimatorController, MalformedControllersAreLoggedAndGiveNone) {
    Engine e;
    struct Case {
        const char* doc;
        const char* message;
    };
    // Each document goes wrong in the one way its message names. The missing target "B", for
    // instance, comes with an exit time, so the complaint about a transition without conditions
    // does not apply to it.
    const Case cases[] = {
        {R"({"states": []})", "at least one state"},
        {R"({"states": [{"name": "A", "clip": "missing"}]})", "no clip"},
        {R"({"states": [{"name": "A", "transitions": [{"to": "B", "exitTime": 1}]}]})", "no state \"B\""},
        {R"({"states": [{"name": "A", "transitions": [{"to": "A"}]}]})", "a condition or an exit time"},
        {R"({"states": [{"name": "A", "transitions": [{"to": "A", "conditions": [{"parameter": "p"}]}]}]})", "no parameter"},
        {R"({"clips": {"c": {"duration": 0}}, "states": [{"name": "A", "clip": "c"}]})", "duration"},
        {R"({"clips": {"c": {"curves": [{"property": "colour", "keys": [[0, 1]]}]}}, "states": [{"name": "A"}]})", "unknown property"},
        {R"({"clips": {"c": {"curves": [{"property": "enabled", "keys": [[0, true]]}]}}, "states": [{"name": "A"}]})", "component"},
        {R"({"clips": {"c": {"events": [{"time": 0, "function": "F", "int": 1, "string": "x"}]}}, "states": [{"name": "A"}]})", "one argument"},
        {R"({"states": [{"name": "A"}, {"name": "A"}]})", "twice"},
        {R"({"states": [{"name": "A"}], "speed": 2})", "unknown member"},
    };
    for (const Case& c : cases) {
        LogCapture log;
        EXPECT_FALSE(AnimatorController::FromJson(Json::parse(c.doc), "bad")) << c.doc;
        // Matches a part of the message, enough to tell that the document was refused for the
        // intended reason and not for another one.
        EXPECT_TRUE(log.containsError(c.message)) << c.doc;
    }
    LogCapture log;
    EXPECT_FALSE(AnimatorController::Load("not/there"));
    EXPECT_TRUE(log.containsError("not/there"));
}

}  // namespace
