#pragma once
// The rollers of a belt, switched together: every RotateByValue on this object and under it.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Schema.h"
#include "game/level/devices/RotateByValue.h"

class ConveyorWheelsController : public engine::Behaviour {
    ENGINE_COMPONENT(ConveyorWheelsController)
public:
    /// Gathered at start, inactive ones included.
    std::vector<engine::Ref<PellixScripts::RotateByValue>> wheels;

    /// Enables (true) or disables every wheel.
    void Turn(bool turn);
    /// Every wheel spins the other way.
    void SwitchDirection();
    void Stop();

    void Start() override;
};
