/*
 * Handles the level's own events: Subscribe binds the exit, fail, restart and pause events to
 * handlers here, and Configurate has to run before they are bound. The flags won_, failing_ and
 * leaving_ are tested at the head of the handlers, so the event that comes first decides which
 * later ones are dropped. The win stops time, stores the result and ends in ShowPLC. Fail end and
 * restart both pass through AfterInterstitial to ReloadActiveScene, and a refused reload comes
 * back through LeaveRefused. Pausing goes through pauseHold_ for time and ApplyPause for the rest.
 */
#include "game/level/LevelActionsController.h"

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/ui/RectTransform.h"
#include "game/core/GameManager.h"
#include "game/core/GameStateTools.h"
#include "game/core/ILoader.h"
#include "game/core/Proxy.h"
#include "game/core/TempVariables.h"
#include "game/core/windows/WinStorage.h"
#include "game/core/windows/WindowContainer.h"
#include "game/core/windows/WindowsManager.h"
#include "game/level/GameHintsSettings.h"
#include "game/level/ILevelController.h"
#include "game/level/ILevelDataStorage.h"
#include "game/level/ILevelResultWindow.h"
#include "game/level/IPaused.h"
#include "game/level/IPellixController.h"
#include "game/services/analytics/IAnalyticsController.h"
#include "game/services/notifications/ISLNController.h"

using engine::Log;
using WindowsSystem::CanvasWins;

namespace {

/// The progress number whose first start is reported on its own.
constexpr int kReportedFirstStart = 38;

/// Makes and shows the window of `kind`; `setUp` runs on the made panel before it shows.
void OpenWindow(CanvasWins kind, const std::function<void(engine::GameObject& panel)>& setUp = {}) {
    engine::GameObject* panel = WindowsSystem::WinStorage::GetWindowByName(kind);
    if (!panel) return;  // WinStorage has logged the missing resource
    WindowsSystem::WindowContainer* window = WindowsSystem::WindowsManager::instance()->CreateWindow(panel);
    if (!window) return;
    // A window without content skips setUp but is still shown.
    if (setUp && window->GetContent()) setUp(*window->GetContent()->gameObject());
    window->Show();
}

// Accepts a null controller and a controller without a hero, so the win and fail flows call it
// unchecked.
void StopHero(ILevelController* controller) {
    if (IPellixController* hero = controller ? controller->GetPellixController() : nullptr) hero->TurnMotion(false);
}

/// Runs `then` behind the (disabled) interstitial of `place`, or at once without the rules.
void AfterInterstitial(AnalyticsPlace place, const std::optional<ILevelDataStorage::Level>& level,
                       std::function<void()> then) {
    GameStateTools* tools = GameManager::Instance()->GameStateTools();
    if (!tools) {
        then();
        return;
    }
    // The callback drops its bool, so the flow goes on whatever the interstitial reports. Level
    // 2-5 is passed as 2 and 5, an unknown level as 0 and 0.
    tools->ShowInterstitial(
        place, [then = std::move(then)](bool) { then(); }, level ? level->chapterNum : 0, level ? level->levelNum : 0);
}

/// False when there is no loader or it refused the change.
bool ReloadActiveScene(bool withBlackScreen) {
    // The active scene is the level itself, so loading it by name starts the level again.
    const std::string scene = engine::Scenes().activeSceneName();
    ILoader* loader = GameManager::Instance()->Loader();
    if (!loader) {
        Log::Error("LevelActionsController: there is no loader; the scene {0} is not reloaded", scene);
        return false;
    }
    if (withBlackScreen) return loader->LoadSceneWithBlackScreen(scene, RoomType::level, 0.5f, 1.0f, nullptr);
    return loader->LoadScene(scene, RoomType::level);
}

}  // namespace

// One set of hooks serves every hub: the static is made on the first call and outlives scene
// changes, so a hook set once also answers in later levels.
LevelSessionHooks& LevelActionsController::Hooks() {
    static LevelSessionHooks hooks;
    return hooks;
}

// Added by the level controller at run time; scene data does not reach it.
void LevelActionsController::describe(engine::Schema&) {}
ENGINE_REGISTER(LevelActionsController)

