/*
 * Rolls the hero by setting the wheel's spin in each physics step while motionOn_ is true, and
 * runs hides, shows and turns as sequences that exclude one another. Such a sequence takes
 * `locked`, stops the drive and plays an animation, whose completion updates the state, restarts
 * the drive if the hero is out of its shell, and releases the lock. A fail sets failed_, which
 * nothing here clears: later hides and turns are then refused, and completions still pending
 * return without effect.
 */
#include "game/level/PellixController.h"

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "game/core/DevelopMode.h"
#include "game/core/GameManager.h"
#include "game/core/Proxy.h"
#include "game/level/ILevelActionsController.h"
#include "game/level/ILevelController.h"
#include "game/level/PellixAnimatorController.h"

namespace {
void PlayGameSound(const std::string& soundName) {
    GameManager* holder = GameManager::Existing();
    if (Proxy* proxy = holder ? holder->Proxy() : nullptr) proxy->PlaySound(soundName, 0, 1, 1, false, -1);
}

// Takes the hero as a Ref by value because it may be destroyed during the wait.
engine::Routine UnlockAfter(engine::Ref<PellixController> hero, double seconds) {
    co_await engine::Seconds(seconds);
    if (auto* h = hero.get()) h->locked = false;
}
}  // namespace

void PellixController::describe(engine::Schema& s) {
    s.field("pellixSprite", &PellixController::pellixSprite)
        .field("animatorController", &PellixController::animatorController)
        .field("motor", &PellixController::motor)
        .field("speed", &PellixController::speed)
        .field("lookAtTheRight", &PellixController::lookAtTheRight)
        .field("isHidden", &PellixController::isHidden)
        .field("touchLayer", &PellixController::touchLayer)
        .field("onPellixClickedToHide", &PellixController::onPellixClickedToHide)
        .field("onPellixClickedToUnhide", &PellixController::onPellixClickedToUnhide)
        .field("disablePhysicsOnHide", &PellixController::disablePhysicsOnHide)
        .field("disableTouch", &PellixController::disableTouch)
        .field("inverseSpeed", &PellixController::inverseSpeed)
        .method("TurnMotion", &PellixController::TurnMotion)
        .method("TurnPhysics", &PellixController::TurnPhysics)
        .method("TurnHidePellix", &PellixController::TurnHidePellix)
        .method("TurnPellixAround", &PellixController::TurnPellixAround)
        .method("QuickHidePellix", &PellixController::QuickHidePellix)
        .method("SetHidePellixValue", &PellixController::SetHidePellixValue)
        .method("DisableTouch", &PellixController::DisableTouch)
        .method("ShowMainGraphics", &PellixController::ShowMainGraphics)
        .method("Flip", &PellixController::Flip)
        .method("SetRun", &PellixController::SetRun)
        .method("SetSpeed", &PellixController::SetSpeed)
        .method("SetMovingAnimation", &PellixController::SetMovingAnimation)
        .method("TurnInverseSpeed", &PellixController::TurnInverseSpeed)
        .method("Lock", &PellixController::Lock)
        .method("TurnLockRoutine", &PellixController::TurnLockRoutine);
}
ENGINE_REGISTER(PellixController)

void PellixController::Awake() {
    // Outside development mode the multiplier keeps its default of 1.
    if (DevelopMode::IsDevelopMode()) speedMult = DevelopMode::pellixSpeedMult;
    // A sprite mirrored in the scene: the mirror moves to the graphics root and the facing stays.
    if (auto* sprite = pellixSprite.get(); sprite && sprite->flipX) {
        // Two flips restore the facing but keep the side effects. With lookAtTheRight false it
        // goes to true and back to false; flipX is cleared and the graphics root ends at x scale
        // -1.
        Flip();
        Flip();
    }
}

void PellixController::Configurate(ILevelController* controller) {
    levelController.reset(controller);
    if (controller) {
        controller->SetPellixController(this);
        if (ILevelActionsController* hub = controller->levelActionsController())
            hub->onPellixFailStart().add(this, &PellixController::OnPellixFailStart);
    }
    // A hero that starts hidden has only the flag set, while its drive is still on. The whole hide
    // sequence runs, at high speed, to bring drive, wheel radius and picture into line with it.
    if (isHidden) QuickHidePellix(true);
    else SetMovingAnimation();
}

void PellixController::OnDestroy() {
    ILevelController* controller = levelController.get();
    if (ILevelActionsController* hub = HubOf(controller))
        hub->onPellixFailStart().remove(this, &PellixController::OnPellixFailStart);
}

