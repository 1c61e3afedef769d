#pragma once
// A handle in a groove: the slider measures where the handle stands between two points and hands
// that value, from 0 up, to each listed receiver on every physics step while it is worked (or
// while its handle glides back).
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Schema.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace PellixScripts {

class DraggedSlider : public engine::Behaviour {
    ENGINE_COMPONENT(DraggedSlider)
public:
    /// The handle is being worked: compute and hand on the value every physics step.
    bool update = false;
    /// Value 0 and value 1.
    engine::Ref<engine::GameObject> startPos;
    engine::Ref<engine::GameObject> endPos;
    /// What the player moves, usually the object of a DraggedPhysObject.
    engine::Ref<engine::GameObject> handle;
    /// When not worked, the handle glides back to the start.
    bool returnToStart = false;
    /// Glide to whichever end is nearer instead of always to the start.
    bool snapToNearEnd = false;
    /// The last value; not clamped, so a handle past the end reads more than 1.
    float value = 0;
    /// Each carries an INormalizedValue that receives the value.
    std::vector<engine::Ref<engine::GameObject>> INormalizedValueObjects;
    /// Glide rate, fraction of the remaining way per second.
    float noUpdateSpeed = 5;

    /// Wired to the handle's touch (true) and release (false).
    void TurnUpdate(bool turn);
    /// Recomputes `value` from the handle's place, to whole hundredths, rounded down.
    void CalcValue();

    /// Derived sliders run this first, then their own step.
    void FixedUpdate() override;

private:
    void Glide();
    void HandOn();
    bool warnedGroove_ = false;
    bool warnedReceiver_ = false;
};

}  // namespace PellixScripts
