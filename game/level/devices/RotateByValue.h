#pragma once
// A transform turned about its local z axis by the numbers a scene event feeds it, optionally
// within limits, or spun continuously.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Schema.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace PellixScripts {

class RotateByValue : public engine::Behaviour {
    ENGINE_COMPONENT(RotateByValue)
public:
    engine::Ref<engine::GameObject> rotator;
    /// The last input; while spinning, the speed before `valueScale` (degrees per second).
    float value = 1;
    /// Degrees per unit of input.
    float valueScale = 1;
    /// Refuse a turn that would carry the rotator past `min` or `max`.
    bool useLimits = false;
    /// Limits of the rotator's own angle from the world x axis, degrees, counter-clockwise positive.
    float min = 0;
    float max = 0;
    /// Spin continuously.
    bool infinity = false;
    /// Spin on physics steps instead of frames.
    bool useFixedUpdate = false;
    /// Spin on unscaled time.
    bool unscaledTime = false;

    /// Turns by v x `valueScale` degrees, unless that passes a limit.
    void SetValue(float v);
    /// Spins, and enables the component.
    void StartMoving();
    void Stop();
    void SetValueScale(float v) { valueScale = v; }
    float GetValueScale() { return valueScale; }

    void Update() override;
    void FixedUpdate() override;

private:
    void Turn(float degrees);
};

}  // namespace PellixScripts
