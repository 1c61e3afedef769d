// Touch phases and keys from injected, replayed and SDL events.
#include <SDL.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Schema.h"
#include "engine/core/TempAssets.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/render/RenderSystem.h"

using namespace engine;
using ::testing::ElementsAre;

namespace {

// A value outside the five enumerators falls past the switch and reads as "?", so a bad phase
// shows up as a failed comparison instead of undefined behaviour.
const char* phaseName(TouchPhase p) {
    switch (p) {
        case TouchPhase::Began: return "Began";
        case TouchPhase::Moved: return "Moved";
        case TouchPhase::Stationary: return "Stationary";
        case TouchPhase::Ended: return "Ended";
        case TouchPhase::Canceled: return "Canceled";
    }
    return "?";
}

/// "finger:phase" for each touch of the current frame, in list order.
std::vector<std::string> seen() {
    std::vector<std::string> r;
    for (const Touch& t : Input::touches()) r.push_back(std::to_string(t.fingerId) + ":" + phaseName(t.phase));
    return r;
}

/// Records, in Update, what each frame's touch list looked like.
class TouchLog : public Behaviour {
    ENGINE_COMPONENT(TouchLog)
public:
    // One entry per Update, including an empty one for a frame without touches, so the index of an
    // entry is the number of frames since the component began updating.
    std::vector<std::vector<std::string>> frames;
    void Update() override { frames.push_back(seen()); }
};
void TouchLog::describe(Schema&) {}
ENGINE_REGISTER(TouchLog)

/// Records application focus and pause calls.
class AppEventLog : public Behaviour {
    ENGINE_COMPONENT(AppEventLog)
public:
    std::vector<std::string> calls;
    void OnApplicationFocus(bool f) override { calls.push_back(f ? "focus" : "blur"); }
    void OnApplicationPause(bool p) override { calls.push_back(p ? "pause" : "resume"); }
};
void AppEventLog::describe(Schema&) {}
ENGINE_REGISTER(AppEventLog)

TEST(Input, PhasesFollowTheFingerAndAnEndedTouchIsListedForItsFrame) {
    Engine e;
    // One frame of the scenario: inject runs before the frame, and expected is compared with
    // seen() after it.
    struct Step {
        std::function<void()> inject;
        std::vector<std::string> expected;
    };
    // The steps share one engine, so each starts from the touches the earlier ones left behind.
    // The second move to (20, 15) changes nothing and therefore reads as Stationary. In the last
    // step finger 2 has already ended and finger 4 was never down, so neither the move nor the up
    // may produce a touch.
    const std::vector<Step> steps = {
        {[] { Input::InjectTouchDown(0, {10, 10}); }, {"0:Began"}},
        {[] {}, {"0:Stationary"}},
        {[] { Input::InjectTouchMove(0, {20, 15}); Input::InjectTouchDown(1, {300, 300}); }, {"0:Moved", "1:Began"}},
        {[] { Input::InjectTouchMove(0, {20, 15}); }, {"0:Stationary", "1:Stationary"}},
        {[] { Input::InjectTouchUp(0, {25, 15}); Input::InjectTouchCancel(1); }, {"0:Ended", "1:Canceled"}},
        {[] {}, {}},
        // Down and up within one frame: Began is still seen, Ended in the next frame.
        {[] { Input::InjectTouchDown(2, {5, 5}); Input::InjectTouchUp(2, {5, 5}); }, {"2:Began"}},
        {[] {}, {"2:Ended"}},
        {[] { Input::InjectTouchMove(2, {9, 9}); Input::InjectTouchUp(4, {1, 1}); }, {}},
    };
    for (size_t i = 0; i < steps.size(); ++i) {
        // Injected events take effect in the frame that follows, so the injection has to come
        // before run(1) and the check after it.
        steps[i].inject();
        e.run(1);
        EXPECT_EQ(seen(), steps[i].expected) << "step " << i;
    }
}

TEST(Input, DeltaPositionIsTheMovementSinceTheLastFrame) {
    Engine e;
    Input::InjectTouchDown(0, {100, 100});
    e.run(1);
    Input::InjectTouchMove(0, {110, 105});
    // Two moves in one frame merge into one. The delta runs from the position of the last frame to
    // the final one, (130 - 100, 90 - 100) = (30, -10), and the stop at (110, 105) leaves no
    // trace.
    Input::InjectTouchMove(0, {130, 90});
    e.run(1);
    Touch t = Input::GetTouch(0);
    EXPECT_EQ(t.position, (Vec2{130, 90}));
    EXPECT_EQ(t.deltaPosition, (Vec2{30, -10}));
    // The mouse functions read the same touch: finger 0 gives the pointer position and holds
    // button 0 down.
    EXPECT_EQ(Input::mousePosition(), (Vec2{130, 90}));
    EXPECT_TRUE(Input::GetMouseButton(0));
    e.run(1);
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, (Vec2{}));
    // One touch is listed, so index 3 is out of range. That logs a single error and still returns
    // a Touch, with finger 0. The capture has to exist before the call to count it.
    LogCapture log;
    EXPECT_EQ(Input::GetTouch(3).fingerId, 0);
    EXPECT_EQ(log.errorCount(), 1);
}

