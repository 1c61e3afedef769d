/*
 * Turns a body between two angles with a coroutine that advances on physics steps. Animate picks
 * the direction and starts Rotate, which ends by calling TurnCompleted; that flips atStart and,
 * for a returned call, starts the way back through Animate again.
 */
#include "game/level/devices/RotateByAnimationPhys.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "game/core/EasingTools.h"

namespace PellixScripts {

void RotateByAnimationPhys::Animate(bool forced) {
    if (locked && !forced) return;
    if (!rotator) {
        engine::Log::Error("RotateByAnimationPhys \"{0}\": no body to turn", name());
        return;
    }
    // Kept in a local for the callback, since atStart itself changes only when the turn completes.
    const bool goingOut = atStart;
    const float a = goingOut ? from : to;
    const float b = goingOut ? to : from;
    // Two turns on one body would fight over it: the newest one drives it alone.
    if (turn_.running()) StopCoroutine(turn_);
    engine::Ref<RotateByAnimationPhys> self(this);
    turn_ = StartCoroutine(Rotate(a, b, time, [self, goingOut] {
        if (RotateByAnimationPhys* me = self.get()) me->TurnCompleted(!goingOut);
    }));
}

void RotateByAnimationPhys::TurnCompleted(bool nowAtStart) {
    atStart = nowAtStart;
    onComplete.Invoke();
    if (!returned) return;
    // With returned set, from 0 and to 90, a call at the start turns to 90, sets returnedPhase and
    // turns back to 0. The second completion clears the phase, which ends the cycle; onComplete is
    // raised twice.
    if (!returnedPhase) {
        returnedPhase = true;
        Animate(false);
    } else {
        returnedPhase = false;
    }
}

engine::Routine RotateByAnimationPhys::Rotate(float fromAngle, float toAngle, float seconds, std::function<void()> done) {
    locked = true;
    float t = 0;
    while (t <= 1) {
        // The body is fetched again on each step because it may be destroyed while the routine
        // waits.
        if (engine::Rigidbody2D* body = rotator.get()) body->MoveRotation(EasingTools::Ease(fromAngle, toAngle, t, ease));
        co_await engine::NextFixedStep();
        // With a step of 0.02 s and seconds of 1, t grows by 0.02 per step. A time of 0 or less
        // jumps t past 1, so the loop ends after one step and nothing is divided by zero.
        t += seconds > 0 ? engine::Time::fixedDeltaTime() / seconds : 2.0f;
    }
    // The curve's last eased value may fall short of the end (or overshoot it): end exactly there.
    if (engine::Rigidbody2D* body = rotator.get()) body->setRotation(toAngle);
    // Must come before done(): the way back is started there with an unforced Animate, which a set
    // lock would refuse.
    locked = false;
    if (done) done();
}

void RotateByAnimationPhys::describe(engine::Schema& s) {
    s.field("rotator", &RotateByAnimationPhys::rotator)
        .field("ease", &RotateByAnimationPhys::ease)
        .field("time", &RotateByAnimationPhys::time)
        .field("from", &RotateByAnimationPhys::from)
        .field("to", &RotateByAnimationPhys::to)
        .field("returned", &RotateByAnimationPhys::returned)
        .field("atStart", &RotateByAnimationPhys::atStart)
        .field("autoReturnTime", &RotateByAnimationPhys::autoReturnTime)
        .field("locked", &RotateByAnimationPhys::locked)
        .field("onComplete", &RotateByAnimationPhys::onComplete)
        .field("returnedPhase", &RotateByAnimationPhys::returnedPhase)
        .method("Animate", &RotateByAnimationPhys::Animate);
}
ENGINE_REGISTER(RotateByAnimationPhys)

}  // namespace PellixScripts
