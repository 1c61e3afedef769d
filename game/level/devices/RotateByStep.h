#pragma once
// Animators that move on by one step per call: a turn about z (`RotateByStep`) or a growth of the
// local scale (`ScaleByStep`, which may stop after a number of steps).
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/SceneEvent.h"
#include "engine/core/Schema.h"
#include "engine/tween/Easing.h"

namespace PellixScripts {

class RotateByStep : public engine::Behaviour {
    ENGINE_COMPONENT(RotateByStep)
public:
    /// The object whose transform turns.
    engine::Ref<engine::GameObject> rotator;
    engine::Ease ease = engine::Ease::Linear;
    float time = 1;
    /// Degrees per step.
    float step = 0;
    bool locked = false;
    /// Raised after each step.
    engine::SceneEvent<> onComplete;

    /// Turns the local z angle to the current world z angle plus `step`; ignored while a step runs
    /// unless `forced`.
    void Animate(bool forced);
};

class ScaleByStep : public engine::Behaviour {
    ENGINE_COMPONENT(ScaleByStep)
public:
    engine::Ref<engine::GameObject> scaledObject;
    engine::Ease ease = engine::Ease::Linear;
    float time = 1;
    /// Added to the local scale per step.
    engine::Vec3 step{};
    /// Steps before it stays locked; 0 for no limit.
    int maxSteps = 0;
    int currentStep = 0;
    bool locked = false;
    engine::SceneEvent<> onComplete;
    /// Raised once, at the last step.
    engine::SceneEvent<> onMaxSteps;

    /// Ignored while a step runs, or after the last one, unless `forced`.
    void Animate(bool forced);
};

}  // namespace PellixScripts
