/*
 * Turns a press and a release into one gravity switch, with a lock after each action. Push and
 * Release record the finger in pushed and start their animations unless locked. When the lock's
 * timer ends, it reads pushed and the scale of the face to make up for a release that came too
 * early. SwitchAntigravity flips the same state directly, bypassing face and lock.
 */
#include "game/level/devices/GravityButton.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Routine.h"
#include "engine/tween/TransformTweens.h"
#include "game/level/ILevelActionsController.h"

namespace PellixScripts {

void GravityButton::Configurate(ILevelController* controller) { levelController.reset(controller); }

void GravityButton::Push() {
    // Recorded even while locked, because the timer in Lock reads it at the end.
    pushed = true;
    if (darker) darker->SetActive(true);
    if (!locked) AnimatePush();
}

void GravityButton::Release() {
    pushed = false;
    if (darker) darker->SetActive(false);
    if (!locked) AnimateRelease();
}

void GravityButton::SwitchAntigravity() {
    antigravityOn = !antigravityOn;
    RotateArrow();
    SendEvents();
}

void GravityButton::AnimatePush() {
    ScaleFace(0.9f);
    Lock();
}

void GravityButton::AnimateRelease() {
    ScaleFace(1);
    antigravityOn = !antigravityOn;
    RotateArrow();
    SendEvents();
    Lock();
}

void GravityButton::Lock() {
    locked = true;
    // Drops a timer still pending, so that an older one cannot end the new lock early.
    engine::KillDelayedCall(lockCall_);
    lockCall_ = engine::DelayedCall(this, rotateTime, [this] {
        lockCall_ = 0;
        locked = false;
        // A finger lifted during the lock has left the face at 0.9, which marks a release still
        // owed. With the default times, a push at 0 s and a release at 0.1 s flip gravity at 0.3
        // s. After a normal release the face is back at 1 and nothing more happens, which relies
        // on the scaling ending before the lock: keep scaleTime below rotateTime.
        if (!pushed && !FaceAtUnitScale()) AnimateRelease();
    });
}

void GravityButton::RotateArrow() {
    if (!arrowIcon) return;
    // A turn still running ends where it was going, so that quick switches keep the arrow on its
    // two poses.
    arrowTween_.Kill(true);
    // The turn is relative, and the two directions cancel out: from 0 to -180 when antigravity
    // goes on, then back to 0.
    const float turn = antigravityOn ? -180.0f : 180.0f;
    arrowTween_ = engine::DOLocalRotate(*arrowIcon->transform(), {0, 0, turn}, rotateTime, engine::RotateMode::FastBeyond360)
                      .SetRelative()
                      .SetLink(this);
}

void GravityButton::SendEvents() {
    ILevelActionsController* hub = HubOf(levelController.get());
    // A missing hub costs only the level-wide switch; the button's own events still fire.
    if (hub) hub->onChangeGravity()(antigravityOn);
    else engine::Log::Warning("GravityButton \"{0}\": no level hub; the gravity objects do not follow", name());
    if (antigravityOn) onAntigravity.Invoke();
    else onNormalGravity.Invoke();
    onGgravityChanged.Invoke();
}

// The timer's callback uses this object, so it must not outlive it.
void GravityButton::OnDestroy() { engine::KillDelayedCall(lockCall_); }

void GravityButton::ScaleFace(float to) {
    if (!goldenBlocks) return;
    engine::DOScale(*goldenBlocks->transform(), to, scaleTime).SetLink(this);
}

bool GravityButton::FaceAtUnitScale() const {
    // Without a face the scale counts as 1, so the end of the lock starts no late release.
    if (!goldenBlocks) return true;
    const engine::Vec3 s = goldenBlocks->transform()->localScale();
    constexpr float kEps = 1e-4f;
    return std::fabs(s.x - 1) < kEps && std::fabs(s.y - 1) < kEps && std::fabs(s.z - 1) < kEps;
}

void GravityButton::describe(engine::Schema& s) {
    s.field("goldenBlocks", &GravityButton::goldenBlocks)
        .field("arrowIcon", &GravityButton::arrowIcon)
        .field("darker", &GravityButton::darker)
        .field("scaleTime", &GravityButton::scaleTime)
        .field("rotateTime", &GravityButton::rotateTime)
        .field("pushed", &GravityButton::pushed)
        .field("locked", &GravityButton::locked)
        .field("antigravityOn", &GravityButton::antigravityOn)
        .field("onAntigravity", &GravityButton::onAntigravity)
        .field("onNormalGravity", &GravityButton::onNormalGravity)
        .field("onGgravityChanged", &GravityButton::onGgravityChanged)
        .method("Push", &GravityButton::Push)
        .method("Release", &GravityButton::Release)
        .method("SwitchAntigravity", &GravityButton::SwitchAntigravity)
        .method("AnimatePush", &GravityButton::AnimatePush)
        .method("AnimateRelease", &GravityButton::AnimateRelease)
        .method("Lock", &GravityButton::Lock)
        .method("RotateArrow", &GravityButton::RotateArrow)
        .method("SendEvents", &GravityButton::SendEvents);
}
ENGINE_REGISTER(GravityButton)

}  // namespace PellixScripts
