#include "game/level/devices/RotateByAnimation.h"

#include <functional>

#include "engine/core/Log.h"
#include "engine/core/Routine.h"
#include "engine/tween/TransformTweens.h"

namespace PellixScripts {

namespace {

/// The pattern the three share. `start` starts the tween to the "to" pose (true) or the "from"
/// pose (false) and calls its argument when the pose is reached.
template <class C>
void animateTwoPoses(C* self, bool forced, bool unscaled, std::function<void(bool, std::function<void()>)> start) {
    if (self->locked && !forced) return;
    self->locked = true;
    engine::Ref<C> ref(self);
    if (self->atStart) {
        start(true, [ref, unscaled] {
            C* me = ref.get();
            if (!me) return;
            me->atStart = false;
            if (me->autoReturnTime > 0) {
                // Still locked while the pose is held: only the way back may move it.
                engine::DelayedCall(me, me->autoReturnTime, [ref] {
                    if (C* m = ref.get()) m->Animate(true);
                }, unscaled);
            } else {
                me->locked = false;
            }
            me->onComplete.Invoke();
        });
    } else {
        start(false, [ref] {
            C* me = ref.get();
            if (!me) return;
            me->atStart = true;
            me->locked = false;
            me->onComplete.Invoke();
        });
    }
}

}  // namespace

void RotateByAnimation::Animate(bool forced) {
    if (!rotator) {
        engine::Log::Error("RotateByAnimation \"{0}\": no rotator", name());
        return;
    }
    animateTwoPoses<RotateByAnimation>(this, forced, false, [this](bool toPose, std::function<void()> done) {
        engine::DOLocalRotate(*rotator->transform(), toPose ? localTo : localFrom, time)
            .SetEase(ease)
            .SetLink(this)
            .OnComplete(std::move(done));
    });
}

void RotatePhys::Animate(bool forced) {
    if (!rotator) {
        engine::Log::Error("RotatePhys \"{0}\": no rotator", name());
        return;
    }
    if (locked && !forced) return;
    engine::Log::Info("AnimateRotator: {0}", gameObject()->name());
    animateTwoPoses<RotatePhys>(this, forced, false, [this](bool toPose, std::function<void()> done) {
        engine::DOLocalRotate(*rotator->transform(), toPose ? localTo : localFrom, time)
            .SetEase(ease)
            .SetLink(this)
            .OnComplete(std::move(done));
    });
}

void ScaleByAnimation::Animate(bool forced) {
    if (!scaled) {
        engine::Log::Error("ScaleByAnimation \"{0}\": nothing to scale", name());
        return;
    }
    animateTwoPoses<ScaleByAnimation>(this, forced, unscaledTime, [this](bool toPose, std::function<void()> done) {
        engine::DOScale(*scaled->transform(), toPose ? to : from, time)
            .SetEase(ease)
            .SetUnscaled(unscaledTime)
            .SetLink(this)
            .OnComplete(std::move(done));
    });
}

void RotateByAnimation::describe(engine::Schema& s) {
    s.field("rotator", &RotateByAnimation::rotator)
        .field("ease", &RotateByAnimation::ease)
        .field("time", &RotateByAnimation::time)
        .field("localFrom", &RotateByAnimation::localFrom)
        .field("localTo", &RotateByAnimation::localTo)
        .field("returned", &RotateByAnimation::returned)
        .field("atStart", &RotateByAnimation::atStart)
        .field("autoReturnTime", &RotateByAnimation::autoReturnTime)
        .field("locked", &RotateByAnimation::locked)
        .field("onComplete", &RotateByAnimation::onComplete)
        .method("Animate", &RotateByAnimation::Animate);
}
ENGINE_REGISTER(RotateByAnimation)

void RotatePhys::describe(engine::Schema& s) {
    s.field("rotator", &RotatePhys::rotator)
        .field("ease", &RotatePhys::ease)
        .field("time", &RotatePhys::time)
        .field("localFrom", &RotatePhys::localFrom)
        .field("localTo", &RotatePhys::localTo)
        .field("returned", &RotatePhys::returned)
        .field("atStart", &RotatePhys::atStart)
        .field("autoReturnTime", &RotatePhys::autoReturnTime)
        .field("locked", &RotatePhys::locked)
        .field("onComplete", &RotatePhys::onComplete)
        .method("Animate", &RotatePhys::Animate);
}
ENGINE_REGISTER(RotatePhys)

void ScaleByAnimation::describe(engine::Schema& s) {
    s.field("scaled", &ScaleByAnimation::scaled)
        .field("ease", &ScaleByAnimation::ease)
        .field("time", &ScaleByAnimation::time)
        .field("from", &ScaleByAnimation::from)
        .field("to", &ScaleByAnimation::to)
        .field("returned", &ScaleByAnimation::returned)
        .field("atStart", &ScaleByAnimation::atStart)
        .field("autoReturnTime", &ScaleByAnimation::autoReturnTime)
        .field("unscaledTime", &ScaleByAnimation::unscaledTime)
        .field("locked", &ScaleByAnimation::locked)
        .field("onComplete", &ScaleByAnimation::onComplete)
        .method("Animate", &ScaleByAnimation::Animate);
}
ENGINE_REGISTER(ScaleByAnimation)

}  // namespace PellixScripts
