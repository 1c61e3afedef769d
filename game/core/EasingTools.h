#pragma once
// Easing of numbers, vectors and rotations along the engine's numbered curves. Scene data stores
// a curve as its number (engine::Ease keeps the numbers).
#include "engine/core/Math.h"
#include "engine/tween/Easing.h"

class EasingTools {
public:
    using EaseType = engine::Ease;

    /// The value of curve `func` between `from` and `to` at `time` (0 to 1).
    static float Ease(float from, float to, float time, EaseType func);
    /// Each component eased on its own.
    static engine::Vec3 EaseVector(engine::Vec3 from, engine::Vec3 to, float time, EaseType func);
    /// x, y, z and w eased on their own; the result is not normalised.
    static engine::Quat EaseQuaternion(const engine::Quat& from, const engine::Quat& to, float time, EaseType func);
};
