#pragma once
// One straight piece of a laser beam, in world positions of the plane.
#include "engine/core/Math.h"

struct LaserRay {
    engine::Vec2 startPoint;
    engine::Vec2 endPoint;

    LaserRay() = default;
    LaserRay(engine::Vec2 start, engine::Vec2 end) : startPoint(start), endPoint(end) {}

    /// Unit vector from start to end (z 0); zero for a ray of no length.
    engine::Vec3 GetDirection() const { return engine::Vec3((endPoint - startPoint).normalized()); }
    /// World units from start to end.
    float GetLength() const { return engine::Vec2::distance(startPoint, endPoint); }
};