// Back and Escape share one key state. A press injected as Back is seen under both names, and a
// release injected as Escape also lets go of Back. GetKeyDown holds for the frame of the press,
// while GetKey stays true until the release.
TEST(Input, TheBackKeyReadsAsEscapeAndKeysAreDownForOneFrame) {
    Engine e;
    Input::InjectKeyDown(KeyCode::Back);
    e.run(1);
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Back));
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::M));
    e.run(1);
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Escape));
    EXPECT_TRUE(Input::GetKey(KeyCode::Escape));
    Input::InjectKeyUp(KeyCode::Escape);
    Input::InjectKeyDown(KeyCode::M);
    e.run(1);
    EXPECT_FALSE(Input::GetKey(KeyCode::Back));
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::M));
}

TEST(Input, AReplayFileDeliversTouchesAndKeysAtItsFramesScaledToTheScreen) {
    coretest::TempAssets files;
    // The first six rows are good; the other nine are each refused with one error. They cover an
    // unknown touch kind, a finger out of range, missing coordinates, frame 0, an unknown key, a
    // missing action and an extra field. Finger 4294967296 is 2^32, which would turn into finger 0
    // if it were cut to 32 bits, and 1e300 is too large for a float.
    files.write("input.json", R"([
        {"frame": 2, "touch": "down", "finger": 0, "x": 360, "y": 640},
        {"frame": 3, "touch": "move", "finger": 0, "x": 720, "y": 1280},
        {"frame": 3, "touch": "down", "finger": 1, "x": 0, "y": 0},
        {"frame": 4, "touch": "up", "finger": 0, "x": 720, "y": 1280},
        {"frame": 5, "touch": "cancel", "finger": 1},
        {"frame": 5, "key": "M", "action": "down"},
        {"frame": 6, "touch": "wiggle", "x": 1, "y": 1},
        {"frame": 6, "touch": "down", "finger": 12, "x": 1, "y": 1},
        {"frame": 6, "touch": "down"},
        {"frame": 0, "key": "M", "action": "up"},
        {"frame": 6, "key": "Q", "action": "down"},
        {"frame": 6, "key": "M"},
        {"frame": 6, "touch": "down", "x": 1, "y": 1, "extra": true},
        {"frame": 6, "touch": "down", "finger": 4294967296, "x": 1, "y": 1},
        {"frame": 6, "touch": "down", "finger": 2, "x": 1e300, "y": 1}
    ])");
    Engine e;
    // Replay coordinates are given for a 720 by 1280 screen. At 360 by 640 they are halved, so
    // (360, 640) arrives as (180, 320).
    e.system<RenderSystem>().StartHeadless(360, 640);
    auto* log = GameObject::Create("log")->AddComponent<TouchLog>();
    LogCapture capture;
    auto& input = e.system<InputSystem>();
    // Refused rows do not fail the load; the good ones are kept and the result is still true.
    ASSERT_TRUE(input.LoadReplay(files.dir() + "/input.json"));
    EXPECT_EQ(capture.errorCount(), 9);
    // The refused rows at frame 6 do not count towards the last frame.
    EXPECT_EQ(input.replayLastFrame(), 5);
    bool mDown = false;
    Vec2 centre, corner;
    // Positions and key presses are picked up inside the loop because later frames overwrite them.
    // Frame 1 comes before the first event and frame 6 after the last, so both log an empty list.
    for (int i = 0; i < 6; ++i) {
        e.run(1);
        if (Time::frameCount() == 2) centre = Input::GetTouch(0).position;
        if (Time::frameCount() == 3) corner = Input::GetTouch(0).position;
        if (Time::frameCount() == 5) mDown = Input::GetKeyDown(KeyCode::M);
    }
    EXPECT_THAT(log->frames, ElementsAre(std::vector<std::string>{}, std::vector<std::string>{"0:Began"},
                                         std::vector<std::string>{"0:Moved", "1:Began"},
                                         std::vector<std::string>{"0:Ended", "1:Stationary"},
                                         std::vector<std::string>{"1:Canceled"}, std::vector<std::string>{}));
    EXPECT_EQ(centre, (Vec2{180, 320}));
    EXPECT_EQ(corner, (Vec2{360, 640}));
    EXPECT_TRUE(mDown);
    EXPECT_EQ(input.replayPending(), 0u);

    // Clearing drops the nine earlier errors. Unlike a bad row, a missing file or a root that is
    // not an array fails the whole load, with one error each.
    capture.clear();
    EXPECT_FALSE(input.LoadReplay(files.dir() + "/missing.json"));
    EXPECT_FALSE(input.LoadReplay(Json::parse(R"({"frame": 1})"), "object"));
    EXPECT_EQ(capture.errorCount(), 2);
}

