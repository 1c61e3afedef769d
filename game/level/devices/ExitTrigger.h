#pragma once
// The level's exit: scene events of a hero sensor call PellixExit.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Schema.h"
#include "game/level/IConfigurable.h"

class ILevelController;

namespace PellixScripts {

class ExitTrigger : public engine::Behaviour, public IConfigurable {
    ENGINE_COMPONENT(ExitTrigger)
public:
    /// Set by the configure pass.
    engine::Ref<ILevelController> levelController;

    void Configurate(ILevelController* controller) override;
    /// Raises the hub's `onPellixExit` (the road to the win).
    void PellixExit();
};

}  // namespace PellixScripts
