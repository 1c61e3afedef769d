#include "engine/input/Input.h"

#include <SDL.h>

#include <algorithm>
#include <cstdint>

#include "engine/core/Log.h"
#include "engine/core/SceneLoader.h"
#include "engine/core/Time.h"
#include "engine/input/InputSystem.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"

namespace engine {
namespace {

InputSystem& sys() { return Engine::current().system<InputSystem>(); }

constexpr int kMaxFingers = 10;

bool keyFromName(std::string_view n, KeyCode& out) {
    if (n == "Escape") out = KeyCode::Escape;
    else if (n == "Back") out = KeyCode::Back;
    else if (n == "M") out = KeyCode::M;
    else if (n == "Space") out = KeyCode::Space;
    else if (n == "Return") out = KeyCode::Return;
    else return false;
    return true;
}

KeyCode keyFromScancode(SDL_Scancode s) {
    switch (s) {
        case SDL_SCANCODE_ESCAPE:
        case SDL_SCANCODE_AC_BACK: return KeyCode::Escape;
        case SDL_SCANCODE_M: return KeyCode::M;
        case SDL_SCANCODE_SPACE: return KeyCode::Space;
        case SDL_SCANCODE_RETURN: return KeyCode::Return;
        default: return KeyCode::None;
    }
}

}  // namespace

// ---- the static facade ---------------------------------------------------------------------------

int Input::touchCount() { return int(sys().touches().size()); }

Touch Input::GetTouch(int index) {
    const auto& t = sys().touches();
    if (index < 0 || size_t(index) >= t.size()) {
        Log::Error("Input.GetTouch({0}): there are {1} touches", index, t.size());
        return {};
    }
    return t[size_t(index)];
}

const std::vector<Touch>& Input::touches() { return sys().touches(); }
bool Input::GetKeyDown(KeyCode key) { return sys().keyDown(key); }
bool Input::GetKey(KeyCode key) { return sys().keyHeld(key); }
Vec2 Input::mousePosition() { return sys().mousePosition(); }
bool Input::GetMouseButtonDown(int button) { return sys().mouseButtonDown(button); }
bool Input::GetMouseButton(int button) { return sys().mouseButton(button); }
bool Input::GetMouseButtonUp(int button) { return sys().mouseButtonUp(button); }

void Input::InjectTouchDown(int fingerId, Vec2 position) { sys().InjectTouch(InputSystem::TouchAction::Down, fingerId, position); }
void Input::InjectTouchMove(int fingerId, Vec2 position) { sys().InjectTouch(InputSystem::TouchAction::Move, fingerId, position); }
void Input::InjectTouchUp(int fingerId, Vec2 position) { sys().InjectTouch(InputSystem::TouchAction::Up, fingerId, position); }
void Input::InjectTouchCancel(int fingerId) { sys().InjectTouch(InputSystem::TouchAction::Cancel, fingerId, {}); }
void Input::InjectKeyDown(KeyCode key) { sys().InjectKey(key, true); }
void Input::InjectKeyUp(KeyCode key) { sys().InjectKey(key, false); }

// ---- the system ----------------------------------------------------------------------------------

void InputSystem::InjectTouch(TouchAction action, int fingerId, Vec2 position) {
    if (fingerId < 0 || fingerId >= kMaxFingers) {
        Log::Error("Injected touch with finger {0}: fingers are 0 to {1}", fingerId, kMaxFingers - 1);
        return;
    }
    Pending p;
    p.kind = Pending::Touch;
    p.action = action;
    p.finger = fingerId;
    p.position = position;
    injected_.push_back(p);
}

void InputSystem::InjectKey(KeyCode key, bool down) {
    if (key == KeyCode::None) return;
    Pending p;
    p.kind = Pending::Key;
    p.key = key;
    p.down = down;
    injected_.push_back(p);
}

bool InputSystem::LoadReplay(const std::string& path) {
    Json doc;
    std::string error;
    if (!SceneLoader::readJsonFile(path, doc, error)) {
        Log::Error("Input file: {0}", error);
        return false;
    }
    return LoadReplay(doc, path);
}

bool InputSystem::LoadReplay(const Json& events, const std::string& name) {
    if (!events.is_array()) {
        Log::Error("Input file {0}: expected a list of events, got {1}", name, jsonKind(events));
        return false;
    }
    for (size_t i = 0; i < events.size(); ++i) {
        const Json& e = events[i];
        try {
            if (!e.is_object()) dataError("expected an object");
            Pending p;
            int64_t frame = -1;
            bool hasTouch = false, hasKey = false, hasX = false, hasY = false, hasAction = false, hasApp = false;
            for (auto it = e.begin(); it != e.end(); ++it) {
                const std::string& k = it.key();
                const Json& v = it.value();
                if (k == "frame") {
                    if (!v.is_number_integer() || v.get<int64_t>() < 1) dataError("\"frame\" is a whole number from 1");
                    frame = v.get<int64_t>();
                } else if (k == "touch") {
                    std::string a = v.is_string() ? v.get<std::string>() : "";
                    if (a == "down") p.action = TouchAction::Down;
                    else if (a == "move") p.action = TouchAction::Move;
                    else if (a == "up") p.action = TouchAction::Up;
                    else if (a == "cancel") p.action = TouchAction::Cancel;
                    else dataError("\"touch\" is \"down\", \"move\", \"up\" or \"cancel\"");
                    hasTouch = true;
                } else if (k == "finger") {
                    if (!v.is_number_integer() || !v.is_number_unsigned() || v.get<std::uint64_t>() >= kMaxFingers)
                        dataError("\"finger\" is a whole number from 0 to 9");
                    p.finger = int(v.get<std::uint64_t>());
                } else if (k == "x" || k == "y") {
                    if (!v.is_number()) dataError("\"" + k + "\" is a number");
                    (k == "x" ? p.position.x : p.position.y) = numberAs<float>(v);
                    (k == "x" ? hasX : hasY) = true;
                } else if (k == "key") {
                    if (!v.is_string() || !keyFromName(v.get<std::string>(), p.key))
                        dataError("\"key\" is \"Escape\", \"Back\", \"M\", \"Space\" or \"Return\"");
                    hasKey = true;
                } else if (k == "app") {
                    std::string a = v.is_string() ? v.get<std::string>() : "";
                    if (a != "pause" && a != "resume" && a != "focus" && a != "blur")
                        dataError("\"app\" is \"pause\", \"resume\", \"focus\" or \"blur\"");
                    p.app = a;
                    hasApp = true;
                } else if (k == "action") {
                    std::string a = v.is_string() ? v.get<std::string>() : "";
                    if (a != "down" && a != "up") dataError("\"action\" is \"down\" or \"up\"");
                    p.down = a == "down";
                    hasAction = true;
                } else {
                    dataError("unknown member \"" + k + "\"");
                }
            }
            if (frame < 0) dataError("\"frame\" is missing");
            if (int(hasTouch) + int(hasKey) + int(hasApp) != 1) dataError("an event has one of \"touch\", \"key\" or \"app\"");
            if (hasApp) {
                if (hasAction || hasX || hasY) dataError("an \"app\" event has no other members");
                p.kind = Pending::App;
            } else if (hasTouch) {
                if (p.action != TouchAction::Cancel && !(hasX && hasY)) dataError("a touch needs \"x\" and \"y\"");
                if (hasAction) dataError("\"action\" belongs to key events");
                p.kind = Pending::Touch;
                p.scaleFromReference = true;
            } else {
                if (!hasAction) dataError("a key event needs \"action\"");
                p.kind = Pending::Key;
            }
            replay_.emplace(frame, p);
        } catch (const DataError& ex) {
            Log::Error("Input file {0}, event {1}: {2}; skipped", name, i, ex.what());
        }
    }
    return true;
}

Touch* InputSystem::find(int fingerId) {
    for (Touch& t : touches_)
        if (t.fingerId == fingerId) return &t;
    return nullptr;
}

int InputSystem::freeFingerId() const {
    for (int id = 0;; ++id) {
        bool used = (id == 0 && mouseIsTouch_);
        for (const Touch& t : touches_) used = used || t.fingerId == id;
        for (const auto& [sdl, mine] : sdlFingers_) used = used || mine == id;
        if (!used) return id;
    }
}

bool InputSystem::mouseButton(int button) const {
    if (button == 0) {
        for (const Touch& t : touches_)
            if (t.fingerId == 0) return t.phase != TouchPhase::Ended && t.phase != TouchPhase::Canceled;
        return false;
    }
    return button > 0 && button < 3 && buttons_[button];
}

bool InputSystem::mouseButtonDown(int button) const {
    if (button == 0) {
        for (const Touch& t : touches_)
            if (t.fingerId == 0) return t.phase == TouchPhase::Began;
        return false;
    }
    return button > 0 && button < 3 && buttonsDown_[button];
}

bool InputSystem::mouseButtonUp(int button) const {
    if (button == 0) {
        for (const Touch& t : touches_)
            if (t.fingerId == 0) return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
        return false;
    }
    return button > 0 && button < 3 && buttonsUp_[button];
}

Vec2 InputSystem::windowToScreen(float x, float y) const {
    if (auto* r = Engine::current().findSystem<RenderSystem>()) return r->WindowToScreen({x, y});
    return {x, float(Screen::height()) - y};
}

void InputSystem::apply(const Pending& e, std::vector<Pending>& deferred) {
    if (e.kind == Pending::App) {
        Engine& engine = Engine::current();
        if (e.app == "pause") engine.SetApplicationPaused(true);
        else if (e.app == "resume") engine.SetApplicationPaused(false);
        else engine.SetApplicationFocus(e.app == "focus");
        return;
    }
    if (e.kind == Pending::Key) {
        // Escape and the back key are one key that reads under both names.
        std::vector<KeyCode> keys{e.key};
        if (e.key == KeyCode::Escape || e.key == KeyCode::Back) keys = {KeyCode::Escape, KeyCode::Back};
        for (KeyCode k : keys) {
            if (e.down) {
                if (keysHeld_.insert(k).second) keysDown_.insert(k);
            } else if (keysHeld_.erase(k)) {
                keysUp_.insert(k);
            }
        }
        return;
    }
    Vec2 pos = e.position;
    if (e.scaleFromReference)
        pos = {pos.x * float(Screen::width()) / float(Screen::kReferenceWidth),
               pos.y * float(Screen::height()) / float(Screen::kReferenceHeight)};
    Touch* t = find(e.finger);
    const bool begun = std::find(begunThisFrame_.begin(), begunThisFrame_.end(), e.finger) != begunThisFrame_.end();
    const bool finished = t && (t->phase == TouchPhase::Ended || t->phase == TouchPhase::Canceled);
    if (e.action != TouchAction::Cancel) mouse_ = pos;
    switch (e.action) {
        case TouchAction::Down:
            if (finished) {
                deferred.push_back(e);  // the same finger again: seen down in the next frame
            } else if (t) {
                Log::Warning("Touch {0} went down while already down; taken as a move", e.finger);
                t->deltaPosition += pos - t->position;
                t->position = pos;
                if (!begun) t->phase = TouchPhase::Moved;
            } else {
                touches_.push_back({e.finger, pos, {}, TouchPhase::Began});
                begunThisFrame_.push_back(e.finger);
            }
            break;
        case TouchAction::Move:
            if (!t || finished) break;
            t->deltaPosition += pos - t->position;
            t->position = pos;
            if (!begun && t->deltaPosition != Vec2{}) t->phase = TouchPhase::Moved;
            break;
        case TouchAction::Up:
        case TouchAction::Cancel:
            if (!t || finished) break;
            if (begun) {
                deferred.push_back(e);  // a Began must be seen before the finger lifts
                break;
            }
            if (e.action == TouchAction::Up) {
                t->deltaPosition += pos - t->position;
                t->position = pos;
            }
            t->phase = e.action == TouchAction::Up ? TouchPhase::Ended : TouchPhase::Canceled;
            break;
    }
}

void InputSystem::handleSdl(const SDL_Event& ev, std::vector<Pending>& out) {
    auto touch = [&](TouchAction a, int finger, Vec2 p) {
        Pending e;
        e.kind = Pending::Touch;
        e.action = a;
        e.finger = finger;
        e.position = p;
        out.push_back(e);
    };
    Engine& engine = Engine::current();
    switch (ev.type) {
        case SDL_QUIT: engine.Quit(); break;
        case SDL_WINDOWEVENT:
            if (ev.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) engine.SetApplicationFocus(true);
            else if (ev.window.event == SDL_WINDOWEVENT_FOCUS_LOST) engine.SetApplicationFocus(false);
            break;
        case SDL_APP_WILLENTERBACKGROUND: engine.SetApplicationPaused(true); break;
        case SDL_APP_DIDENTERFOREGROUND: engine.SetApplicationPaused(false); break;
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            if (ev.key.repeat) break;
            KeyCode k = keyFromScancode(ev.key.keysym.scancode);
            if (k == KeyCode::None) break;
            Pending e;
            e.kind = Pending::Key;
            e.key = k;
            e.down = ev.type == SDL_KEYDOWN;
            out.push_back(e);
            break;
        }
        case SDL_MOUSEMOTION:
            if (ev.motion.which == SDL_TOUCH_MOUSEID) break;
            mouse_ = windowToScreen(float(ev.motion.x), float(ev.motion.y));
            if (mouseIsTouch_) touch(TouchAction::Move, 0, mouse_);
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            if (ev.button.which == SDL_TOUCH_MOUSEID) break;
            const bool down = ev.type == SDL_MOUSEBUTTONDOWN;
            Vec2 p = windowToScreen(float(ev.button.x), float(ev.button.y));
            mouse_ = p;
            int b = ev.button.button == SDL_BUTTON_LEFT ? 0 : ev.button.button == SDL_BUTTON_RIGHT ? 1
                    : ev.button.button == SDL_BUTTON_MIDDLE ? 2 : -1;
            if (b == 0) {
                if (down && !mouseIsTouch_ && sdlFingers_.empty() && !find(0)) {
                    mouseIsTouch_ = true;
                    touch(TouchAction::Down, 0, p);
                } else if (!down && mouseIsTouch_) {
                    mouseIsTouch_ = false;
                    touch(TouchAction::Up, 0, p);
                }
            } else if (b > 0) {
                if (down && !buttons_[b]) buttonsDown_[b] = true;
                if (!down && buttons_[b]) buttonsUp_[b] = true;
                buttons_[b] = down;
            }
            break;
        }
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            int w = 0, h = 0;
            if (auto* r = engine.findSystem<RenderSystem>(); r && r->window()) SDL_GetWindowSize(r->window(), &w, &h);
            Vec2 p = windowToScreen(ev.tfinger.x * float(w), ev.tfinger.y * float(h));
            auto it = sdlFingers_.find(int64_t(ev.tfinger.fingerId));
            if (ev.type == SDL_FINGERDOWN) {
                if (it != sdlFingers_.end()) break;
                int id = freeFingerId();
                if (id >= kMaxFingers) break;
                sdlFingers_[int64_t(ev.tfinger.fingerId)] = id;
                touch(TouchAction::Down, id, p);
            } else if (it != sdlFingers_.end()) {
                int id = it->second;
                if (ev.type == SDL_FINGERUP) sdlFingers_.erase(it);
                touch(ev.type == SDL_FINGERUP ? TouchAction::Up : TouchAction::Move, id, p);
            }
            break;
        }
        default: break;
    }
}

