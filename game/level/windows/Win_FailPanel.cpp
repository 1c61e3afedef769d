/*
 * Offers a restart button on a basic window, leaving the restart itself to LevelWindowTools.
 */
#include "game/level/windows/Win_FailPanel.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Schema.h"
#include "game/level/ILevelActionsController.h"
#include "game/level/windows/LevelWindowTools.h"

void Win_FailPanel::describe(engine::Schema& s) {
    s.base<WindowsSystem::Win_Basic>().method("ResetButton", &Win_FailPanel::ResetButton);
}
ENGINE_REGISTER(Win_FailPanel)

void Win_FailPanel::ResetButton() {
    // The window closes only if the restart was accepted or there was no level to restart.
    if (LevelWindowTools::Restart("Win_FailPanel", gameObject()->name())) CloseButton();
}
