/*
 * Replaces the base class's travel with a coroutine that sets a body's velocity each frame along a
 * direction fixed at the start. The base class still chooses the points: after a pause the routine
 * calls `Move`, which comes back to `MoveTo` here and starts a new routine for the next leg.
 */
#include "game/level/devices/SimplePlatformPhys.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody2D.h"

namespace PellixScripts {

void SimplePlatformPhys::MoveTo(engine::GameObject* target, engine::Ease moveEase, float time,
                                MoveCompletion onComplete) {
    if (!target) return;
    if (!movedRb) {
        engine::Log::Error("SimplePlatformPhys {0}: no movedRb to drive", name());
        return;
    }
    // Two routines would both write the body's velocity, so the previous one ends first.
    if (moveRoutine.running()) StopCoroutine(moveRoutine);
    moveRoutine = StartCoroutine(VelocityRoutine(engine::Ref<engine::GameObject>(target), moveEase, time, std::move(onComplete)));
}

engine::Routine SimplePlatformPhys::VelocityRoutine(engine::Ref<engine::GameObject> target, engine::Ease moveEase,
                                                    float time, MoveCompletion onComplete) {
    onStartMove.Invoke();
    engine::Rigidbody2D* rb = movedRb.get();
    if (!rb || !target) co_return;
    // normalized() of a zero vector is zero: a platform already on its point does not move.
    const engine::Vec2 direction = (target->transform()->position().xy() - rb->position()).normalized();
    float t = 0;
    while (true) {
        rb = movedRb.get();
        if (!rb || !target) co_return;
        // The curve gives speed, not position: with a linear ease and `forceScale` 4, t = 0.5
        // gives a speed of 2. Linear also gives 0 at t = 0, so the body starts from rest.
        rb->setVelocity(direction * (engine::EasingFunction(moveEase, t) * forceScale));
        const engine::Vec2 toTarget = target->transform()->position().xy() - ReferencePosition().xy();
        // The direction never changes, so a negative dot product means the target is now behind
        // the platform.
        if (engine::Vec2::dot(direction, toTarget) < 0) {
            rb->setPosition(target->transform()->position().xy());
            break;
        }
        co_await engine::NextFrame();
        // A `time` of 0 or less yields 2, which ends the move after one frame. Running out of time
        // leaves the body where it is, without placing it on the target.
        t = time > 0 ? t + engine::Time::deltaTime() / time : 2.0f;
        if (t > 1) break;
    }
    if (engine::Rigidbody2D* body = movedRb.get()) body->setVelocity({0, 0});
    onEndMove.Invoke();
    if (onComplete) onComplete();
    if (movingType == MovingType::once || !target) co_return;
    co_await engine::Seconds(GetPauseValueByPoint(target.get()));
    // The same callback goes along, so it runs on every arrival and not just the first.
    Move(onComplete);
}

void SimplePlatformPhys::OnMoveStopped() {
    if (engine::Rigidbody2D* rb = movedRb.get()) rb->setVelocity({0, 0});
}

void SimplePlatformPhys::describe(engine::Schema& s) {
    s.base<SimplePlatform>().field("forceScale", &SimplePlatformPhys::forceScale);
}
ENGINE_REGISTER(SimplePlatformPhys)

}  // namespace PellixScripts
