#pragma once
// The window that would offer a rewarded video for a heart once the last heart was spent. Hearts
// are never spent, so nothing in the game opens it.
#include "game/core/windows/Win_Basic.h"

class Win_LivesOver : public WindowsSystem::Win_Basic {
    ENGINE_COMPONENT(Win_LivesOver)
public:
    /// The ad service's placement for this offer.
    static constexpr const char* kPlacement = "livesOver";

    /// Asks for a rewarded video; a completed one gives a heart and restarts the level.
    void WatchAdButton();
    /// Reloads the level behind the black screen when the scene has a hub; then closes.
    void RestartLevel();
    /// To the chapter's level grid behind the curtains when the scene has a level; then the base
    /// close button.
    void CloseButton() override;
};