TEST(Input, AReplayedTapTouchesTheCentreTheResolverGivesAndSkipsWhatItCannotFind) {
    Engine e;
    e.system<RenderSystem>().StartHeadless(720, 1280);
    auto* log = GameObject::Create("log")->AddComponent<TouchLog>();
    LogCapture capture;
    auto& input = e.system<InputSystem>();
    // The resolver turns a name into a screen position. Returning false means nothing was found,
    // and then no touch is made.
    input.SetTapResolver([](const std::string& name, Vec2& p) {
        if (name != "PlayButton") return false;
        p = {100, 200};
        return true;
    });
    // A tap becomes a down in its own frame and an up in the next, here frames 2 and 3. Two rows
    // are refused while loading, one of them for giving x beside a tap. "Nowhere" is a valid row:
    // its name is looked up when frame 5 comes, so its error arrives after the count of two.
    ASSERT_TRUE(input.LoadReplay(Json::parse(R"([
        {"frame": 2, "tap": "PlayButton"},
        {"frame": 5, "tap": "Nowhere"},
        {"frame": 6, "tap": "PlayButton", "x": 1},
        {"frame": 6, "tap": ""}
    ])"), "taps"));
    EXPECT_EQ(capture.errorCount(), 2);
    Vec2 at;
    for (int i = 0; i < 6; ++i) {
        e.run(1);
        if (Time::frameCount() == 2) at = Input::GetTouch(0).position;
    }
    EXPECT_THAT(log->frames, ElementsAre(std::vector<std::string>{}, std::vector<std::string>{"0:Began"},
                                         std::vector<std::string>{"0:Ended"}, std::vector<std::string>{},
                                         std::vector<std::string>{}, std::vector<std::string>{}));
    // Screen pixels as the resolver gives them, not scaled from the reference screen.
    EXPECT_EQ(at, (Vec2{100, 200}));
    EXPECT_TRUE(capture.containsError("no active object named \"Nowhere\""));
}

TEST(Input, SdlEventsBecomeTouchesKeysAndApplicationEvents) {
    // The event subsystem must be running before SDL_PushEvent can queue anything.
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_EVENTS), 0);
    {
        // The inner block destroys the engine before SDL_QuitSubSystem shuts the event queue down.
        Engine e;
        e.system<InputSystem>();
        auto* app = GameObject::Create("app")->AddComponent<AppEventLog>();
        e.system<RenderSystem>().StartHeadless(720, 1280);
        // SDL copies the event into its queue, so the address of the local parameter is enough.
        auto push = [](SDL_Event ev) { SDL_PushEvent(&ev); };
        SDL_Event ev{};
        ev.type = SDL_MOUSEBUTTONDOWN;
        ev.button.button = SDL_BUTTON_LEFT;
        ev.button.x = 100;
        ev.button.y = 200;  // window rows go down; the screen's y goes up
        push(ev);
        // SDL_Event is a union, so it is cleared before each reuse to keep fields of the previous
        // event out of the next one.
        ev = {};
        ev.type = SDL_KEYDOWN;
        ev.key.keysym.scancode = SDL_SCANCODE_AC_BACK;
        push(ev);
        e.run(1);
        ASSERT_EQ(Input::touchCount(), 1);
        EXPECT_EQ(Input::GetTouch(0).fingerId, 0);
        // The y axis is flipped against the screen height: 1280 - 200 = 1080. The left mouse
        // button acts as finger 0.
        EXPECT_EQ(Input::GetTouch(0).position, (Vec2{100, 1080}));
        EXPECT_TRUE(Input::GetMouseButtonDown(0));
        EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));

        ev = {};
        ev.type = SDL_MOUSEBUTTONUP;
        ev.button.button = SDL_BUTTON_LEFT;
        ev.button.x = 100;
        ev.button.y = 200;
        push(ev);
        e.run(1);
        EXPECT_TRUE(Input::GetMouseButtonUp(0));
        EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);

        for (auto w : {SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_FOCUS_GAINED}) {
            ev = {};
            ev.type = SDL_WINDOWEVENT;
            ev.window.event = Uint8(w);
            push(ev);
        }
        for (auto t : {SDL_APP_WILLENTERBACKGROUND, SDL_APP_DIDENTERFOREGROUND, SDL_QUIT}) {
            ev = {};
            ev.type = Uint32(t);
            push(ev);
        }
        // One frame takes all five queued events in order. The two window events give blur and
        // focus, the two application events give pause and resume, and SDL_QUIT shows in
        // quitRequested() without adding a call.
        e.run(1);
        EXPECT_THAT(app->calls, ElementsAre("blur", "focus", "pause", "resume"));
        EXPECT_TRUE(e.quitRequested());
    }
    SDL_QuitSubSystem(SDL_INIT_EVENTS);
}

}  // namespace
