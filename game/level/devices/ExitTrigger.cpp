/*
 * Passes a scene event's call on to the level: the configure pass stores the controller, and
 * PellixExit looks up its hub at each call and raises the exit there.
 */
#include "game/level/devices/ExitTrigger.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/level/ILevelActionsController.h"
#include "game/level/ILevelController.h"

namespace PellixScripts {

void ExitTrigger::Configurate(ILevelController* controller) { levelController.reset(controller); }

void ExitTrigger::PellixExit() {
    ILevelController* lc = levelController.get();
    ILevelActionsController* hub = HubOf(lc);
    // Without a hub the error is logged and no exit is raised.
    if (!hub) {
        engine::Log::Error("{0}: ExitTrigger has no level controller (not configured); the exit is ignored",
                           gameObject()->name());
        return;
    }
    hub->onPellixExit().invoke();
}

void ExitTrigger::describe(engine::Schema& s) { s.method("PellixExit", &ExitTrigger::PellixExit); }
ENGINE_REGISTER(ExitTrigger)

}  // namespace PellixScripts
