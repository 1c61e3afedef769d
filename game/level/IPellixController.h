#pragma once
// The hero as devices, scripts, the touch controller and the level controller see it.
#include <functional>

#include "engine/core/Event.h"
#include "game/level/IClicked.h"
#include "game/level/IConfigurable.h"
#include "game/level/IExternalControlled.h"
#include "game/level/IExternalSetVelocity.h"
#include "game/level/IExternalTurnedAround.h"
#include "game/level/IExternalTurnedMotion.h"

class PellixAnimatorController;

class IPellixController : public IConfigurable,
                          public IExternalTurnedMotion,
                          public virtual IExternalControlled,
                          public IExternalTurnedAround,
                          public IExternalSetVelocity,
                          public IClicked {
public:
    /// Hides the hero in its shell (it stops) or brings it out (it rolls on). While a hide, show or
    /// turn runs the call is refused and only `onComplete` runs.
    virtual void HidePellix(bool hide, std::function<void()> onComplete, bool noSound) = 0;
    virtual bool IsHide() = 0;
    /// Taps on the hero are ignored while disabled.
    virtual void DisableTouch(bool disable) = 0;
    /// Shows or hides the sprite picture.
    virtual void ShowMainGraphics(bool show) = 0;
    /// Mirrors the hero.
    virtual void Flip() = 0;
    /// Raised on every accepted tap: true when the tap hides the hero.
    virtual engine::Event<bool>& OnPellixClicked() = 0;
    virtual PellixAnimatorController* GetMainAnimationController() = 0;
    /// Speeds up to running speed (true) or back to walking speed (false) over one second.
    virtual void SetRun(bool run) = 0;
    /// Wheel spin, degrees per second.
    virtual void SetSpeed(float speed) = 0;
    /// Hide or show ten times faster, without sound.
    virtual void QuickHidePellix(bool hide) = 0;
    virtual void SetMovingAnimation() = 0;
    /// Switches the hero's collisions and dynamics (false: kinematic, no colliders).
    virtual void TurnPhysics(bool turn) = 0;
    /// Roll backwards.
    virtual void TurnInverseSpeed(bool turn) = 0;
};
