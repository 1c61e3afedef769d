#pragma once
// What the find-stars and skip-level windows share: each offers a help behind a cool-down timer.
// While the timer runs the timer button counts it down and the help is not allowed; once it is up
// (or when there is none) the button offers the help. The window stops game time while open and
// its close button gives back the time scale it found.
#include <memory>
#include <string>

#include "engine/core/Object.h"
#include "engine/core/TimeHold.h"
#include "game/core/ITimerManager.h"
#include "game/core/windows/Win_Basic.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

class GameStateTools;
struct Timer;

class Win_CooldownHelp : public WindowsSystem::Win_Basic, public ITickerListener {
public:
    static void describe(engine::Schema& s);

    /// The video button; hidden, since no help is bought with an ad.
    engine::Ref<engine::GameObject> watchAdButton;

    Win_CooldownHelp() { scaleFactor = 1.1f; }

    /// Stops game time, hides the video button, shows the timer button and either offers the
    /// help or starts counting down.
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    /// The base close, then the time scale found comes back.
    void CloseButton() override;

    /// The timer service's tick: the countdown as minutes:seconds, the offer at time-up.
    void UpdateListener() override;
    void RemoveListener(const std::string& id) override;

protected:
    /// The cool-down's timer name.
    virtual const char* TimerId() const = 0;
    /// The term of the timer button's label once the help is offered.
    virtual const char* ReadyTerm() const = 0;
    /// The cool-down timer, or null when it was never started.
    virtual std::shared_ptr<Timer> CooldownTimer(GameStateTools& tools) const = 0;
    virtual engine::GameObject* TimerButton() const = 0;
    virtual engine::Text* TimerLabel() const = 0;
    /// The timer button grants the help (the window's own allow flag).
    virtual void SetAllowed(bool allowed) = 0;

    /// The window goes with game time still stopped, for the next scene's start to set.
    void LeaveTimeStopped() { timeHold_.Drop(); }

private:
    void SetLabel(std::string text) const;
    void StopListening();
    bool listening_ = false;
    engine::TimeHold timeHold_;
};
