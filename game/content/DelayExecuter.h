#pragma once
// A timed action: fires its scene event after a delay, on game time or unscaled time.
#include <functional>

#include "engine/core/Routine.h"
#include "engine/core/SceneEvent.h"
#include "engine/core/Schema.h"
#include "game/level/ITurnedOnOff.h"

namespace PellixScripts {

class DelayExecuter : public engine::Behaviour, public ITurnedOnOff {
    ENGINE_COMPONENT(DelayExecuter)
public:
    /// Seconds to wait before `execute` fires.
    float delay = 0;
    engine::SceneEvent<> execute;
    /// Start one timed run when the scene starts.
    bool autoExecute = false;
    /// While true, nothing starts and nothing fires.
    bool turnedOff = false;
    /// Wait on unscaled time instead of game time.
    bool unscaledTime = false;

    void Start() override;

    /// One timed run of `delay` seconds, unless switched off now.
    void Execute();
    /// One timed run of `seconds`; whether it fires is decided when the wait ends.
    void ExecuteWithDelay(float seconds);
    /// Unless switched off, the frame-by-frame run of `delay` seconds; switched off on the way, it never fires.
    void ExecuteCoroutine();
    void TurnOn() override { turnedOff = false; }
    void TurnOff() override { turnedOff = true; }
    /// The delayed call itself: after `time` seconds, `onDelay` unless switched off by then.
    void DelayExecute(float time, std::function<void()> onDelay);

private:
    engine::Routine Run();
    void Fire();
};

}  // namespace PellixScripts
