/*
 * Brings the level up in Start and then keeps its star count, its level and its hold on game time.
 * The order in Start matters: the hub must exist before the configure pass, listeners are
 * configured before the level start is raised, and time is held last because the pass sets it
 * running. The win is not stored here but read from the hub. A nonzero curtainsToken_ means that
 * time waits for the curtains.
 */
#include "game/level/LevelController.h"

#include <exception>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "game/core/GameManager.h"
#include "game/core/GameStateTools.h"
#include "game/core/ILoader.h"
#include "game/core/sound/SoundManager.h"
#include "game/level/IChaptersSettings.h"
#include "game/level/IPellixController.h"
#include "game/level/LevelActionsController.h"

using engine::Log;

void LevelController::describe(engine::Schema& s) { s.field("foundStars", &LevelController::foundStars); }
ENGINE_REGISTER(LevelController)

ILevelActionsController* LevelController::levelActionsController() { return hub_.get(); }

// False before Start, when there is no hub yet.
bool LevelController::LevelCompleteFlag() {
    const LevelActionsController* hub = hub_.get();
    return hub && hub->IsWon();
}

void LevelController::Start() {
    if (auto* sound = SoundSystem::SoundManager::instance()) sound->EmptyCall();

    // Added to this object before ConfigurateAll, so the pass finds the hub among the components
    // and configures it like the others.
    hub_.reset(gameObject()->AddComponent<LevelActionsController>());
    started_ = true;
    if (!countingStars_) {
        hub_->onStarFound().add(this, &LevelController::OnStarFound);
        countingStars_ = true;
    }

    ConfigurateAll();

    IGameManager* holder = GameManager::Instance();
    // Level 2-2 starts the music of chapter 2 here, 2-1 does not, and a scene without a known
    // level starts none.
    if (std::optional<Level> level = FindCurrentLevel(); level && level->levelNum != 1) {
        // A chapter's first level starts its music from its own script.
        if (GameStateTools* tools = holder->GameStateTools()) tools->PlayLevelMusicByChapterNum(level->chapterNum);
        else Log::Error("LevelController: there are no game-state rules; the music of chapter {0} does not start",
                        level->chapterNum);
    }

    // Raised after the configure pass, so components that subscribed in their Configurate hear it.
    // The hub is resolved again, as the pass runs code that could have removed it.
    if (LevelActionsController* hub = hub_.get()) hub->onLevelStart().invoke();

    ILoader* loader = holder->Loader();
    if (loader && loader->IsCurtainsActive() && !WaitsForCurtains()) {
        // The configure pass started time; it waits for the curtains to open.
        engine::Time::setTimeScale(0);
        // The token is kept so that the subscription can be taken back, either when the curtains
        // open or when this object is destroyed first.
        curtainsToken_ = loader->OnCurtainsOpened().add(this, [this] { OnCurtainsOpened(); });
    }
}

// Does nothing before Start, which subscribes by itself; countingStars_ keeps the two from adding
// the handler twice.
void LevelController::OnEnable() {
    LevelActionsController* hub = hub_.get();
    if (started_ && hub && !countingStars_) {
        hub->onStarFound().add(this, &LevelController::OnStarFound);
        countingStars_ = true;
    }
}

void LevelController::OnDisable() {
    if (LevelActionsController* hub = hub_.get(); hub && countingStars_)
        hub->onStarFound().remove(this, &LevelController::OnStarFound);
    countingStars_ = false;
}

void LevelController::OnDestroy() { StopWaitingForCurtains(); }

// Goes through the hub's pause event, so its own checks for an open pause or a level being left
// apply. Regaining the focus does not continue the game.
void LevelController::OnApplicationFocus(bool focused) {
    if (focused || LevelCompleteFlag()) return;
    if (LevelActionsController* hub = hub_.get()) hub->onPauseButton().invoke(true);
}

void LevelController::StopWaitingForCurtains() {
    if (curtainsToken_ == 0) return;
    // Also runs from OnDestroy, so a missing manager or loader is accepted and only the token is
    // cleared.
    if (GameManager* holder = GameManager::Existing())
        if (ILoader* loader = holder->Loader()) loader->OnCurtainsOpened().remove(curtainsToken_);
    curtainsToken_ = 0;
}

void LevelController::OnCurtainsOpened() {
    // Unsubscribes first, so one opening of the curtains is handled once.
    StopWaitingForCurtains();
    LevelActionsController* hub = hub_.get();
    if (LevelCompleteFlag()) return;  // the win keeps time stopped
    if (hub && hub->IsPaused()) {
        // Paused under the curtains: the level runs once the pause window is left.
        hub->SetTimeScaleOnContinue(1);
        return;
    }
    engine::Time::setTimeScale(1);
}

void LevelController::ConfigurateAll() {
    // Looked up first, so that each Configurate can already ask for the hero.
    pellixController.reset(engine::FindObjectOfType<IPellixController>());

    // The objects active now; objects made or activated by a Configurate are not configured.
    std::vector<engine::Ref<engine::GameObject>> objects;
    engine::Engine::current().forEachObject(false, [&](engine::GameObject& g) {
        objects.emplace_back(&g);
        return true;
    });
    // Works on references, because a Configurate may destroy objects or components later in the
    // lists; those are skipped.
    for (const auto& ref : objects) {
        engine::GameObject* go = ref.get();
        if (!go) continue;
        std::vector<engine::Ref<IConfigurable>> configurables;
        for (IConfigurable* c : go->GetComponents<IConfigurable>()) configurables.emplace_back(c);
        for (const auto& c : configurables) {
            IConfigurable* target = c.get();
            if (!target) continue;
            // A standard exception from one component is logged and the rest are still configured.
            try {
                target->Configurate(this);
            } catch (const std::exception& e) {
                Log::Error("LevelController: configuring {0} failed: {1}", go->name(), e.what());
            }
        }
    }
}

// Takes the run's total, not a step, so a missed report is made good by the next: from 1, a report
// of 3 gives 3. A repeated or lower total is refused, so the count never falls here.
void LevelController::OnStarFound(int foundNow) {
    if (foundNow <= foundStars) {
        Log::Error("LevelController: a star reports {0} found while {1} are counted; ignored", foundNow, foundStars);
        return;
    }
    foundStars = foundNow;
}

std::optional<LevelController::Level> LevelController::FindCurrentLevel() {
    if (!levelLookedUp_) {
        // Set before the search, so a failed lookup is remembered too and its error is logged
        // once, however often the level is asked for.
        levelLookedUp_ = true;
        const std::string scene = engine::Scenes().activeSceneName();
        Log::Info(scene);
        IChaptersSettings* chapters = GameManager::Instance()->ChaptersSettings();
        if (!chapters) {
            Log::Error("LevelController: there is no chapters description; the scene {0} plays as no level", scene);
        } else if (std::optional<Level> level = chapters->GetLevelBySceneName(scene)) {
            currentLevel_ = level;
            Log::Info("{0}-{1}", level->chapterNum, level->levelNum);
        } else {
            Log::Error("LevelController: the chapters description lists no level with the scene {0}; "
                       "its progress is not stored",
                       scene);
        }
    }
    return currentLevel_;
}

LevelController::Level LevelController::GetCurrentLevel() { return FindCurrentLevel().value_or(Level{}); }

void LevelController::SetFailEvent(PellixFailType failType) {
    LevelActionsController* hub = hub_.get();
    // Without a listener, as when the hub is disabled and nothing else has subscribed, the fail is
    // dropped.
    if (!hub || hub->onPellixFailEnd().empty()) return;
    hub->onPellixFailEnd().invoke(failType);
}