// The spin is written again in each step, so contacts and friction cannot slow the wheel for long.
// Facing right at speed 100 gives 1 * 100 * -1 * 1 = -100, which is clockwise and rolls to the
// right; inverseSpeed turns it into 100.
void PellixController::FixedUpdate() {
    if (!motionOn_) return;
    engine::Rigidbody2D* wheel = motor.get();
    if (!wheel) return;
    const float sInv = inverseSpeed ? -1.0f : 1.0f;
    const float sFace = lookAtTheRight ? -1.0f : 1.0f;
    wheel->setAngularVelocity(sInv * speed * sFace * float(speedMult));
}

void PellixController::TurnMotion(bool turn) {
    if (engine::Rigidbody2D* wheel = motor.get()) {
        wheel->setAngularVelocity(0);
        // Only the horizontal part is cleared, so a hero stopped in mid-air keeps falling.
        wheel->setVelocity({0, wheel->velocity().y});
        // Lifts the rotation freeze that an earlier stop may have set. When disablePhysicsOnHide
        // is false, a stopped wheel is not frozen and can still be turned by contacts.
        if (turn) wheel->setConstraints(engine::RigidbodyConstraints2D::None);
        else if (disablePhysicsOnHide) wheel->setFreezeRotation(true);
    }
    // Set even without a wheel, so motionOn() reports the last request.
    motionOn_ = turn;
}

// Does not touch motionOn_, so switching physics off alone leaves FixedUpdate spinning the wheel;
// the fail handler therefore calls TurnMotion as well.
void PellixController::TurnPhysics(bool turn) {
    engine::Rigidbody2D* body = gameObject()->GetComponent<engine::Rigidbody2D>();
    engine::Rigidbody2D* wheel = motor.get();
    if (wheel) {
        // Velocities are cleared because a kinematic body keeps moving at whatever velocity it
        // has.
        wheel->setVelocity({0, 0});
        wheel->setAngularVelocity(0);
    }
    if (body) body->setVelocity({0, 0});
    if (auto* c = gameObject()->GetComponent<engine::Collider2D>()) c->setEnabled(turn);
    if (auto* c = wheel ? wheel->gameObject()->GetComponent<engine::Collider2D>() : nullptr) c->setEnabled(turn);
    if (body) body->setIsKinematic(!turn);
    if (wheel) wheel->setIsKinematic(!turn);
}

// Null when there is no wheel or its collider is not a circle; the radius code then does nothing.
engine::CircleCollider2D* PellixController::WheelCollider() const {
    engine::Rigidbody2D* wheel = motor.get();
    return wheel ? wheel->gameObject()->GetComponent<engine::CircleCollider2D>() : nullptr;
}

void PellixController::SetWheelRadius(float radius) {
    if (auto* circle = WheelCollider()) circle->setRadius(radius);
}

// Changes neither the lock, the drive nor the animation; HidePellix is the complete sequence.
void PellixController::SetHidePellixValue(bool hide) {
    isHidden = hide;
    SetWheelRadius(hide ? kRadiusHidden : kRadiusOut);
}

void PellixController::HidePellix(bool hide, std::function<void()> onComplete, bool noSound) {
    // A failed hero stays as its fail left it.
    if (locked || failed_) {
        // A refused request still calls back, so a caller waiting on it can go on. The callback is
        // therefore no proof that the hero changed state; isHidden tells.
        if (onComplete) onComplete();
        return;
    }
    // Held until FinishHide, so a second tap cannot start an opposite animation in between.
    locked = true;
    TurnMotion(false);

    // The previous tween is stopped first, or two would write the radius in turn. The new one
    // starts from the current radius, so a change cut short continues without a jump.
    radiusTween_.Kill();
    if (auto* circle = WheelCollider()) {
        engine::Ref<engine::CircleCollider2D> ref(circle);
        // Takes half a second whatever the skeleton's playback speed, so a quick hide finishes its
        // animation and its radius separately.
        radiusTween_ = engine::Tweens::Float(this, circle->radius(), hide ? kRadiusHidden : kRadiusOut, 0.5f,
                                             [ref](float r) {
                                                 if (auto* c = ref.get()) c->setRadius(r);
                                             });
    }
    if (!noSound) PlayGameSound(hide ? "pellix_hideshell" : "pellix_outshell");

    PellixAnimatorController* animator = animatorController.get();
    if (!animator) {
        engine::Log::Error("{0}: the hero has no animator; it hides and shows at once", gameObject()->name());
        FinishHide(hide, onComplete);
        return;
    }
    engine::Ref<PellixController> self(this);
    // The event name matters only to the frame animator; on the skeleton the callback comes with
    // the animation's completion.
    animator->PlayAnimation(hide ? "PellixAnim_Hide" : "PellixAnim_Show",
                            {PellixScripts::AnimationEvent(hide ? ANIM_EVENT_PELLIX_HIDE : ANIM_EVENT_PELLIX_UNHIDE,
                                                           [self, hide, onComplete] {
                                                               if (auto* h = self.get()) h->FinishHide(hide, onComplete);
                                                           })},
                            false);
}

