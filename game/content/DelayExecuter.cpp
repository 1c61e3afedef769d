/*
 * Offers two ways to wait before firing the event: a delayed tween call (Execute,
 * ExecuteWithDelay) and a per-frame coroutine (ExecuteCoroutine, also used by autoExecute). The
 * tween looks at turnedOff only when its wait ends, so switching off and on again in between still
 * fires; the coroutine looks on each frame of the wait. Runs do not cancel one another, so two
 * calls can fire twice.
 */
#include "game/content/DelayExecuter.h"

#include "engine/core/Time.h"
#include "engine/tween/Tween.h"

namespace PellixScripts {

void DelayExecuter::Start() {
    if (autoExecute) ExecuteCoroutine();
}

void DelayExecuter::Fire() {
    if (!turnedOff) execute.Invoke();
}

void DelayExecuter::Execute() {
    if (turnedOff) return;
    DelayExecute(delay, [this] { Fire(); });
}

void DelayExecuter::ExecuteWithDelay(float seconds) { DelayExecute(seconds, [this] { Fire(); }); }

void DelayExecuter::DelayExecute(float time, std::function<void()> onDelay) {
    // Zero skips the tween and runs the action at once, inside the caller's call.
    if (time != 0) {
        engine::Ref<DelayExecuter> self(this);
        engine::Tweens::DelayedCall(gameObject(), time, [self, onDelay = std::move(onDelay)] {
            DelayExecuter* me = self.get();
            // The reference is tested before onDelay runs, because the callbacks passed in by this
            // class capture a bare this.
            if (!me || me->turnedOff) return;
            if (onDelay) onDelay();
        }, unscaledTime);
        return;
    }
    if (onDelay && !turnedOff) onDelay();
}

void DelayExecuter::ExecuteCoroutine() {
    if (turnedOff) return;
    StartCoroutine(Run());
}

engine::Routine DelayExecuter::Run() {
    // Read once, so changing delay during the wait does not affect this run.
    const float wait = delay;
    if (wait > 0) {
        float p = 0;
        if (turnedOff) co_return;
        co_await engine::NextFrame();
        for (;;) {
            p += (unscaledTime ? engine::Time::unscaledDeltaTime() : engine::Time::deltaTime()) / wait;
            // Strictly greater: with a wait of 2 s and frames of 0.5 s, p reaches 1 on the fourth
            // step and the event fires on the fifth.
            if (p > 1) break;
            if (turnedOff) co_return;
            co_await engine::NextFrame();
        }
    }
    Fire();
}

void DelayExecuter::describe(engine::Schema& s) {
    s.field("delay", &DelayExecuter::delay)
        .field("execute", &DelayExecuter::execute)
        .field("autoExecute", &DelayExecuter::autoExecute)
        .field("turnedOff", &DelayExecuter::turnedOff)
        .field("unscaledTime", &DelayExecuter::unscaledTime)
        .method("Execute", &DelayExecuter::Execute)
        .method("ExecuteWithDelay", &DelayExecuter::ExecuteWithDelay)
        .method("ExecuteCoroutine", &DelayExecuter::ExecuteCoroutine)
        .method("TurnOn", &DelayExecuter::TurnOn)
        .method("TurnOff", &DelayExecuter::TurnOff);
}
ENGINE_REGISTER(DelayExecuter)

}  // namespace PellixScripts
