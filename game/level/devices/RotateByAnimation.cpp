/*
 * Moves a target between two poses with tweens. TwoPoseTween::Animate holds the shared logic of
 * locking, choosing the direction, holding the pose and returning, while the derived classes
 * supply the target check and the tween. The atStart flag picks the direction and changes only
 * when a tween completes, and the locked flag bridges the time between.
 */
#include "game/level/devices/RotateByAnimation.h"

#include "engine/core/Log.h"
#include "engine/core/Routine.h"
#include "engine/tween/TransformTweens.h"

namespace PellixScripts {

void TwoPoseTween::Animate(bool forced) {
    // Checked before anything changes, so a call without a target leaves the component unlocked.
    if (!HasTarget()) return;
    if (locked && !forced) return;
    Accepted();
    locked = true;
    // The callbacks run later, when the component may be gone, so they go through this reference
    // and check it.
    engine::Ref<TwoPoseTween> ref(this);
    if (atStart) {
        StartTween(true).OnComplete([ref] {
            TwoPoseTween* me = ref.get();
            if (!me) return;
            // Must flip before the delayed call runs, because that call picks the way back by
            // finding atStart false.
            me->atStart = false;
            // With time 1 and autoReturnTime 2, the pose is reached at 1 s, left at 3 s and the
            // target is back at 4 s; onComplete is raised at 1 s and at 4 s.
            if (me->autoReturnTime > 0) {
                // Still locked while the pose is held: only the way back may move it.
                engine::DelayedCall(me, me->autoReturnTime, [ref] {
                    if (TwoPoseTween* m = ref.get()) m->Animate(true);
                }, me->Unscaled());
            } else {
                me->locked = false;
            }
            // Comes after the lock is settled: without a hold, a listener may call Animate at
            // once, while during a hold an unforced call is ignored.
            me->onComplete.Invoke();
        });
    } else {
        // Also the first move when atStart keeps its default of false. This direction never
        // schedules another move.
        StartTween(false).OnComplete([ref] {
            TwoPoseTween* me = ref.get();
            if (!me) return;
            me->atStart = true;
            me->locked = false;
            me->onComplete.Invoke();
        });
    }
}

void TwoPoseTween::describe(engine::Schema& s) {
    s.field("ease", &TwoPoseTween::ease)
        .field("time", &TwoPoseTween::time)
        .field("returned", &TwoPoseTween::returned)
        .field("atStart", &TwoPoseTween::atStart)
        .field("autoReturnTime", &TwoPoseTween::autoReturnTime)
        .field("locked", &TwoPoseTween::locked)
        .field("onComplete", &TwoPoseTween::onComplete)
        .method("Animate", &TwoPoseTween::Animate);
}

bool RotateByAnimation::HasTarget() const {
    if (rotator) return true;
    engine::Log::Error("RotateByAnimation \"{0}\": no rotator", name());
    return false;
}

engine::Tween RotateByAnimation::StartTween(bool toPose) {
    // Only the end pose is given, and the rotator is used unchecked: Animate has already asked
    // HasTarget.
    return engine::DOLocalRotate(*rotator->transform(), toPose ? localTo : localFrom, time).SetEase(ease).SetLink(this);
}

bool RotatePhys::HasTarget() const {
    if (rotator) return true;
    engine::Log::Error("RotatePhys \"{0}\": no rotator", name());
    return false;
}

void RotatePhys::Accepted() { engine::Log::Info("AnimateRotator: {0}", gameObject()->name()); }

engine::Tween RotatePhys::StartTween(bool toPose) {
    return engine::DOLocalRotate(*rotator->transform(), toPose ? localTo : localFrom, time).SetEase(ease).SetLink(this);
}

bool ScaleByAnimation::HasTarget() const {
    if (scaled) return true;
    engine::Log::Error("ScaleByAnimation \"{0}\": nothing to scale", name());
    return false;
}

engine::Tween ScaleByAnimation::StartTween(bool toPose) {
    // The tween takes the same time setting that Unscaled() gives the hold, so the move and the
    // hold run on one clock.
    return engine::DOScale(*scaled->transform(), toPose ? to : from, time)
        .SetEase(ease)
        .SetUnscaled(unscaledTime)
        .SetLink(this);
}

void RotateByAnimation::describe(engine::Schema& s) {
    // The class's own fields come first, then base adds the shared ones and Animate.
    s.field("rotator", &RotateByAnimation::rotator)
        .field("localFrom", &RotateByAnimation::localFrom)
        .field("localTo", &RotateByAnimation::localTo)
        .base<TwoPoseTween>();
}
ENGINE_REGISTER(RotateByAnimation)

void RotatePhys::describe(engine::Schema& s) {
    s.field("rotator", &RotatePhys::rotator)
        .field("localFrom", &RotatePhys::localFrom)
        .field("localTo", &RotatePhys::localTo)
        .base<TwoPoseTween>();
}
ENGINE_REGISTER(RotatePhys)

void ScaleByAnimation::describe(engine::Schema& s) {
    s.field("scaled", &ScaleByAnimation::scaled)
        .field("from", &ScaleByAnimation::from)
        .field("to", &ScaleByAnimation::to)
        .field("unscaledTime", &ScaleByAnimation::unscaledTime)
        .base<TwoPoseTween>();
}
ENGINE_REGISTER(ScaleByAnimation)

}  // namespace PellixScripts
