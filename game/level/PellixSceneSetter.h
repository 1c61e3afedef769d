#pragma once
// Base of the scene-event targets that change something of the hero: keeps the level controller
// of the configure pass and finds the hero through it.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/level/IConfigurable.h"

class ILevelController;
class IPellixController;

class PellixSceneSetter : public engine::Behaviour, public IConfigurable {
public:
    engine::Ref<ILevelController> levelController;
    void Configurate(ILevelController* controller) override;

protected:
    /// The hero, or null with an error in the log naming `what`.
    IPellixController* Hero(const char* what) const;
};
