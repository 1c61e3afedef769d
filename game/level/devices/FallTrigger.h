#pragma once
// A fall zone: scene events of a hero sensor call PellixFalls.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Schema.h"
#include "game/level/IConfigurable.h"

class ILevelController;

namespace PellixScripts {

class FallTrigger : public engine::Behaviour, public IConfigurable {
    ENGINE_COMPONENT(FallTrigger)
public:
    /// Set by the configure pass.
    engine::Ref<ILevelController> levelController;

    void Configurate(ILevelController* controller) override;
    /// Logs "Pellix falls" and raises the hub's `onPellixFailStart(pellixFalls)`.
    void PellixFalls();
};

}  // namespace PellixScripts
