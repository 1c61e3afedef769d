#pragma once
// The gravity switch the player taps: a press scales its face down, the release flips gravity
// for the whole level, turns the arrow half a turn and locks the button for `rotateTime`.
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/SceneEvent.h"
#include "engine/core/Schema.h"
#include "engine/tween/Tween.h"
#include "game/level/IConfigurable.h"
#include "game/level/ILevelController.h"

namespace PellixScripts {

class GravityButton : public engine::Behaviour, public IConfigurable {
    ENGINE_COMPONENT(GravityButton)
public:
    /// Set by the configure pass.
    engine::Ref<ILevelController> levelController;
    /// The face, pressed to 0.9 of its size.
    engine::Ref<engine::GameObject> goldenBlocks;
    /// Turned half a turn at each switch.
    engine::Ref<engine::GameObject> arrowIcon;
    /// Shown while a finger holds the button.
    engine::Ref<engine::GameObject> darker;
    /// Seconds of the press and release scaling.
    float scaleTime = 0.1f;
    /// Seconds of the arrow turn and of the lock after each action.
    float rotateTime = 0.3f;
    bool pushed = false;
    /// An action is running; presses and releases then only move the overlay.
    bool locked = false;
    bool antigravityOn = false;
    engine::SceneEvent<> onAntigravity;
    engine::SceneEvent<> onNormalGravity;
    engine::SceneEvent<> onGgravityChanged;

    void Configurate(ILevelController* controller) override;

    /// Finger down.
    void Push();
    /// Finger up: switches gravity unless locked; a release during the lock takes effect when it ends.
    void Release();
    /// Switches without the face animation and without the lock.
    void SwitchAntigravity();

    void AnimatePush();
    void AnimateRelease();
    void Lock();
    void RotateArrow();
    /// The hub's onChangeGravity first, so every gravity object has followed before the button's own events.
    void SendEvents();

    void OnDestroy() override;

private:
    void ScaleFace(float to);
    bool FaceAtUnitScale() const;

    engine::Tween arrowTween_;
    uint64_t lockCall_ = 0;
};

}  // namespace PellixScripts
