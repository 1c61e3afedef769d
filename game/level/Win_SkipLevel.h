#pragma once
// The skip-level window: while its cool-down "SkipLevelTimer" runs it counts down on its button;
// once it is up, the button skips the level: it is stored as completed (keeping its stars), the
// next level opens and loads behind the curtains, or the chapter select after a chapter's last
// level. It stops game time while open; its close button gives back the time scale it found.
#include "engine/core/Object.h"
#include "game/level/Win_CooldownHelp.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

class Win_SkipLevel : public Win_CooldownHelp {
    ENGINE_COMPONENT(Win_SkipLevel)
public:
    engine::Ref<engine::GameObject> skipTimerButton;
    /// The timer button's label: the countdown, or the offer once the cool-down is up.
    engine::Ref<engine::Text> skipTimerText;
    /// The timer button skips.
    bool allowSkip = false;

    /// The timer button's target: asks for the skip while it is allowed.
    void SkipTimerButton();
    /// The hidden video button's target: asks for the skip whatever the countdown shows.
    void WatchAdButton();

    /// Stores the playing level as completed, opens the next one and loads it behind the curtains
    /// (after a chapter's last level: passes the chapter and loads "ChapterSelect"). No analytics
    /// and no win window. False when nothing was loaded (the loader refused the change, or the
    /// level or a service is missing).
    static bool SkipLevel();

protected:
    const char* TimerId() const override;
    const char* ReadyTerm() const override { return "skipLevelButton"; }
    std::shared_ptr<Timer> CooldownTimer(GameStateTools& tools) const override;
    engine::GameObject* TimerButton() const override { return skipTimerButton.get(); }
    engine::Text* TimerLabel() const override { return skipTimerText.get(); }
    void SetAllowed(bool allowed) override { allowSkip = allowed; }

private:
    void AskForSkip();
};
