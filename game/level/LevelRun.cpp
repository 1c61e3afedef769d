/*
 * Starts a level through the game's loader, replays taps and drags as touches of one finger, and
 * decides how the run ended. Start listens for scene changes and requests the level; when its
 * scene becomes active, the clock and the input cursors are reset. Poll, called once per frame,
 * then hooks the fail events, checks for an end and injects the input that is due. The fail
 * callbacks only set flags, which Poll or the next activation of the scene turns into an outcome.
 */
#include "game/level/LevelRun.h"

#include <algorithm>

#include "engine/core/AssetPath.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneLoader.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/input/InputSystem.h"
#include "engine/render/Camera.h"
#include "game/core/GameManager.h"
#include "game/core/ILoader.h"
#include "game/level/IChaptersSettings.h"
#include "game/level/ILevelActionsController.h"
#include "game/level/ILevelController.h"

using engine::Log;

namespace {
ILevelController* findLevelController() { return engine::FindObjectOfType<ILevelController>(); }
constexpr int kTapFinger = 0;
}  // namespace

std::string LevelRun::SolutionPath(const std::string& sceneName) {
    std::string file = engine::AssetPath(engine::Engine::current().assetsDir() + "/solutions", sceneName);
    // A refused name must stay empty; adding the extension would turn it into a file name.
    return file.empty() ? file : file + ".json";
}

bool LevelRun::LoadSolution(const std::string& path, Solution& out) {
    engine::Json doc;
    std::string error;
    if (!engine::SceneLoader::readJsonFile(path, doc, error)) {
        Log::Error("Solution: {0}", error);
        return false;
    }
    return ParseSolution(doc, path, out);
}

bool LevelRun::LoadSolution(const std::string& path, std::vector<Tap>& out) {
    // Loads into a local, so `out` keeps its content when the file is rejected.
    Solution s;
    if (!LoadSolution(path, s)) return false;
    out = std::move(s.taps);
    return true;
}

namespace {
bool readPoint(const engine::Json& p, engine::Vec2& out) {
    if (!p.is_array() || p.size() != 2) return false;
    try {
        out = {engine::numberAs<float>(p[0]), engine::numberAs<float>(p[1])};
    } catch (const engine::DataError&) {
        return false;  // not a number, or beyond a float
    }
    return true;
}
// A missing or non-numeric value gives the fallback without an error, and a negative one becomes
// 0: a hold of -2 is read as 0.
double nonNegative(const engine::Json& o, const char* key, double fallback) {
    if (!o.contains(key) || !o[key].is_number()) return fallback;
    return std::max(0.0, o[key].get<double>());
}
}  // namespace

// All or nothing: `out` is assigned only at the end, so one bad tap, drag or star count leaves the
// caller's solution as it was.
bool LevelRun::ParseSolution(const engine::Json& doc, const std::string& name, Solution& out) {
    const bool hasTaps = doc.is_object() && doc.contains("taps");
    const bool hasDrags = doc.is_object() && doc.contains("drags");
    if (!doc.is_object() || (!hasTaps && !hasDrags) || (hasTaps && !doc["taps"].is_array()) ||
        (hasDrags && !doc["drags"].is_array())) {
        Log::Error("Solution {0}: expected {\"taps\": [...]} and/or {\"drags\": [...]}", name);
        return false;
    }
    Solution s;
    if (hasTaps) {
        const auto& taps = doc["taps"];
        for (size_t i = 0; i < taps.size(); ++i) {
            const auto& t = taps[i];
            Tap tap;
            if (!t.is_object() || !t.contains("time") || !t["time"].is_number() || !t.contains("world") ||
                !readPoint(t["world"], tap.world)) {
                Log::Error("Solution {0}: tap {1} needs \"time\" and \"world\": [x, y]", name, i);
                return false;
            }
            tap.time = t["time"].get<double>();
            tap.hold = nonNegative(t, "hold", tap.hold);
            // Taps keep their file order and Poll walks them with a single cursor, so a tap at 1.5
            // s listed after one at 4 s waits until 4 s. The same goes for drags.
            s.taps.push_back(tap);
        }
    }
    if (hasDrags) {
        const auto& drags = doc["drags"];
        for (size_t i = 0; i < drags.size(); ++i) {
            const auto& d = drags[i];
            Drag drag;
            // The path must have a point because Poll takes its first and last without checking.
            bool ok = d.is_object() && d.contains("time") && d["time"].is_number() && d.contains("path") && d["path"].is_array() &&
                      !d["path"].empty();
            if (ok) {
                for (const auto& p : d["path"]) {
                    engine::Vec2 v;
                    if (!readPoint(p, v)) {
                        ok = false;
                        break;
                    }
                    drag.path.push_back(v);
                }
            }
            if (!ok) {
                Log::Error("Solution {0}: drag {1} needs \"time\" and \"path\": [[x, y], ...]", name, i);
                return false;
            }
            drag.time = d["time"].get<double>();
            drag.duration = nonNegative(d, "duration", 0);
            drag.hold = nonNegative(d, "hold", drag.hold);
            s.drags.push_back(std::move(drag));
        }
    }
    if (doc.contains("stars")) {
        // Negative numbers and fractions fail the unsigned test, so -1 remains the mark for a file
        // that says nothing.
        if (!doc["stars"].is_number_unsigned() || doc["stars"].get<std::uint64_t>() > 3) {
            Log::Error("Solution {0}: \"stars\" is a whole number from 0 to 3", name);
            return false;
        }
        s.stars = int(doc["stars"].get<std::uint64_t>());
    }
    out = std::move(s);
    return true;
}