void InputSystem::onInput() {
    touches_.erase(std::remove_if(touches_.begin(), touches_.end(),
                                  [](const Touch& t) { return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled; }),
                   touches_.end());
    for (Touch& t : touches_) {
        t.phase = TouchPhase::Stationary;
        t.deltaPosition = {};
    }
    begunThisFrame_.clear();
    keysDown_.clear();
    keysUp_.clear();
    for (int b = 0; b < 3; ++b) buttonsDown_[b] = buttonsUp_[b] = false;

    // Held over from the last frame first, then the replay, injections and the platform's events.
    std::vector<Pending> events;
    events.swap(deferred_);
    const int64_t frame = Time::frameCount();
    while (!replay_.empty() && replay_.begin()->first <= frame) {
        events.push_back(replay_.begin()->second);
        replay_.erase(replay_.begin());
    }
    events.insert(events.end(), injected_.begin(), injected_.end());
    injected_.clear();
    if (SDL_WasInit(SDL_INIT_EVENTS)) {
        SDL_Event ev;
        while (SDL_PollEvent(&ev)) handleSdl(ev, events);
    }
    for (const Pending& e : events) apply(e, deferred_);
    std::stable_sort(touches_.begin(), touches_.end(), [](const Touch& a, const Touch& b) { return a.fingerId < b.fingerId; });
}

}  // namespace engine
