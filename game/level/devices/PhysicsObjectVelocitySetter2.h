#pragma once
// Sets the velocity of a fixed list of bodies when a scene event asks.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Schema.h"
#include "game/level/ITurnedOnOff.h"
#include "game/level/devices/ItemSpring.h"

namespace PellixScripts {

/// `SetVelocity()` wakes every body of its list (a kinematic one becomes dynamic) and gives it
/// the entry's velocity per the entry's flags, and its angular velocity when that is not 0. The
/// entries' `active` flag is not consulted.
class PhysicsObjectVelocitySetter2 : public engine::Behaviour, public ITurnedOnOff {
    ENGINE_COMPONENT(PhysicsObjectVelocitySetter2)
public:
    /// The objects to set.
    std::vector<ItemSpring::SpecialObjects> specialObjects;
    bool turnedOff = false;

    void SetVelocity();
    void TurnOn() override { turnedOff = false; }
    void TurnOff() override { turnedOff = true; }
};

}  // namespace PellixScripts
