#pragma once
// The find-stars window: while its cool-down "FindStarsTimer" runs it counts down on its button;
// once it is up, the button grants the help, confirms the window and closes it. It stops game time
// while open and gives back, when closed, the time scale it found.
#include "engine/core/Object.h"
#include "game/level/Win_CooldownHelp.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

class Win_FindStars : public Win_CooldownHelp {
    ENGINE_COMPONENT(Win_FindStars)
public:
    engine::Ref<engine::GameObject> findStarsTimerButton;
    /// The timer button's label: the countdown, or the offer once the cool-down is up.
    engine::Ref<engine::Text> findStarsTimerText;
    engine::Ref<engine::Text> messageText;
    /// The timer button grants the help.
    bool allowToFind = false;

    /// The cool-down view of every such window, then the message.
    void OnEnable() override;

    /// The timer button's target.
    void VideoButton();

protected:
    const char* TimerId() const override;
    const char* ReadyTerm() const override { return "hint_hint_button"; }
    std::shared_ptr<Timer> CooldownTimer(GameStateTools& tools) const override;
    engine::GameObject* TimerButton() const override { return findStarsTimerButton.get(); }
    engine::Text* TimerLabel() const override { return findStarsTimerText.get(); }
    void SetAllowed(bool allowed) override { allowToFind = allowed; }
};