std::optional<LevelActionsController::Level> LevelActionsController::KnownLevel(ILevelController* controller) {
    // Chapters and levels count from 1. The (0, 0) that the level controller gives for an unlisted
    // scene becomes nullopt here, so callers test one thing only.
    if (!controller) return std::nullopt;
    const Level level = controller->GetCurrentLevel();
    if (level.chapterNum < 1 || level.levelNum < 1) return std::nullopt;
    return level;
}

// Tests and marks in one step, so of two requests in a row only the first goes on to load a scene.
bool LevelActionsController::TryToLeave(const char* what) {
    if (leaving_) {
        Log::Info("{0} ignored: the level is already being left", what);
        return false;
    }
    leaving_ = true;
    return true;
}

// Without this reset TryToLeave would turn down each later way out, and pause and exit would stay
// ignored too.
void LevelActionsController::LeaveRefused(const char* what) {
    Log::Info("{0}: the scene change was refused; the level goes on", what);
    leaving_ = false;
}

void LevelActionsController::Configurate(ILevelController* controller) {
    levelController.reset(controller);
    Subscribe();
    // The level runs from here, whatever the scene before it left the time scale at.
    engine::Time::setTimeScale(1);
    // Called directly, because OnPauseButton(false) would stop at its IsPaused check: no pause is
    // held at this point. It tells the pausable objects and the onPause listeners that play is on.
    ApplyPause(false);

    std::optional<Level> level = KnownLevel(controller);
    GameStateTools* tools = GameManager::Instance()->GameStateTools();
    if (!level || !tools) return;
    // Everything below is reporting, so a repeated run of the level ends here with its setup
    // already done.
    if (!tools->IsTheFirtRunTheLevel(*level)) return;
    IAnalyticsController* analytics = GameManager::Instance()->AnalyticsController();
    if (analytics) analytics->LogProgressEvent(AnalyticsProgressionStatus::Start, level->GetKeyValuePair());
    // The progress number is compared, not the level number within the chapter. The unique event
    // is sent even when there is no analytics controller.
    if (GameStateTools::GetProgressLevelNum(*level) == kReportedFirstStart) {
        const std::string name(enumName(AnalyticsEventName::first_level_start_38));
        if (analytics) analytics->LogCustomEvent(name, std::nullopt);
        tools->SendTenjinUniqueEvent(name);
    }
}

// Until Configurate has set levelController this does nothing; afterwards it restores the handlers
// that OnDisable removed.
void LevelActionsController::OnEnable() {
    if (levelController) Subscribe();
}

void LevelActionsController::OnDisable() { Unsubscribe(); }

// Both Configurate and OnEnable may call this, in either order; subscribed_ keeps each handler
// added once.
void LevelActionsController::Subscribe() {
    if (subscribed_) return;
    subscribed_ = true;
    onPellixExit_.add(this, &LevelActionsController::OnPellixExit);
    onPellixFailStart_.add(this, &LevelActionsController::OnPellixFailStart);
    onPellixFailEnd_.add(this, &LevelActionsController::OnPellixFailEnd);
    onRestartButton_.add(this, &LevelActionsController::OnRestartButton);
    onPauseButton_.add(this, &LevelActionsController::OnPauseButton);
}

// Must name the same events as Subscribe, or a handler would stay bound while the hub is disabled.
void LevelActionsController::Unsubscribe() {
    if (!subscribed_) return;
    subscribed_ = false;
    onPellixExit_.remove(this, &LevelActionsController::OnPellixExit);
    onPellixFailStart_.remove(this, &LevelActionsController::OnPellixFailStart);
    onPellixFailEnd_.remove(this, &LevelActionsController::OnPellixFailEnd);
    onRestartButton_.remove(this, &LevelActionsController::OnRestartButton);
    onPauseButton_.remove(this, &LevelActionsController::OnPauseButton);
}

// ---- pause ------------------------------------------------------------------------------------