void PellixController::FinishHide(bool hide, const std::function<void()>& onComplete) {
    // Leaves isHidden, the drive and the lock as they are and does not call back.
    if (failed_) return;  // the fail's animation took over
    isHidden = hide;
    TurnMotion(!hide);
    // Runs while the lock is still held, so a hide or turn requested from inside the callback is
    // refused. The state and drive already have their new values by then.
    if (onComplete) onComplete();
    locked = false;
    // Comes last, so the moving loop replaces anything the callback played. A hidden hero keeps
    // the final pose of its hide.
    if (!hide) SetMovingAnimation();
}

void PellixController::QuickHidePellix(bool hide) {
    // At 10 an animation of half a second takes 0.05 s. The speed is raised before the hide starts
    // and put back to 1 in the callback, which also runs when the hide is refused.
    if (auto* animator = animatorController.get()) animator->SetRigTimeScale(10);
    engine::Ref<PellixController> self(this);
    HidePellix(
        hide,
        [self] {
            auto* h = self.get();
            if (!h) return;
            // Resets the hero's own scale; the mirroring sits on the graphics root and is not
            // affected.
            h->transform()->setLocalScale({1, 1, 1});
            if (auto* animator = h->animatorController.get()) animator->SetRigTimeScale(1);
        },
        true);
}

// The argument only selects the pair of animations, and a hidden hero ignores it. Flip reverses
// the facing whichever value is passed.
void PellixController::TurnAround(bool right, std::function<void()> onComplete) {
    if (locked || failed_) {
        if (onComplete) onComplete();
        return;
    }
    std::string first, second;
    if (isHidden) {
        first = "PellixAnim_HideTurnAround";
        second = "PellixAnim_HideTurnAroundEnd";
    } else if (right != lookAtTheRight) {
        first = "PellixAnim_TurnAround_Front";
        second = "PellixAnim_TurnAroundEnd_Front";
    } else {
        first = "PellixAnim_TurnAroundEnd_Back";
        second = "PellixAnim_TurnAround_Back";
    }
    locked = true;
    // The drive stays off through both halves and comes back at the end only if the hero is not
    // hidden.
    TurnMotion(false);

    PellixAnimatorController* animator = animatorController.get();
    engine::SkeletonAnimation* rig = animator ? animator->GetRigGraphics() : nullptr;
    // Without a skeleton no completion would arrive to release the lock, so the turn is carried
    // out in this call.
    if (!rig) {
        engine::Log::Error("{0}: the hero has no skeleton; it turns at once", gameObject()->name());
        Flip();
        if (!isHidden) TurnMotion(true);
        if (onComplete) onComplete();
        locked = false;
        return;
    }
    // The turn is skeletal: a skeleton hidden by a sprite animation would never complete it.
    animator->SwitchGraphics(true);
    engine::Ref<PellixController> self(this);
    // Kept in a member, unlike the animator's handles, so that a fail can switch off a turn in
    // progress.
    turnAnimation_ = RigAnimation();
    turnAnimation_.Play(rig, first, false).SetOnComplete([self, second, onComplete] {
        auto* h = self.get();
        if (!h || h->failed_) return;
        // The mirror happens between the two halves, where one animation hands over to the next.
        h->Flip();
        // Looked up again because the animator may have gone while the first half played.
        PellixAnimatorController* a = h->animatorController.get();
        h->turnAnimation_ = RigAnimation();
        h->turnAnimation_.Play(a ? a->GetRigGraphics() : nullptr, second, false).SetOnComplete([self, onComplete] {
            auto* h2 = self.get();
            if (!h2 || h2->failed_) return;
            // A hidden hero turns in its shell and stays stopped.
            if (!h2->isHidden) {
                h2->TurnMotion(true);
                h2->SetMovingAnimation();
            }
            // As in FinishHide, the callback runs before the lock is released, so it cannot start
            // another turn or hide.
            if (onComplete) onComplete();
            h2->locked = false;
        });
    });
}

