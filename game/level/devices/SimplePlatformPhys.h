#pragma once
// A body platform that shuttles between the first two points of its path by velocity, so that
// what stands on it is carried by the physics.
#include "game/level/devices/SimplePlatform.h"

namespace PellixScripts {

class SimplePlatformPhys : public SimplePlatform {
    ENGINE_COMPONENT(SimplePlatformPhys)
public:
    /// Peak speed of a move: the body's speed is this times the easing curve.
    float forceScale = 1;

    /// Drives `movedRb` towards `target`: it arrives when the target falls behind it (put exactly
    /// on it) or when `time` has passed. Each arrival completes; unless the moving type is once,
    /// the platform then waits the point's pause and heads back, until stopped.
    void MoveTo(engine::GameObject* target, engine::Ease moveEase, float time, MoveCompletion onComplete) override;

protected:
    /// A stopped platform stands still rather than drifting on at its last velocity.
    void OnMoveStopped() override;

private:
    engine::Routine VelocityRoutine(engine::Ref<engine::GameObject> target, engine::Ease moveEase, float time,
                                    MoveCompletion onComplete);
};

}  // namespace PellixScripts
