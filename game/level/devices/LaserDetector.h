#pragma once
// A laser sensor: raises `onLaserEnter` when a beam first reaches it and `onLaserExit` once the
// beam has been gone for good.
#include "engine/core/Component.h"
#include "engine/core/SceneEvent.h"
#include "engine/core/Schema.h"
#include "game/level/ITurnedOnOff.h"
#include "game/level/devices/ILaserHit.h"

/// A beam missing for one or two frames (a mirror passing through it, the lasers' after-frame
/// order) is not an exit: the exit comes in the third frame without a hit.
class LaserDetector : public engine::Behaviour, public ILaserHit, public ITurnedOnOff {
    ENGINE_COMPONENT(LaserDetector)
public:
    /// A beam hit the sensor during this frame.
    bool laserIn = false;
    /// The beam is on the sensor.
    bool laserDetected = false;
    engine::SceneEvent<> onLaserEnter;
    engine::SceneEvent<> onLaserExit;
    bool turnedOff = false;
    /// Frames since the last hit.
    int counter = 0;

    /// Always true: a sensor lets a surface on its object send the beam on.
    bool LaserHit() override;
    /// Enables the component again.
    void TurnOn() override;
    /// Disables the component and forgets the beam without an exit.
    void TurnOff() override;

    void Update() override;
    void LateUpdate() override;
};
