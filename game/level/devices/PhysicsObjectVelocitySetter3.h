#pragma once
// Holds one item's velocity every physics step while enabled.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Schema.h"
#include "game/level/ITurnedOnOff.h"
#include "game/level/devices/ItemPhysicsObject.h"

namespace PellixScripts {

/// Switching it on and off enables and disables the component itself.
class PhysicsObjectVelocitySetter3 : public engine::Behaviour, public ITurnedOnOff {
    ENGINE_COMPONENT(PhysicsObjectVelocitySetter3)
public:
    engine::Ref<ItemPhysicsObject> mainPhysObject;
    engine::Vec2 velocity{0, 0};
    bool applyX = false;
    bool applyY = false;

    void TurnOn() override { setEnabled(true); }
    void TurnOff() override { setEnabled(false); }

    void FixedUpdate() override;
};

}  // namespace PellixScripts
