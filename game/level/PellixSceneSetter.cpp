/*
 * Stores the level controller given at configure time and asks it for the hero on each call, so
 * the hero itself is not cached.
 */
#include "game/level/PellixSceneSetter.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/level/ILevelController.h"
#include "game/level/IPellixController.h"

void PellixSceneSetter::Configurate(ILevelController* controller) { levelController.reset(controller); }

IPellixController* PellixSceneSetter::Hero(const char* what) const {
    ILevelController* controller = levelController.get();
    // A missing controller and a controller without a hero end in the same error.
    IPellixController* hero = controller ? controller->GetPellixController() : nullptr;
    if (!hero) engine::Log::Error("{0} on \"{1}\": no hero to set", what, gameObject()->name());
    return hero;
}
