#pragma once
// Starts a fail of the configured kind when a scene event calls SendFailEvent.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Schema.h"
#include "game/level/IConfigurable.h"
#include "game/level/PellixFailType.h"

class SendPellixFailEvent : public engine::Behaviour, public IConfigurable {
    ENGINE_COMPONENT(SendPellixFailEvent)
public:
    /// Set by the configure pass.
    engine::Ref<ILevelController> levelController;
    PellixFailType failType = PellixFailType::none;

    void Configurate(ILevelController* controller) override;
    /// Raises the hub's onPellixFailStart(failType).
    void SendFailEvent();
};
