/*
 * Finds the scene's hub on each press and raises its pause event, leaving the actual pausing to
 * the subscribers.
 */
#include "game/level/ButtonPause.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "game/level/ILevelActionsController.h"
#include "game/level/ILevelController.h"

void ButtonPause::describe(engine::Schema& s) { s.method("Pause", &ButtonPause::Pause); }
ENGINE_REGISTER(ButtonPause)

void ButtonPause::Pause() {
    ILevelController* controller = engine::FindObjectOfType<ILevelController>();
    ILevelActionsController* hub = HubOf(controller);
    if (!hub) {
        engine::Log::Error("{0}: ButtonPause finds no level in the scene; the press is ignored", gameObject()->name());
        return;
    }
    // The button keeps no state of its own: whatever stopped the time, the next press asks to go
    // on.
    hub->onPauseButton().invoke(engine::Time::timeScale() != 0);
}
