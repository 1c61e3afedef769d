#pragma once
// A transform grown or shrunk by the numbers a scene event feeds it, optionally within limits.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/SceneEvent.h"
#include "engine/core/Schema.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/level/ITurnedOnOff.h"

namespace PellixScripts {

/// Only the axes whose `value` is not 0 take part: they grow, are limited and are clamped; the
/// others keep their scale.
class ScaleByValue : public engine::Behaviour, public ITurnedOnOff {
    ENGINE_COMPONENT(ScaleByValue)
public:
    engine::Ref<engine::GameObject> scaledObject;
    engine::Vec3 min;
    engine::Vec3 max;
    /// Scale change per unit of input, per axis.
    engine::Vec3 value;
    bool useLimits = false;
    /// Ignores input while set.
    bool turnedOff = false;
    /// An input carried a working axis above `max` (raised on each such input).
    engine::SceneEvent<> onMax;
    /// An input carried a working axis below `min`.
    engine::SceneEvent<> onMin;

    /// Local scale += `value` x v.
    void SetValue(float v);
    /// A working axis is above `max`.
    bool CheckMaxLimit();
    /// A working axis is below `min`.
    bool CheckMinLimit();
    /// Sets the working axes to `limit`.
    void SetMinMax(engine::Vec3 limit);
    void TurnOn() override { turnedOff = false; }
    void TurnOff() override { turnedOff = true; }
};

}  // namespace PellixScripts
