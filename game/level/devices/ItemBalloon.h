#pragma once
// A balloon pumped up step by step: each pump plays a little of the inflate animation; the last
// one releases the body.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/SceneEvent.h"
#include "engine/core/Schema.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/level/AnimationController.h"
#include "game/level/devices/TriggerByObjects.h"

namespace PellixScripts {

class ItemBalloon : public engine::Behaviour {
    ENGINE_COMPONENT(ItemBalloon)
public:
    engine::Ref<AnimationController> animationController;
    engine::Ref<engine::Rigidbody2D> rb;
    /// Pumps to be ready.
    int inflateSteps = 0;
    int currentStep = 0;
    /// Seconds of the inflate animation per pump.
    float animationUpdateTimeStep = 0.1f;
    bool locked = false;
    /// Turned on when the balloon is ready; may be left empty.
    engine::Ref<TriggerByObjects> pumpStarTrigger;
    engine::SceneEvent<> onBalloonReady;
    engine::SceneEvent<> onBalloonBurst;

    /// Holds the inflate animation still.
    void Awake() override;
    /// One pump; ignored while a pump plays and once the balloon is ready.
    void AddInflateStep();
    /// Stops the body and plays the burst; the body falls when the animation reports "End".
    void Burst();

private:
    void SetAnimatorSpeed(float speed);
};

}  // namespace PellixScripts
