#pragma once
// Rotators that run by themselves: a tick of a fixed angle after each pause
// (`RotateFixedAngle`), a swing about z (`RotateByPeriod`), and a hold of the world rotation
// whatever the parents do (`RotationLocker`).
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/Schema.h"

class RotateFixedAngle : public engine::Behaviour {
    ENGINE_COMPONENT(RotateFixedAngle)
public:
    /// Degrees per tick, about the object's own z axis.
    float angle = 0;
    /// Seconds between ticks.
    float pause = 0;
    /// Ticks go on in real time, also while the game is paused.
    bool ignoreTimeScale = false;
    /// Starts ticking whenever the component is enabled.
    bool autoStart = false;
    /// Kept for scene data: the component turns its own object.
    engine::Ref<engine::GameObject> rotator;

    /// Starts one more ticking routine.
    void Rotate();
    /// Stops every routine of the component.
    void Stop();
    /// Ticks for ever.
    engine::Routine Rotation();

    void OnEnable() override;
};

namespace PellixScripts {

class RotateByPeriod : public engine::Behaviour {
    ENGINE_COMPONENT(RotateByPeriod)
public:
    engine::Ref<engine::GameObject> rotator;
    /// Degrees either side of the rest pose.
    float amplitude = 0;
    /// Radians per second.
    float freq = 0;

    void Start() override;
    /// Local rotation = z angle sin(seconds since start x freq) x amplitude.
    void Update() override;

private:
    double startTime_ = 0;
};

}  // namespace PellixScripts

class RotationLocker : public engine::Behaviour {
    ENGINE_COMPONENT(RotationLocker)
public:
    /// The world rotation recorded at start.
    engine::Quat initRot{};

    void Start() override;
    /// Puts the world rotation back after every frame.
    void LateUpdate() override;
};
