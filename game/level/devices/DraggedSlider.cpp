/*
 * Turns the place of a handle between two points into a number and passes it to other objects.
 * Each physics step measures the handle with `CalcValue` and sends the result with `HandOn`. While
 * `update` is off, the step does this only if `returnToStart` is set, and `Glide` first moves the
 * handle towards its resting end. The handle is not moved here while `update` is on, only read.
 */
#include "game/level/devices/DraggedSlider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "game/core/TransformUtil.h"
#include "game/level/devices/INormalizedValue.h"

namespace PellixScripts {

void DraggedSlider::TurnUpdate(bool turn) { update = turn; }

void DraggedSlider::FixedUpdate() {
    // Without its points the slider has nothing to measure, and handing on a made-up 0 would
    // throw every receiver to its first point.
    if (!handle || !startPos || !endPos) return;
    if (!update) {
        // With no return movement the receivers are not called at all and keep what they were last
        // given.
        if (!returnToStart) return;
        // Goes before the measurement so that the receivers get the value of the handle's new
        // place.
        Glide();
    }
    CalcValue();
    HandOn();
}

void DraggedSlider::Glide() {
    engine::Transform* h = TransformUtil::TransformOf(handle);
    engine::Transform* s = TransformUtil::TransformOf(startPos);
    engine::Transform* e = TransformUtil::TransformOf(endPos);
    if (!h || !s) return;
    const engine::Vec3 here = h->position();
    engine::Vec3 target = s->position();
    // A tie stays with the start.
    if (snapToNearEnd && e && engine::Vec3::distance(here, target) > engine::Vec3::distance(here, e->position()))
        target = e->position();
    // Each step covers a share of the distance still left, so the handle slows as it arrives: 0.02
    // seconds at a speed of 5 moves it a tenth of the way. The upper bound keeps a high speed from
    // overshooting the target.
    const float t = std::clamp(engine::Time::deltaTime() * noUpdateSpeed, 0.0f, 1.0f);
    h->setPosition(here + (target - here) * t);
}

void DraggedSlider::CalcValue() {
    engine::Transform* h = TransformUtil::TransformOf(handle);
    engine::Transform* s = TransformUtil::TransformOf(startPos);
    engine::Transform* e = TransformUtil::TransformOf(endPos);
    if (!h || !s || !e) return;
    const float length = engine::Vec3::distance(s->position(), e->position());
    // Written as a negation so that a length that is not a number is caught along with zero,
    // before it is used as a divisor.
    if (!(length > 0)) {
        if (!warnedGroove_) {
            engine::Log::Error("DraggedSlider {0}: the start and end points coincide; the value stays 0", name());
            warnedGroove_ = true;
        }
        value = 0;
        return;
    }
    // A straight distance from the start, whatever the direction. A handle 3 units along a groove
    // of 8 gives 37.5 hundredths, which is cut to 0.37.
    const float along = engine::Vec3::distance(s->position(), h->position());
    // Whole hundredths, rounded down; the small allowance keeps a handle standing on a hundredth
    // (10.4 of 10) from reading one lower through float error.
    value = std::trunc(along / length * 100.0f + 1e-4f) * 0.01f;
}

void DraggedSlider::HandOn() {
    std::erase_if(INormalizedValueObjects, [](const engine::Ref<engine::GameObject>& o) { return !o; });
    // A copy: a receiver may change the list while it is walked.
    const std::vector<engine::Ref<engine::GameObject>> receivers = INormalizedValueObjects;
    for (const engine::Ref<engine::GameObject>& r : receivers) {
        engine::GameObject* go = r.get();
        // Checked again although the list was just purged, because a receiver called earlier in
        // this loop may have destroyed this one.
        if (!go) continue;
        INormalizedValue* receiver = go->GetComponent<INormalizedValue>();
        if (!receiver) {
            // One flag serves the whole list, so only the first object found without a receiver is
            // logged; the others are still served.
            if (!warnedReceiver_) {
                engine::Log::Error("DraggedSlider {0}: {1} has no receiver of the value", name(), go->name());
                warnedReceiver_ = true;
            }
            continue;
        }
        receiver->SetNormalizedValue(value);
    }
}

void DraggedSlider::describe(engine::Schema& s) {
    s.field("update", &DraggedSlider::update)
        .field("startPos", &DraggedSlider::startPos)
        .field("endPos", &DraggedSlider::endPos)
        .field("handle", &DraggedSlider::handle)
        .field("returnToStart", &DraggedSlider::returnToStart)
        .field("snapToNearEnd", &DraggedSlider::snapToNearEnd)
        .field("value", &DraggedSlider::value)
        .field("INormalizedValueObjects", &DraggedSlider::INormalizedValueObjects)
        .field("noUpdateSpeed", &DraggedSlider::noUpdateSpeed)
        .method("TurnUpdate", &DraggedSlider::TurnUpdate)
        .method("CalcValue", &DraggedSlider::CalcValue);
}
ENGINE_REGISTER(DraggedSlider)

}  // namespace PellixScripts
