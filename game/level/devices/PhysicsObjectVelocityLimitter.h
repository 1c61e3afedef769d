#pragma once
// A zone that caps the speed of what it detects.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Schema.h"
#include "game/level/devices/IExternalControlledDetector.h"
#include "game/level/devices/ItemSpring.h"

namespace PellixScripts {

/// On each detection clamps the velocity of every object's body in its sensor: a component whose
/// flag is set and whose size exceeds the limit's size keeps its direction at the limit's size.
/// An active special entry brings its own limit and flags.
class PhysicsObjectVelocityLimitter : public engine::Behaviour {
    ENGINE_COMPONENT(PhysicsObjectVelocityLimitter)
public:
    engine::Ref<IExternalControlledDetector> externalControlledDetector;
    engine::Vec2 velocityLimit{0, 0};
    bool applyX = false;
    bool applyY = false;
    std::vector<ItemSpring::SpecialObjects> specialObjects;
    /// Log each clamped velocity with the body's object.
    bool log = false;

    void OnExternalEnter(IExternalControlled* obj, bool entered);
    void SetVelocity();

    void Awake() override;
};

}  // namespace PellixScripts
