#pragma once
// The hero, Pellix: two bodies, its own (which carries the graphics) and the round `motor` wheel
// joined to it in the template. Each physics step the wheel is spun and rolls the hero along the
// ground. A tap hides it in its shell (it stops) or brings it out (it rolls on).
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneEvent.h"
#include "engine/core/Schema.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "game/level/IPellixController.h"
#include "game/level/PellixFailType.h"
#include "game/level/RigAnimation.h"

class ILevelController;

class PellixController : public engine::Behaviour, public IPellixController {
    ENGINE_COMPONENT(PellixController)
public:
    static constexpr const char* ANIM_BOOL_HIDE = "IsHide";
    static constexpr const char* ANIM_EVENT_PELLIX_HIDE = "PellixAnim_Hide_End";
    static constexpr const char* ANIM_EVENT_PELLIX_UNHIDE = "PellixAnim_Show_End";
    /// Wheel radius out of the shell and hidden in it.
    static constexpr float kRadiusOut = 0.34f;
    static constexpr float kRadiusHidden = 0.28f;

    /// The hero's sprite; its parent is the graphics root that a turn mirrors.
    engine::Ref<engine::SpriteRenderer> pellixSprite;
    engine::Ref<PellixAnimatorController> animatorController;
    /// The wheel body; carries a circle collider.
    engine::Ref<engine::Rigidbody2D> motor;
    /// Wheel spin, degrees per second.
    float speed = 100;
    bool lookAtTheRight = false;
    bool isHidden = false;
    /// A hide, show or turn runs; new ones are refused.
    bool locked = false;
    int touchLayer = 0;
    engine::SceneEvent<> onPellixClickedToHide;
    engine::SceneEvent<> onPellixClickedToUnhide;
    /// Freeze the wheel's rotation while the drive is off.
    bool disablePhysicsOnHide = true;
    bool disableTouch = false;
    engine::Ref<ILevelController> levelController;
    int speedMult = 1;
    bool inverseSpeed = false;
    engine::RoutineHandle lockRoutine;

    // IPellixController
    void HidePellix(bool hide, std::function<void()> onComplete, bool noSound) override;
    bool IsHide() override { return isHidden; }
    void DisableTouch(bool disable) override;
    void ShowMainGraphics(bool show) override;
    void Flip() override;
    engine::Event<bool>& OnPellixClicked() override { return onPellixClicked_; }
    PellixAnimatorController* GetMainAnimationController() override { return animatorController.get(); }
    void SetRun(bool run) override;
    void SetSpeed(float value) override { speed = value; }
    void QuickHidePellix(bool hide) override;
    void SetMovingAnimation() override;
    void TurnPhysics(bool turn) override;
    void TurnInverseSpeed(bool turn) override { inverseSpeed = turn; }
    void Configurate(ILevelController* controller) override;
    void TurnMotion(bool turn) override;
    bool isPellix() override { return true; }
    engine::Transform* GetTransform() override { return transform(); }
    void TurnAround(bool right, std::function<void()> onComplete) override;
    /// Sets the wheel's linear velocity; the angular velocity is left to the drive.
    void SetVelocity(engine::Vec2 velocity, float angularVelocity) override;
    engine::Rigidbody2D* GetRigidbody2D() override { return motor.get(); }
    void OnClick(int fingerID) override;
    void OnRelease(int fingerID) override {}
    int TouchLayer() const override { return touchLayer; }

    /// Sets the hidden flag and the wheel radius at once.
    void SetHidePellixValue(bool hide);
    void TurnHidePellix(bool hide) { HidePellix(hide, nullptr, false); }
    void TurnPellixAround(bool right) { TurnAround(right, nullptr); }
    void Lock(bool lockPellix) { locked = lockPellix; }
    /// True: clears `locked` 0.1 s from now (restarting a pending unlock); false: cancels it.
    void TurnLockRoutine(bool turn);

    /// The per-step drive is on.
    bool motionOn() const { return motionOn_; }

    void Awake() override;
    void FixedUpdate() override;
    void OnDestroy() override;

private:
    void OnPellixFailStart(PellixFailType failType);
    void FinishHide(bool hide, const std::function<void()>& onComplete);
    engine::CircleCollider2D* WheelCollider() const;
    void SetWheelRadius(float radius);

    engine::Event<bool> onPellixClicked_;
    bool motionOn_ = true;
    bool failed_ = false;
    engine::Tween radiusTween_;
    engine::Tween speedTween_;
    RigAnimation turnAnimation_;
};
