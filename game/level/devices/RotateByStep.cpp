/*
 * Changes an object's rotation or scale by one step per accepted call, using a tween. In both
 * classes Animate sets the lock, and the tween's completion clears it and raises onComplete.
 * ScaleByStep also counts its finished steps and can lock itself for good at a maximum.
 */
#include "game/level/devices/RotateByStep.h"

#include "engine/core/Log.h"
#include "engine/tween/TransformTweens.h"

namespace PellixScripts {

void RotateByStep::Animate(bool forced) {
    if (locked && !forced) return;
    engine::GameObject* target = rotator.get();
    if (!target) {
        engine::Log::Error("RotateByStep \"{0}\": no rotator", name());
        return;
    }
    // Set only once a target is found, so a failed call doesn't leave the component locked.
    locked = true;
    engine::Transform& t = *target->transform();
    engine::Vec3 euler = t.localEulerAngles();
    euler.z = t.eulerAngles().z + step;
    engine::Ref<RotateByStep> self(this);
    engine::DOLocalRotate(t, euler, time).SetEase(ease).SetLink(this).OnComplete([self] {
        RotateByStep* me = self.get();
        if (!me) return;
        // Unlocked before the event, so a listener can start the next step from onComplete.
        me->locked = false;
        me->onComplete.Invoke();
    });
}

void ScaleByStep::Animate(bool forced) {
    if (locked && !forced) return;
    engine::GameObject* target = scaledObject.get();
    if (!target) {
        engine::Log::Error("ScaleByStep \"{0}\": nothing to scale", name());
        return;
    }
    locked = true;
    engine::Transform& t = *target->transform();
    engine::Ref<ScaleByStep> self(this);
    // The end value is worked out from the scale at the moment of the call: with a scale of 1 and
    // a step of 0.5, two finished calls lead to 1.5 and then 2.
    engine::DOScale(t, t.localScale() + step, time).SetEase(ease).SetLink(this).OnComplete([self] {
        ScaleByStep* me = self.get();
        if (!me) return;
        me->locked = false;
        // Counted on completion and not at the call, so a step whose tween never completes isn't
        // counted.
        ++me->currentStep;
        // A maxSteps of 0 or less means no limit. With 3, the third completion locks again and
        // raises onMaxSteps, then onComplete. A forced fourth step still runs and counts, but the
        // equality test keeps onMaxSteps from being raised again.
        if (me->maxSteps > 0) {
            if (me->currentStep >= me->maxSteps) me->locked = true;
            if (me->currentStep == me->maxSteps) me->onMaxSteps.Invoke();
        }
        me->onComplete.Invoke();
    });
}

void RotateByStep::describe(engine::Schema& s) {
    s.field("rotator", &RotateByStep::rotator)
        .field("ease", &RotateByStep::ease)
        .field("time", &RotateByStep::time)
        .field("step", &RotateByStep::step)
        .field("locked", &RotateByStep::locked)
        .field("onComplete", &RotateByStep::onComplete)
        .method("Animate", &RotateByStep::Animate);
}
ENGINE_REGISTER(RotateByStep)

void ScaleByStep::describe(engine::Schema& s) {
    // The counter and the lock are listed along with the settings, so currentStep can begin above
    // 0, which leaves fewer steps before the maximum.
    s.field("scaledObject", &ScaleByStep::scaledObject)
        .field("ease", &ScaleByStep::ease)
        .field("time", &ScaleByStep::time)
        .field("step", &ScaleByStep::step)
        .field("maxSteps", &ScaleByStep::maxSteps)
        .field("currentStep", &ScaleByStep::currentStep)
        .field("locked", &ScaleByStep::locked)
        .field("onComplete", &ScaleByStep::onComplete)
        .field("onMaxSteps", &ScaleByStep::onMaxSteps)
        .method("Animate", &ScaleByStep::Animate);
}
ENGINE_REGISTER(ScaleByStep)

}  // namespace PellixScripts
