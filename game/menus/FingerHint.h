#pragma once
// A tapping finger on a UI skeleton that shows the player where to tap.
#include "engine/anim/SkeletonGraphic.h"
#include "engine/core/Schema.h"
#include "engine/tween/Tween.h"

namespace PellixScripts {

class FingerHint : public engine::Behaviour {
    ENGINE_COMPONENT(FingerHint)
public:
    /// With the animations "tap_appears", "tap", "tap_disappears" and "alfa_static".
    engine::Ref<engine::SkeletonGraphic> hint;
    /// The finger is tapping.
    bool hintShowed = false;

    /// Shows the finger; it appears after `delay` seconds of game time, then taps.
    void ShowHint(float delay);
    /// Hides the finger: the disappearing animation when it is tapping, at once otherwise (a
    /// pending appearance is cancelled).
    void HideHint();

private:
    engine::Tween pending_;
};

}  // namespace PellixScripts
