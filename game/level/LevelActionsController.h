#pragma once
// The level's event hub, added at run time to the level controller's object. It carries the
// level's events and holds the session's main flows: pause, win (the hero reached the exit),
// fail end and restart. Each flow runs once: a second exit, a fail start while a fail runs or
// after the win, a second fail end or restart once the level is being left, and a pause while the
// pause window is open are ignored with a log line. A way out whose scene change the loader
// refuses leaves the level as it was, and the flows stay open.
#include <functional>
#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/core/Schema.h"
#include "engine/core/TimeHold.h"
#include "game/level/ILevelActionsController.h"
#include "game/level/ILevelDataStorage.h"

class ILevelController;
struct LevelResult;

/// What the win asks of services that are reached by hook until they exist: left empty it
/// answers its safe default (no rate prompt shown).
struct LevelSessionHooks {
    /// Shows the rate prompt when it is due; true when it was shown.
    std::function<bool()> showRateWindow;
};

class LevelActionsController : public engine::Behaviour, public ILevelActionsController {
    ENGINE_COMPONENT(LevelActionsController)
public:
    using Level = ILevelDataStorage::Level;

    static LevelSessionHooks& Hooks();

    /// Set by the configure pass.
    engine::Ref<ILevelController> levelController;

    engine::Event<bool>& onPause() override { return onPause_; }
    engine::Event<bool>& onPauseButton() override { return onPauseButton_; }
    engine::Event<>& onLevelStart() override { return onLevelStart_; }
    engine::Event<>& onPellixExit() override { return onPellixExit_; }
    engine::Event<PellixFailType>& onPellixFailStart() override { return onPellixFailStart_; }
    engine::Event<PellixFailType>& onPellixFailEnd() override { return onPellixFailEnd_; }
    engine::Event<>& onLevelComplete() override { return onLevelComplete_; }
    engine::Event<int>& onStarFound() override { return onStarFound_; }
    engine::Event<int>& onStarInPanel() override { return onStarInPanel_; }
    engine::Event<bool>& onChangeGravity() override { return onChangeGravity_; }
    engine::Event<>& onRestartButton() override { return onRestartButton_; }
    /// Raised after a fail start that the session took, not one it ignored (during a fail or
    /// after the win), with its kind.
    engine::Event<PellixFailType>& onFailStartAccepted() { return onFailStartAccepted_; }

    /// Keeps the controller, subscribes the flows, starts game time and the pausable objects,
    /// and reports the first start of the level.
    void Configurate(ILevelController* controller) override;
    void OnEnable() override;
    void OnDisable() override;

    /// Pause (true) stops game time, tells the pausable objects, opens the pause window and
    /// raises onPause(true); continue (false) gives back the time scale the pause found. A
    /// continue while nothing is paused leaves time alone (time may be held by the curtains, the
    /// win or a window).
    void OnPauseButton(bool pause);
    void OnPellixExit();
    void OnPellixFailStart(PellixFailType failType);
    void OnPellixFailEnd(PellixFailType failType);
    void OnRestartButton();

    bool IsPaused() const { return pauseHold_.holding(); }
    /// The time scale that continue will give back.
    float TimeScaleOnContinue() const { return pauseHold_.found(); }
    void SetTimeScaleOnContinue(float scale) { pauseHold_.SetFound(scale); }
    /// A fail has started and not ended.
    bool IsFailing() const { return failing_; }
    /// The win has run: the one record of it, which the level controller's LevelCompleteFlag
    /// answers.
    bool IsWon() const { return won_; }
    /// True once the level is being left (a fail's reload, a restart or the next level); the
    /// first caller gets true and marks it, later ones get false and `what` is logged as ignored.
    bool TryToLeave(const char* what);
    bool IsLeaving() const { return leaving_; }
    /// The way out taken by `what` was refused by the loader: the level is no longer being left,
    /// so play goes on and another way out can be taken.
    void LeaveRefused(const char* what);

    /// The playing level of a controller, when it is a listed one.
    static std::optional<Level> KnownLevel(ILevelController* controller);

private:
    void Subscribe();
    void Unsubscribe();
    /// The pause step after time: the pausable objects, the window, the event.
    void ApplyPause(bool pause);
    void TellPausedObjects(bool pause);
    void ShowPLC(const LevelResult& result);

    engine::Event<bool> onPause_;
    engine::Event<> onLevelStart_;
    engine::Event<> onPellixExit_;
    engine::Event<PellixFailType> onPellixFailStart_;
    engine::Event<PellixFailType> onPellixFailEnd_;
    engine::Event<> onLevelComplete_;
    engine::Event<int> onStarFound_;
    engine::Event<int> onStarInPanel_;
    engine::Event<> onRestartButton_;
    engine::Event<bool> onChangeGravity_;
    engine::Event<bool> onPauseButton_;
    engine::Event<PellixFailType> onFailStartAccepted_;

    bool subscribed_ = false;
    /// Held from the pause to the continue.
    engine::TimeHold pauseHold_;
    bool failing_ = false;
    bool won_ = false;
    bool leaving_ = false;
};
