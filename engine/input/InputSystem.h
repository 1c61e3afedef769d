#pragma once
// The input phase: SDL events (when SDL's event queue is running, i.e. with a window), injected
// touches and keys, and replayed input files, turned into the frame's touch list and key state
// that engine::Input reads.
//
// Touches: a finger that goes down is listed as Began in that frame; then Moved in frames where
// it moved and Stationary in the others; Ended or Canceled in the frame it lifts, and gone in the
// next. A finger that goes down and up within one frame is seen as Began, then Ended in the next
// frame. The left mouse button is finger 0 while no real touch is down; real fingers take the
// smallest free id. Window focus, the app going to the background and back, and the window's close
// request reach Engine::SetApplicationFocus, SetApplicationPaused and Quit. The system polls from
// the frame it is created in: an application with a window creates it at start
// (`Engine::current().system<InputSystem>()`); engine::Input creates it on first use otherwise.
//
// Replay files (`--input FILE`): a JSON list of events, each applied in the input phase of the
// frame whose Time::frameCount equals "frame" (the first frame is 1):
//
//   [
//     {"frame": 12, "touch": "down", "finger": 0, "x": 360, "y": 640},
//     {"frame": 13, "touch": "move", "finger": 0, "x": 380, "y": 600},
//     {"frame": 20, "touch": "up",   "finger": 0, "x": 380, "y": 600},
//     {"frame": 21, "touch": "cancel", "finger": 1},
//     {"frame": 40, "key": "Escape", "action": "down"},
//     {"frame": 41, "key": "Escape", "action": "up"}
//   ]
//
//   touch:  "down" | "move" | "up" | "cancel";  finger: 0..9 (default 0);
//           x, y: pixels of the 720x1280 reference screen, origin bottom left, y up, scaled to the
//           actual screen (required except for "cancel").
//   key:    "Escape" | "Back" | "M" | "Space" | "Return";  action: "down" | "up".
//   app:    "pause" | "resume" (the application goes to the background and back) |
//           "focus" | "blur" (the window gains or loses focus), e.g. {"frame": 90, "app": "pause"}.
// Events of one frame apply in file order. A malformed entry is logged with its index and skipped.
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Schema.h"
#include "engine/input/Input.h"

union SDL_Event;

namespace engine {

class InputSystem : public EngineSystem {
public:
    /// Runs before other systems' onInput.
    static constexpr int kOrder = -1000;
    int order() const override { return kOrder; }

    enum class TouchAction { Down, Move, Up, Cancel };
    /// Queues a touch for the next input phase; position in screen pixels, origin bottom left.
    void InjectTouch(TouchAction action, int fingerId, Vec2 position);
    /// Queues a key change for the next input phase.
    void InjectKey(KeyCode key, bool down);

    /// Schedules the events of a replay file; false (and errors in the log) when it cannot be read.
    /// Malformed entries are skipped; the rest still play.
    bool LoadReplay(const std::string& path);
    /// The same from parsed text; `name` is used in log lines.
    bool LoadReplay(const Json& events, const std::string& name);
    /// Replayed events not yet applied.
    size_t replayPending() const { return replay_.size(); }
    /// The frame of the last scheduled replay event; 0 when none.
    int64_t replayLastFrame() const { return replay_.empty() ? 0 : replay_.rbegin()->first; }

    const std::vector<Touch>& touches() const { return touches_; }
    bool keyDown(KeyCode k) const { return keysDown_.count(k) > 0; }
    bool keyHeld(KeyCode k) const { return keysHeld_.count(k) > 0; }
    Vec2 mousePosition() const { return mouse_; }
    bool mouseButton(int button) const;
    bool mouseButtonDown(int button) const;
    bool mouseButtonUp(int button) const;

    void onInput() override;

private:
    struct Pending {
        enum Kind { Touch, Key, App } kind = Touch;
        TouchAction action = TouchAction::Down;
        int finger = 0;
        Vec2 position;
        bool scaleFromReference = false;
        KeyCode key = KeyCode::None;
        bool down = false;
        std::string app;  // "pause" | "resume" | "focus" | "blur"
    };
    void apply(const Pending& e, std::vector<Pending>& deferred);
    void handleSdl(const SDL_Event& e, std::vector<Pending>& out);
    Touch* find(int fingerId);
    int freeFingerId() const;
    Vec2 windowToScreen(float x, float y) const;

    std::vector<Touch> touches_;
    std::vector<int> begunThisFrame_;
    std::vector<Pending> injected_;
    std::vector<Pending> deferred_;
    std::multimap<int64_t, Pending> replay_;
    std::set<KeyCode> keysHeld_, keysDown_, keysUp_;
    std::map<int64_t, int> sdlFingers_;
    bool mouseIsTouch_ = false;
    bool buttons_[3] = {false, false, false};
    bool buttonsDown_[3] = {false, false, false};
    bool buttonsUp_[3] = {false, false, false};
    Vec2 mouse_;
};

}  // namespace engine