void LevelActionsController::OnPauseButton(bool pause) {
    // A running fail does not block a pause; only its end does, by setting leaving_.
    if (pause) {
        if (IsPaused()) {
            Log::Info("Pause ignored: the pause window is already open");
            return;
        }
        if (IsWon()) {
            Log::Info("Pause ignored: the level is won");
            return;
        }
        if (leaving_) {
            Log::Info("Pause ignored: the level is being left");
            return;
        }
        // Held before ApplyPause, so the scale is taken before the window opens or an object
        // reacts, and IsPaused() is already true for onPause listeners.
        pauseHold_.Hold();
        ApplyPause(true);
        return;
    }
    if (!IsPaused()) {
        // Time is held by someone else (the curtains, the win, a window); it is theirs to give back.
        Log::Info("Continue ignored: nothing is paused");
        return;
    }
    // Gives back the found scale, normally 1. A pause taken under the curtains finds 0, but the
    // level controller changes that to 1 when they open, so continue does not leave the level
    // frozen.
    pauseHold_.Release();
    ApplyPause(false);
}

// Leaves the time scale to its callers, which is why the configure pass can use it without a held
// pause. The objects are told first, then the window opens, and onPause listeners come last.
void LevelActionsController::ApplyPause(bool pause) {
    Log::Info("Pause");
    TellPausedObjects(pause);
    if (pause) OpenWindow(CanvasWins::levelPausePanel);
    onPause_.invoke(pause);
}

void LevelActionsController::TellPausedObjects(bool pause) {
    // Each behaviour of an active object tells its object's first pausable component, so an
    // object with several behaviours is told more than once.
    std::vector<engine::Ref<IPaused>> targets;
    // Only collects, so OnPause never runs during the walk over the engine's objects. An object
    // with three behaviours, one of them pausable, is listed three times, so OnPause has to bear
    // repeated calls with the same value.
    engine::Engine::current().forEachObject(false, [&](engine::GameObject& g) {
        IPaused* first = nullptr;
        bool looked = false;
        for (const auto& c : g.components()) {
            if (!c->isBehaviour() || c->destroying()) continue;
            if (!looked) {
                first = g.GetComponent<IPaused>();
                looked = true;
            }
            if (first) targets.emplace_back(first);
        }
        return true;
    });
    // Each reference is resolved just before its call, as an earlier OnPause may have destroyed a
    // later target.
    for (const auto& t : targets)
        if (IPaused* p = t.get()) p->OnPause(pause);
}

// ---- win --------------------------------------------------------------------------------------

void LevelActionsController::OnPellixExit() {
    if (IsWon()) {
        Log::Info("OnPellixExit ignored: the level is already won");
        return;
    }
    if (failing_ || leaving_) {
        Log::Info("OnPellixExit ignored: {0}", failing_ ? "a fail is running" : "the level is being left");
        return;
    }
    // Set before anything else happens, so a fail, a pause or the opening of the curtains during
    // the steps below already sees the level as won.
    won_ = true;
    ILevelController* controller = levelController.get();

    // Set directly and not through pauseHold_, so IsPaused() stays false and a continue cannot
    // start time again.
    engine::Time::setTimeScale(0);
    StopHero(controller);

    IGameManager* holder = GameManager::Instance();
    std::optional<Level> level = KnownLevel(controller);
    const int stars = controller ? controller->GetFoundStars() : 0;
    ILevelDataStorage* progress = holder->LevelDataStorage();
    if (!level) {
        Log::Error("LevelActionsController: the level is not known; the win is not stored");
    } else if (!progress) {
        Log::Error("LevelActionsController: there is no progress store; the win of {0}-{1} is not stored",
                   level->chapterNum, level->levelNum);
    } else {
        // Read before SetLevelComplete, since both checks below need the state from before this
        // win. With 1 star stored, finding 3 is a new record; with 3 stored, finding 3 is not.
        const ILevelDataStorage::LevelSaveData stored = progress->GetLevelsSavedData().GetLevelSavedData(*level);
        if (!stored.completed)
            if (IAnalyticsController* analytics = holder->AnalyticsController())
                analytics->LogProgressEvent(AnalyticsProgressionStatus::Complete, level->GetKeyValuePair());
        if (controller && stored.foundStars < stars) controller->SetNewRecord(true);
        // The store keeps the better of the stored and this run's stars.
        progress->SetLevelComplete(*level, stars);
        // No next level means this was the last of its chapter, so the chapter is marked as
        // passed.
        if (!progress->UnlockAndGetNextLevelOrNull(*level)) {
            Log::Info("Глава кончилась!");
            progress->SetChapterPassedAndUnlockNextIfExits(level->chapterNum);
        }
    }

    GameStateTools* tools = holder->GameStateTools();
    // Counted even when the win could not be stored.
    if (tools) tools->IncSessionPassedLevelCounter();
    // NewRecord() is read after the block above may have set it. Without a controller the window
    // gets 0 stars and no record.
    ShowPLC({stars, controller && controller->NewRecord()});
    // Game time stays stopped until the next scene's configure pass.
}