// Walks the path by length, not by point count, which keeps the speed even across segments of
// different size. For (0,0), (4,0), (4,2) over 3 s, at 2.5 s the finger has gone 5 of 6 units: 4
// use up the first segment, and 1 of 2 on the second gives (4,1).
engine::Vec2 LevelRun::DragPoint(const Drag& drag, double elapsed) {
    if (drag.path.empty()) return {};
    if (drag.path.size() == 1 || drag.duration <= 0 || elapsed >= drag.duration) return drag.path.back();
    if (elapsed <= 0) return drag.path.front();
    double total = 0;
    for (size_t i = 1; i < drag.path.size(); ++i) total += double((drag.path[i] - drag.path[i - 1]).length());
    // All points coincide, so there is no length to share out.
    if (total <= 0) return drag.path.back();
    double along = total * elapsed / drag.duration;
    for (size_t i = 1; i < drag.path.size(); ++i) {
        const engine::Vec2 a = drag.path[i - 1], b = drag.path[i];
        const double len = double((b - a).length());
        // The test on `len` skips repeated points, which would otherwise divide by zero.
        if (along <= len && len > 0) return a + (b - a) * float(along / len);
        along -= len;
    }
    // Reached when rounding leaves a tiny distance beyond the last segment.
    return drag.path.back();
}

LevelRun::LevelRun(int chapter, int level) : level_(chapter, level) {}

LevelRun::~LevelRun() {
    // The listener captures `this`, so it must not outlive the run; the scene service is reached
    // only while the engine still exists.
    if (engine::Engine::exists() && sceneToken_) engine::Scenes().activeSceneChanged.remove(sceneToken_);
}

bool LevelRun::Start() {
    GameManager* gm = GameManager::Existing();
    if (!gm || !gm->ChaptersSettings() || !gm->Loader()) {
        Log::Error("Level run: the services are not up");
        return false;
    }
    sceneName_ = gm->ChaptersSettings()->GetLevelSceneName(level_);
    if (sceneName_.empty() || !engine::Scenes().SceneExists(sceneName_)) {
        Log::Error("Level run: no scene for level {0}-{1}", level_.chapterNum, level_.levelNum);
        return false;
    }
    // Added before the load is requested, so the activation cannot be missed. Other scenes are
    // ignored by name.
    sceneToken_ = engine::Scenes().activeSceneChanged.add([this](const std::string&, engine::Scene& s) {
        if (s.name() == sceneName_) OnSceneActive();
    });
    gm->Loader()->LoadSceneWithCurtains(sceneName_, RoomType::level);
    return true;
}

void LevelRun::OnSceneActive() {
    // Checked before the reset below, which would otherwise start the replay over on the reloaded
    // level.
    if (failEnded_) {
        // The level reloads after a fail has ended: that run failed.
        Finish(Outcome::Failed, engine::Time::time() - levelStart_);
        return;
    }
    inLevel_ = true;
    // Solution times count from here, and the inputs are rewound with the clock, so pending finger
    // lifts from an earlier activation are dropped too.
    levelStart_ = engine::Time::time();
    nextTap_ = 0;
    nextDrag_ = 0;
    releases_.clear();
    activeDrags_.clear();
}

