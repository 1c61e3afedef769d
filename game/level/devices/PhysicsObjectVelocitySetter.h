#pragma once
// A zone that sets the velocity of what it detects.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Schema.h"
#include "game/level/devices/IExternalControlledDetector.h"
#include "game/level/devices/ItemSpring.h"

namespace PellixScripts {

/// On each detection sets the velocity of every object in its sensor (found on its object or a
/// child). Components whose flag is off keep the body's current value.
class PhysicsObjectVelocitySetter : public engine::Behaviour {
    ENGINE_COMPONENT(PhysicsObjectVelocitySetter)
public:
    engine::Ref<IExternalControlledDetector> externalControlledDetector;
    /// Set by scene data only: while set, detections are ignored.
    bool locked = false;
    engine::Vec2 setVelocity{0, 0};
    float setAngularVelocity = 0;
    bool applyX = true;
    bool applyY = true;
    std::vector<ItemSpring::SpecialObjects> specialObjects;
    /// Mirror the x speed by the side of the device on which the object stands: +x when the
    /// device is to the object's right.
    bool useRelativePositionX = false;

    void OnExternalEnter(IExternalControlled* obj, bool entered);
    void SetVelocity();

    void Awake() override;
};

}  // namespace PellixScripts
