/*
 * Turns taps and releases into the onPush and onRelease events, with a cool-down that blocks
 * further taps. Both classes share StartCooldown, which works on the caller's own flag and timer
 * id; they differ in that ClickedObject can also be turned off.
 */
#include "game/level/ClickedObject.h"

#include "engine/core/Engine.h"
#include "engine/core/Routine.h"

namespace {

// Each tap or release starts the whole cool-down again: an earlier one's timer must not end the
// later one early.
void StartCooldown(engine::Object* owner, bool& cooldown, uint64_t& call) {
    auto& delayed = engine::Engine::current().delayed();
    // An id of 0 means that no timer is pending, which is why the callback below clears it when it
    // ends the cool-down.
    if (call) delayed.kill(call);
    cooldown = true;
    call = engine::DelayedCall(owner, ClickedObject::kCooldownSeconds, [&cooldown, &call] {
        cooldown = false;
        call = 0;
    });
}

}  // namespace

void ClickedObject::describe(engine::Schema& s) {
    s.field("touchLayer", &ClickedObject::touchLayer)
        .field("onPush", &ClickedObject::onPush)
        .field("onRelease", &ClickedObject::onRelease)
        .field("turnedOff", &ClickedObject::turnedOff)
        .method("TurnOn", &ClickedObject::TurnOn)
        .method("TurnOff", &ClickedObject::TurnOff);
}
ENGINE_REGISTER(ClickedObject)

void ClickedObject::OnClick(int) {
    if (turnedOff || cooldown) return;
    onPush.Invoke();
    StartCooldown(this, cooldown, cooldownCall_);
}

void ClickedObject::OnRelease(int) {
    // Unlike a tap, a release is passed on during the cool-down and while turned off. The tap
    // before it has usually just started a cool-down, so testing the flag here would swallow quick
    // releases.
    onRelease.Invoke();
    StartCooldown(this, cooldown, cooldownCall_);
}

void ClickedObjectAfterFail::describe(engine::Schema& s) {
    s.field("touchLayer", &ClickedObjectAfterFail::touchLayer)
        .field("onPush", &ClickedObjectAfterFail::onPush)
        .field("onRelease", &ClickedObjectAfterFail::onRelease);
}
ENGINE_REGISTER(ClickedObjectAfterFail)

void ClickedObjectAfterFail::OnClick(int) {
    // The cool-down is the one condition here; this class has no test of turnedOff.
    if (cooldown) return;
    onPush.Invoke();
    StartCooldown(this, cooldown, cooldownCall_);
}

void ClickedObjectAfterFail::OnRelease(int) {
    onRelease.Invoke();
    StartCooldown(this, cooldown, cooldownCall_);
}
