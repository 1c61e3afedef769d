/*
 * The vector and rotation forms call Ease once for each component, with the same curve and time.
 */
#include "game/core/EasingTools.h"

float EasingTools::Ease(float from, float to, float time, EaseType func) { return engine::Eased(func, from, to, time); }

engine::Vec3 EasingTools::EaseVector(engine::Vec3 from, engine::Vec3 to, float time, EaseType func) {
    return {Ease(from.x, to.x, time, func), Ease(from.y, to.y, time, func), Ease(from.z, to.z, time, func)};
}

engine::Quat EasingTools::EaseQuaternion(const engine::Quat& from, const engine::Quat& to, float time, EaseType func) {
    // Halfway from (0, 0, 0, 1) to (1, 0, 0, 0) on a linear curve gives (0.5, 0, 0, 0.5), whose
    // length is about 0.71.
    return {Ease(from.x, to.x, time, func), Ease(from.y, to.y, time, func), Ease(from.z, to.z, time, func),
            Ease(from.w, to.w, time, func)};
}