LevelRun::Outcome LevelRun::Finish(Outcome outcome, double levelTime) {
    outcome_ = outcome;
    if (const size_t left = inputsLeft()) {
        // 1e30 stands for a list with nothing left, so the minimum picks the other one: with no
        // taps left and a drag due at 12 s, 12 is logged.
        const double next = std::min(nextTap_ < taps_.size() ? taps_[nextTap_].time : 1e30,
                                     nextDrag_ < drags_.size() ? drags_[nextDrag_].time : 1e30);
        Log::Warning("Level run: {0} at {1} s with {2} solution input(s) never made (the first due at {3} s)",
                     outcome == Outcome::Won ? "won" : "lost", levelTime, left, next);
    }
    return outcome_;
}

LevelRun::Outcome LevelRun::Poll() {
    // An outcome, once reached, is final: later calls return it and inject nothing more.
    if (outcome_ != Outcome::Running || !inLevel_) return outcome_;
    ILevelController* lc = findLevelController();
    if (!lc) return outcome_;
    ILevelActionsController* hub = HubOf(lc);
    // Hooked from here because the hub can only be found once the level's controller exists; the
    // token keeps it to one time.
    if (!failToken_ && hub) {
        failToken_ = hub->onPellixFailEnd().add([this](PellixFailType) { failEnded_ = true; });
        failStartToken_ = hub->onPellixFailStart().add([this](PellixFailType type) {
            if (type == PellixFailType::pellixGotStuck) stuck_ = true;
        });
    }
    const double t = engine::Time::time() - levelStart_;
    // Stuck never ends by itself: the run is lost as soon as it starts.
    if (stuck_) return Finish(Outcome::Failed, t);
    if (lc->LevelCompleteFlag()) return Finish(Outcome::Won, t);
    auto& input = engine::Engine::current().system<engine::InputSystem>();
    // Lifts go before new presses since they share one finger: a tap at 1.0 s held 0.1 s is
    // released before one due at 1.1 s goes down.
    for (auto it = releases_.begin(); it != releases_.end();) {
        if (t >= it->first) {
            input.InjectTouch(engine::InputSystem::TouchAction::Up, kTapFinger, it->second);
            it = releases_.erase(it);
        } else {
            ++it;
        }
    }
    engine::Camera* cam = engine::Camera::main();
    auto toScreen = [cam](engine::Vec2 world) { return cam->WorldToScreenPoint({world.x, world.y, 0}).xy(); };
    while (nextTap_ < taps_.size() && t >= taps_[nextTap_].time) {
        // The cursor moves on even without a camera, so such a tap is dropped rather than retried.
        const Tap& tap = taps_[nextTap_++];
        if (!cam) {
            Log::Error("Level run: no camera to tap through");
            continue;
        }
        engine::Vec2 screen = toScreen(tap.world);
        input.InjectTouch(engine::InputSystem::TouchAction::Down, kTapFinger, screen);
        // The lift waits for a later Poll, as releases were handled above, and reuses this screen
        // point, so a moving camera does not shift it.
        releases_.emplace_back(t + std::max(tap.hold, 1e-3), screen);
    }
    while (nextDrag_ < drags_.size() && t >= drags_[nextDrag_].time) {
        if (!cam) {
            Log::Error("Level run: no camera to drag through");
            ++nextDrag_;
            continue;
        }
        input.InjectTouch(engine::InputSystem::TouchAction::Down, kTapFinger, toScreen(drags_[nextDrag_].path.front()));
        activeDrags_.push_back(nextDrag_++);
        // The finger moves from the next frame on, so the press lands where the drag starts.
        return outcome_;
    }
    // Points are projected anew each frame, so the finger keeps to its world path while the camera
    // moves.
    for (auto it = activeDrags_.begin(); cam && it != activeDrags_.end();) {
        const Drag& d = drags_[*it];
        const double elapsed = t - d.time;
        // A drag at 3.0 s lasting 0.6 s with a 6.0 s hold lifts at 9.6 s; during the hold
        // DragPoint keeps answering the last point.
        if (elapsed >= d.duration + std::max(d.hold, 1e-3)) {
            input.InjectTouch(engine::InputSystem::TouchAction::Up, kTapFinger, toScreen(d.path.back()));
            it = activeDrags_.erase(it);
        } else {
            input.InjectTouch(engine::InputSystem::TouchAction::Move, kTapFinger, toScreen(DragPoint(d, elapsed)));
            ++it;
        }
    }
    return outcome_;
}
