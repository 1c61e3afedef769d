/*
 * Runs a push button as a small state machine over buttonState, cooldown and turnedOff, redrawing
 * on each state change. OnClick takes the button down and usually starts a timer. The timer ends
 * in ResetCooldown, which brings a return button back up through ComeUp. Buttons without a
 * cooldown come up from OnRelease instead.
 */
#include "game/level/devices/UserButton.h"

#include <array>

#include "engine/core/Routine.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/GameManager.h"
#include "game/core/Proxy.h"

namespace PellixScripts {

void UserButton::Start() { UpdateGraphics(); }

void UserButton::OnClick(int) {
    // Only the up state accepts a push, so a button whose state is still none ignores taps until
    // something sets it up.
    if (turnedOff || cooldown || buttonState != ButtonState::up) return;
    if (playDefaultSound) {
        if (GameManager* gm = GameManager::Existing(); gm && gm->Proxy())
            gm->Proxy()->PlaySound("Button1", 0, 1, 1, false, -1);
    }
    // The state changes before onPush, so listeners already see the button down and a nested click
    // is refused.
    UpdateButtonState(ButtonState::down);
    onPush.Invoke();
    if (dontUseCooldown) return;
    cooldown = true;
    engine::KillDelayedCall(cooldownCall_);
    engine::Ref<UserButton> self(this);
    cooldownCall_ = engine::DelayedCall(this, cooldownTime, [self] {
        if (UserButton* b = self.get()) {
            // The id is cleared first because this call is already running, which leaves
            // ResetCooldown no pending timer to cancel.
            b->cooldownCall_ = 0;
            b->ResetCooldown();
        }
    });
}

void UserButton::OnRelease(int) {
    if (turnedOff || !dontUseCooldown || !isReturnButton) return;
    ComeUp();
}

void UserButton::ResetCooldown() {
    // A timer that fires while the button is off ends here and leaves cooldown set; TurnOn calls
    // this method again to clear it.
    if (turnedOff) return;
    // Whoever ends the cooldown ends the pending timer too: left running, it would cut short the
    // cooldown of a later push and raise a second onRelease.
    engine::KillDelayedCall(cooldownCall_);
    cooldownCall_ = 0;
    cooldown = false;
    if (isReturnButton) ComeUp();
}

void UserButton::ComeUp() {
    UpdateButtonState(ButtonState::up);
    onRelease.Invoke();
}

void UserButton::TurnOn() {
    // This must come first: the redraw and ResetCooldown both look at turnedOff, and the latter
    // would return at once. For a return button the call also raises onRelease.
    turnedOff = false;
    UpdateButtonState(ButtonState::up);
    ResetCooldown();
}

void UserButton::TurnOff() {
    turnedOff = true;
    UpdateGraphics();
}

void UserButton::UpdateButtonState(ButtonState state) {
    buttonState = state;
    UpdateGraphics();
}

void UserButton::UpdateGraphics() { UpdateGraphicsBySkin(GetCurrentButtonSkin()); }

const ButtonSkin* UserButton::GetCurrentButtonSkin() const {
    for (const ButtonSkin& s : buttonSkins)
        if (s.skinColor == skin) return &s;
    // A found skin is returned as a pointer into buttonSkins, so it must not be kept across a
    // change to that vector.
    return nullptr;
}

void UserButton::UpdateGraphicsBySkin(const ButtonSkin* buttonSkin) {
    engine::SpriteRenderer* r = spriteRenderer.get();
    if (!r) return;
    // The off sprite is chosen before the skin is looked at, so it shows even when no skin
    // matches.
    if (turnedOff) {
        r->sprite = turnedOffSprite;
        return;
    }
    if (!buttonSkin) return;
    // Any other state, such as none, leaves the current sprite in place.
    if (buttonState == ButtonState::down) r->sprite = buttonSkin->down;
    else if (buttonState == ButtonState::up) r->sprite = buttonSkin->up;
}

void UserButton::describe(engine::Schema& s) {
    s.field("buttonSkins", &UserButton::buttonSkins)
        .field("spriteRenderer", &UserButton::spriteRenderer)
        .field("skin", &UserButton::skin)
        .field("turnedOffSprite", &UserButton::turnedOffSprite)
        .field("buttonState", &UserButton::buttonState)
        .field("isReturnButton", &UserButton::isReturnButton)
        .field("onPush", &UserButton::onPush)
        .field("onRelease", &UserButton::onRelease)
        .field("touchLayer", &UserButton::touchLayer)
        .field("turnedOff", &UserButton::turnedOff)
        .field("dontUseCooldown", &UserButton::dontUseCooldown)
        .field("cooldown", &UserButton::cooldown)
        .field("cooldownTime", &UserButton::cooldownTime)
        .field("playDefaultSound", &UserButton::playDefaultSound)
        .method("OnClick", &UserButton::OnClick)
        .method("OnRelease", &UserButton::OnRelease)
        .method("TurnOn", &UserButton::TurnOn)
        .method("TurnOff", &UserButton::TurnOff)
        .method("UpdateButtonState", &UserButton::UpdateButtonState)
        .method("UpdateGraphics", &UserButton::UpdateGraphics)
        .method("ResetCooldown", &UserButton::ResetCooldown);
}
ENGINE_REGISTER(UserButton)

}  // namespace PellixScripts
