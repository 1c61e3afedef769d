/*
 * Counts pumps and lets the inflate animation run for a short slice after each, by switching the
 * animator's speed between 0 and 1. `locked` spans each slice and stays set after the last one,
 * which hands the body to physics. Burst is independent of the count: it stops the body, plays the
 * burst and turns gravity on at the animation's end.
 */
#include "game/level/devices/ItemBalloon.h"

#include "engine/tween/Tween.h"

namespace PellixScripts {

void ItemBalloon::Awake() { SetAnimatorSpeed(0); }

void ItemBalloon::SetAnimatorSpeed(float speed) {
    AnimationController* controller = animationController.get();
    if (engine::Animator* animator = controller ? controller->GetAnimator() : nullptr) animator->speed = speed;
}

void ItemBalloon::AddInflateStep() {
    if (locked) return;
    ++currentStep;
    SetAnimatorSpeed(1);
    locked = true;
    engine::Ref<ItemBalloon> self(this);
    // The tween serves as a timer: its value is dropped and only the completion counts.
    engine::Tweens::Float(this, 0, 1, animationUpdateTimeStep, [](float) {}).OnComplete([self] {
        ItemBalloon* me = self.get();
        if (!me) return;
        me->SetAnimatorSpeed(0);
        me->locked = false;
        // With `inflateSteps` 3, pumps 1 and 2 end here, stopped and unlocked; pump 3 goes on. The
        // test is for equality, so the count has to start below `inflateSteps`.
        if (me->currentStep != me->inflateSteps) return;
        if (engine::Rigidbody2D* body = me->rb.get()) body->setIsKinematic(false);
        me->SetAnimatorSpeed(1);
        me->locked = true;
        if (TriggerByObjects* trigger = me->pumpStarTrigger.get()) {
            trigger->TurnOn();
            me->onBalloonReady.Invoke();
        }
    });
}

void ItemBalloon::Burst() {
    if (engine::Rigidbody2D* body = rb.get()) body->setVelocity({0, 0});
    if (AnimationController* controller = animationController.get()) {
        engine::Ref<ItemBalloon> self(this);
        controller->SetTrigger("Burst", {AnimationEvent("End", [self] {
                                   ItemBalloon* me = self.get();
                                   if (engine::Rigidbody2D* body = me ? me->rb.get() : nullptr) body->setGravityScale(1);
                               })});
    }
    // Runs right away, not at "End", and also without a controller.
    onBalloonBurst.Invoke();
}

void ItemBalloon::describe(engine::Schema& s) {
    s.field("animationController", &ItemBalloon::animationController)
        .field("rb", &ItemBalloon::rb)
        .field("inflateSteps", &ItemBalloon::inflateSteps)
        .field("currentStep", &ItemBalloon::currentStep)
        .field("animationUpdateTimeStep", &ItemBalloon::animationUpdateTimeStep)
        .field("locked", &ItemBalloon::locked)
        .field("pumpStarTrigger", &ItemBalloon::pumpStarTrigger)
        .field("onBalloonReady", &ItemBalloon::onBalloonReady)
        .field("onBalloonBurst", &ItemBalloon::onBalloonBurst)
        .method("AddInflateStep", &ItemBalloon::AddInflateStep)
        .method("Burst", &ItemBalloon::Burst);
}
ENGINE_REGISTER(ItemBalloon)

}  // namespace PellixScripts