// The facing flag also sets the direction of the drive in FixedUpdate, so a flip reverses the
// rolling even when there is no sprite.
void PellixController::Flip() {
    lookAtTheRight = !lookAtTheRight;
    engine::SpriteRenderer* sprite = pellixSprite.get();
    if (!sprite) return;
    // Cleared because the mirror is applied on the parent; with both, the sprite would be mirrored
    // twice.
    sprite->flipX = false;
    if (engine::Transform* root = sprite->transform()->parent())
        root->setLocalScale(lookAtTheRight ? engine::Vec3{1, 1, 1} : engine::Vec3{-1, 1, 1});
}

void PellixController::SetVelocity(engine::Vec2 velocity, float) {
    if (auto* wheel = motor.get()) wheel->setVelocity(velocity);
}

// Taps are blocked twice: OnClick tests the flag, and the touch child is switched off. The flag
// works even if the child is missing.
void PellixController::DisableTouch(bool disable) {
    disableTouch = disable;
    if (engine::Transform* touch = transform()->Find("touch")) touch->gameObject()->SetActive(!disable);
}

// Affects the sprite renderer on that child only; a visible skeleton stays visible.
void PellixController::ShowMainGraphics(bool show) {
    engine::Transform* t = transform()->Find("graphics/animation");
    if (auto* sprite = t ? t->gameObject()->GetComponent<engine::SpriteRenderer>() : nullptr) sprite->setEnabled(show);
}

void PellixController::SetMovingAnimation() {
    if (auto* animator = animatorController.get()) animator->PlayLoop("PellixAnim_Moving");
}

// The ramp starts from a fixed value, not from the current speed. At speed 150, SetRun(true) first
// drops to 100 and then climbs to 200 within a second; SetRun(false) goes from 200 down to 100.
void PellixController::SetRun(bool run) {
    // An older ramp would otherwise keep overwriting the speed along with the new one.
    speedTween_.Kill();
    engine::Ref<PellixController> self(this);
    speedTween_ = engine::Tweens::Float(this, run ? 100.0f : 200.0f, run ? 200.0f : 100.0f, 1.0f, [self](float v) {
        if (auto* h = self.get()) h->speed = v;
    });
}

void PellixController::TurnLockRoutine(bool turn) {
    // Cancelled in both cases, so an unlock scheduled earlier cannot release a lock taken since.
    StopCoroutine(lockRoutine);
    lockRoutine = {};
    if (turn) lockRoutine = StartCoroutine(UnlockAfter(engine::Ref<PellixController>(this), 0.1));
}

void PellixController::OnClick(int) {
    if (disableTouch) return;
    // Read before HidePellix, which can change isHidden during the call when there is no animator;
    // the scene event below would then be the wrong one.
    const bool wasHidden = isHidden;
    // Carries the requested state, true for hiding. This event and the scene events fire even if
    // HidePellix refuses the request because the hero is locked.
    onPellixClicked_.invoke(!wasHidden);
    HidePellix(!wasHidden, nullptr, false);
    if (wasHidden) onPellixClickedToUnhide.Invoke();
    else onPellixClickedToHide.Invoke();
}

void PellixController::OnPellixFailStart(PellixFailType failType) {
    ILevelController* controller = levelController.get();
    if (failed_ || (controller && controller->LevelCompleteFlag())) {
        engine::Log::Info("OnPellixFailStart:{0} ignored: {1}", enumName(failType),
                          failed_ ? "a fail is already running" : "the level is won");
        return;
    }
    engine::Log::Info("OnPellixFailStart:{0}", enumName(failType));
    // Set before the steps below, so any completion that arrives from now on sees the fail and
    // returns.
    failed_ = true;
    // A pending turn must not start the failed hero rolling again.
    turnAnimation_.SetTurnedOff();
    // The drive goes first, then colliders and dynamics, leaving the hero fixed in place unless
    // its fail sequence releases it.
    TurnMotion(false);
    TurnPhysics(false);
    // For this kind the end is announced here at once; for the others this class only stops the
    // hero.
    if (failType == PellixFailType::none)
        if (ILevelActionsController* hub = HubOf(controller)) hub->onPellixFailEnd().invoke(PellixFailType::none);
}
