#pragma once
#include "engine/core/Math.h"
#include "game/level/devices/LaserRay.h"

/// Something that sends an arriving laser beam on (a mirror).
class ILaserSurface {
public:
    virtual ~ILaserSurface() = default;
    /// The ray that leaves the surface for a beam arriving at `point` along the unit `direction`
    /// onto a surface whose unit `normal` faces the beam.
    virtual LaserRay GetReflectedRay(engine::Vec2 point, engine::Vec2 direction, engine::Vec2 normal) = 0;
};
