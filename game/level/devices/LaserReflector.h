#pragma once
// A laser mirror: it sends an arriving beam on, mirrored about the hit normal or along a fixed direction.
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/EnumNames.h"
#include "engine/core/Math.h"
#include "engine/core/Schema.h"
#include "game/level/devices/ILaserSurface.h"

ENGINE_ENUM(LasetReflectionType, "", custom = 0, physics = 1)

class LaserReflector : public engine::Behaviour, public ILaserSurface {
    ENGINE_COMPONENT(LaserReflector)
public:
    LasetReflectionType reflectionType = LasetReflectionType::custom;
    /// The outgoing direction of the custom type, in world axes (the mirror's rotation does not turn it).
    engine::Vec2 reflectedVector;
    /// Length of the outgoing ray, world units. At 0 the chain ends at this mirror.
    float rayDistance = 0;
    /// Kept for edit-time tools that draw the custom outgoing ray; the running game draws nothing for it.
    bool showReflectedRay = false;

    /// By type; the ray starts at `point` and runs `rayDistance` units.
    LaserRay GetReflectedRay(engine::Vec2 point, engine::Vec2 direction, engine::Vec2 normal) override;
    /// The mirror case: `direction` reflected about `normal`.
    LaserRay GetReflectedRayPhysics(engine::Vec2 point, engine::Vec2 direction, engine::Vec2 normal);

private:
    LaserRay RayFrom(engine::Vec2 point, engine::Vec2 direction);
    bool reportedBadRay_ = false;
};
