#pragma once
#include "engine/core/Math.h"
#include "game/level/IExternalControlled.h"

namespace engine {
class Rigidbody2D;
}

/// A body whose velocity devices set (springs, velocity zones).
class IExternalSetVelocity : public virtual IExternalControlled {
public:
    /// Linear velocity in units per second, angular in degrees per second.
    virtual void SetVelocity(engine::Vec2 velocity, float angularVelocity) = 0;
    /// The body a device pushes.
    virtual engine::Rigidbody2D* GetRigidbody2D() = 0;
};
