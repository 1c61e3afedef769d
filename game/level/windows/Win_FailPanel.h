#pragma once
// A panel that offers a restart after a fail. Fails restart the level by themselves, so nothing
// in the game opens it.
#include "game/core/windows/Win_Basic.h"

class Win_FailPanel : public WindowsSystem::Win_Basic {
    ENGINE_COMPONENT(Win_FailPanel)
public:
    /// The hub restarts the level; then the window closes.
    void ResetButton();
};
