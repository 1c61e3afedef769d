#pragma once
// Ends a fail of the configured kind when a scene event calls SendFailEvent. One made after the
// configure pass finds the scene's level controller at its first use.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Schema.h"
#include "game/level/IConfigurable.h"
#include "game/level/PellixFailType.h"

class SendFailEventToLevelController : public engine::Behaviour, public IConfigurable {
    ENGINE_COMPONENT(SendFailEventToLevelController)
public:
    engine::Ref<ILevelController> levelController;
    PellixFailType failType = PellixFailType::none;

    void Configurate(ILevelController* controller) override;
    /// Calls the level controller's SetFailEvent(failType).
    void SendFailEvent();
};