void LevelActionsController::ShowPLC(const LevelResult& result) {
    IGameManager* holder = GameManager::Instance();
    // Capturing result by reference is enough, because OpenWindow runs the setup before it
    // returns.
    OpenWindow(CanvasWins::levelCompletePanel, [&result](engine::GameObject& panel) {
        if (ILevelResultWindow* window = panel.GetComponent<ILevelResultWindow>()) window->SetResult(result);
    });
    if (::Proxy* proxy = holder->Proxy()) proxy->PlaySound("pellix_yahoo", 0, 1, 1, true, -1);
    // Calling an empty std::function would throw, so an unset hook counts as no prompt shown.
    const bool rateShown = Hooks().showRateWindow ? Hooks().showRateWindow() : false;
    if (::TempVariables* temp = holder->TempVariables()) temp->rateShownAfterLevel = rateShown;
    GameHintsSettings::ResetFailCount();
    GameStateTools* tools = holder->GameStateTools();
    // Relies on OnPellixExit having stored the win first; otherwise the last open level would not
    // count as completed yet.
    if (tools && tools->IsAllLevelsCompleted()) {
        Log::Info("Пройдены все уровни, сбрасываем уведомления");
        if (auto* notifications = holder->SmartNotificationController()) notifications->CancelAllNotifications();
        else Log::Error("LevelActionsController: there is no notification controller; nothing is cancelled");
    }
}

// ---- fail -------------------------------------------------------------------------------------

void LevelActionsController::OnPellixFailStart(PellixFailType failType) {
    if (IsWon()) {
        Log::Info("OnPellixFailStart:{0} ignored: the level is won", failType);
        return;
    }
    if (failing_) {
        Log::Info("OnPellixFailStart:{0} ignored: a fail is already running", failType);
        return;
    }
    // Set before the event is raised, so a listener that causes another fail start has it ignored.
    // Only the first kind is passed on.
    failing_ = true;
    Log::Info("OnPellixFailStart:{0}", failType);
    onFailStartAccepted_.invoke(failType);
}

// Needs no fail start before it: the level controller's SetFailEvent can raise the end directly.
void LevelActionsController::OnPellixFailEnd(PellixFailType failType) {
    if (IsWon()) {
        Log::Info("OnPellixFailEnd:{0} ignored: the level is won", failType);
        return;
    }
    if (leaving_) {
        Log::Info("OnPellixFailEnd:{0} ignored: the level is already being left", failType);
        return;
    }
    leaving_ = true;
    Log::Info("OnPellixFailEnd:{0}", failType);
    // Raised without ApplyPause: onPause listeners stop, but no pause window opens, the IPaused
    // objects are not told and the time scale stays as it is.
    onPause_.invoke(true);
    ILevelController* controller = levelController.get();
    StopHero(controller);
    // A fail costs nothing: no ad, the level starts again behind the black screen.
    engine::Ref<LevelActionsController> self(this);
    // The callback may run after this hub is gone, so it holds a reference and checks it instead
    // of using `this`.
    AfterInterstitial(AnalyticsPlace::failLevel, KnownLevel(controller), [self] {
        if (ReloadActiveScene(true)) return;
        if (LevelActionsController* hub = self.get()) hub->LeaveRefused("OnPellixFailEnd");
    });
}

// ---- restart ----------------------------------------------------------------------------------

void LevelActionsController::OnRestartButton() {
    // Only leaving_ is tested, so a restart is taken from the pause, during a fail and after the
    // win.
    if (!TryToLeave("OnRestartButton")) return;
    engine::Ref<LevelActionsController> self(this);
    AfterInterstitial(AnalyticsPlace::restartLevel, KnownLevel(levelController.get()), [self] {
        // A stopped time scale is not restored here; the reloaded scene's Configurate sets it to
        // 1.
        if (ReloadActiveScene(false)) return;
        if (LevelActionsController* hub = self.get()) hub->LeaveRefused("OnRestartButton");
    });
}
