#pragma once
// The skip-level window: while its cool-down "SkipLevelTimer" runs it counts down on its button;
// once it is up, the button skips the level: it is stored as completed (keeping its stars), the
// next level opens and loads behind the curtains, or the chapter select after a chapter's last
// level. It stops game time while open; its close button gives back the time scale it found.
#include <string>

#include "engine/core/Object.h"
#include "game/core/ITimerManager.h"
#include "game/core/windows/Win_Basic.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

class Win_SkipLevel : public WindowsSystem::Win_Basic, public ITickerListener {
    ENGINE_COMPONENT(Win_SkipLevel)
public:
    engine::Ref<engine::GameObject> watchAdButton;
    engine::Ref<engine::GameObject> skipTimerButton;
    /// The timer button's label: the countdown, or the offer once the cool-down is up.
    engine::Ref<engine::Text> skipTimerText;
    /// The timer button skips.
    bool allowSkip = false;

    Win_SkipLevel() { scaleFactor = 1.1f; }

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    /// The timer button's target: asks for the skip while it is allowed.
    void SkipTimerButton();
    /// The hidden video button's target: asks for the skip whatever the countdown shows.
    void WatchAdButton();
    void CloseButton() override;

    void UpdateListener() override;
    void RemoveListener(const std::string& id) override;

    /// Stores the playing level as completed, opens the next one and loads it behind the curtains
    /// (after a chapter's last level: passes the chapter and loads "ChapterSelect"). No analytics
    /// and no win window. False when nothing was loaded (the loader refused the change, or the
    /// level or a service is missing).
    static bool SkipLevel();

private:
    void AskForSkip();
    void StopListening();
    bool listening_ = false;
    float timeScaleFound_ = 1;
    bool holdsTime_ = false;
};
