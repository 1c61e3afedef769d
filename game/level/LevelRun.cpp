#include "game/level/LevelRun.h"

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
    return file.empty() ? file : file + ".json";
}

bool LevelRun::LoadSolution(const std::string& path, std::vector<Tap>& out) {
    engine::Json doc;
    std::string error;
    if (!engine::SceneLoader::readJsonFile(path, doc, error)) {
        Log::Error("Solution: {0}", error);
        return false;
    }
    if (!doc.is_object() || !doc.contains("taps") || !doc["taps"].is_array()) {
        Log::Error("Solution {0}: expected {\"taps\": [...]}", path);
        return false;
    }
    out.clear();
    for (size_t i = 0; i < doc["taps"].size(); ++i) {
        const auto& t = doc["taps"][i];
        if (!t.is_object() || !t.contains("time") || !t["time"].is_number() || !t.contains("world") || !t["world"].is_array() ||
            t["world"].size() != 2 || !t["world"][0].is_number() || !t["world"][1].is_number()) {
            Log::Error("Solution {0}: tap {1} needs \"time\" and \"world\": [x, y]", path, i);
            return false;
        }
        Tap tap;
        tap.time = t["time"].get<double>();
        tap.world = {t["world"][0].get<float>(), t["world"][1].get<float>()};
        if (t.contains("hold") && t["hold"].is_number()) tap.hold = std::max(0.0, t["hold"].get<double>());
        out.push_back(tap);
    }
    return true;
}

LevelRun::LevelRun(int chapter, int level) : level_(chapter, level) {}

LevelRun::~LevelRun() {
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
    sceneToken_ = engine::Scenes().activeSceneChanged.add([this](const std::string&, engine::Scene& s) {
        if (s.name() == sceneName_) OnSceneActive();
    });
    gm->Loader()->LoadSceneWithCurtains(sceneName_, RoomType::level);
    return true;
}

void LevelRun::OnSceneActive() {
    if (failEnded_) {
        // The level reloads after a fail has ended: that run failed.
        outcome_ = Outcome::Failed;
        return;
    }
    inLevel_ = true;
    levelStart_ = engine::Time::time();
    nextTap_ = 0;
    releases_.clear();
}

LevelRun::Outcome LevelRun::Poll() {
    if (outcome_ != Outcome::Running || !inLevel_) return outcome_;
    ILevelController* lc = findLevelController();
    if (!lc) return outcome_;
    if (!failToken_ && lc->levelActionsController()) {
        failToken_ = lc->levelActionsController()->onPellixFailEnd().add([this](PellixFailType) { failEnded_ = true; });
    }
    if (lc->LevelCompleteFlag()) {
        outcome_ = Outcome::Won;
        return outcome_;
    }
    const double t = engine::Time::time() - levelStart_;
    auto& input = engine::Engine::current().system<engine::InputSystem>();
    for (auto it = releases_.begin(); it != releases_.end();) {
        if (t >= it->first) {
            input.InjectTouch(engine::InputSystem::TouchAction::Up, kTapFinger, it->second);
            it = releases_.erase(it);
        } else {
            ++it;
        }
    }
    while (nextTap_ < taps_.size() && t >= taps_[nextTap_].time) {
        const Tap& tap = taps_[nextTap_++];
        engine::Camera* cam = engine::Camera::main();
        if (!cam) {
            Log::Error("Level run: no camera to tap through");
            continue;
        }
        engine::Vec3 screen = cam->WorldToScreenPoint({tap.world.x, tap.world.y, 0});
        input.InjectTouch(engine::InputSystem::TouchAction::Down, kTapFinger, screen.xy());
        releases_.emplace_back(t + std::max(tap.hold, 1e-3), screen.xy());
    }
    return outcome_;
}
