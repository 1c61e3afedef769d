/*
 * Tells the level that the hero has fallen: PellixFalls finds the hub through the controller
 * stored by the configure pass and raises the start of a failure, with the fall as its cause.
 */
#include "game/level/devices/FallTrigger.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/level/ILevelActionsController.h"
#include "game/level/ILevelController.h"

namespace PellixScripts {

void FallTrigger::Configurate(ILevelController* controller) { levelController.reset(controller); }

void FallTrigger::PellixFalls() {
    ILevelController* lc = levelController.get();
    ILevelActionsController* hub = HubOf(lc);
    // Without a hub the error is logged and no failure starts, so Configurate has to run first.
    if (!hub) {
        engine::Log::Error("{0}: FallTrigger has no level controller (not configured); the fall is ignored",
                           gameObject()->name());
        return;
    }
    engine::Log::Info("Pellix falls");
    hub->onPellixFailStart().invoke(PellixFailType::pellixFalls);
}

void FallTrigger::describe(engine::Schema& s) { s.method("PellixFalls", &FallTrigger::PellixFalls); }
ENGINE_REGISTER(FallTrigger)

}  // namespace PellixScripts
