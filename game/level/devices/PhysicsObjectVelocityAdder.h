#pragma once
// A zone that pushes what it detects with a force or an impulse.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Schema.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/level/devices/IExternalControlledDetector.h"
#include "game/level/devices/ItemSpring.h"

namespace PellixScripts {

/// On each detection adds `addVelocity` (or an active special entry's velocity) to the body of
/// every object in its sensor, in `forceMode`.
class PhysicsObjectVelocityAdder : public engine::Behaviour {
    ENGINE_COMPONENT(PhysicsObjectVelocityAdder)
public:
    engine::Ref<IExternalControlledDetector> externalControlledDetector;
    engine::Vec2 addVelocity{0, 0};
    engine::ForceMode2D forceMode = engine::ForceMode2D::Force;
    std::vector<ItemSpring::SpecialObjects> specialObjects;

    void OnExternalEnter(IExternalControlled* obj, bool entered);
    void SetVelocity();

    void Awake() override;
};

}  // namespace PellixScripts
