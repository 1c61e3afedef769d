#pragma once
// The device that turns the hero (and anything else that can turn) around.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Schema.h"
#include "game/level/AnimationController.h"
#include "game/level/devices/IExternalControlledDetector.h"

namespace PellixScripts {

/// Turns every object in its sensor (on its object or a child) that can turn, then animates to
/// the new side; locked from the turn until the animation reports "End". Each body turns its own
/// way: the hero is mirrored by every turn, whichever side is asked.
class ItemTurningAroundDevice : public engine::Behaviour {
    ENGINE_COMPONENT(ItemTurningAroundDevice)
public:
    engine::Ref<IExternalControlledDetector> externalControlledDetector;
    engine::Ref<AnimationController> animationController;
    /// The device's current side.
    bool atTheRight = false;
    bool locked = false;

    void TurnRight() { Animate(true); }
    void TurnLeft() { Animate(false); }
    /// To the other side than `atTheRight`.
    void Switch() { Animate(!atTheRight); }

    void Awake() override;

private:
    void Animate(bool right);
};

}  // namespace PellixScripts
