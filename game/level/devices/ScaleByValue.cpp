/*
 * Adds scaled input to an object's local scale, then, with limits on, compares the result with
 * `max` and `min` and pulls it back. The checks and the clamp each read the scale from the
 * transform again, so they work on what the step before them wrote. A zero component in `value`
 * takes its axis out of all three steps.
 */
#include "game/level/devices/ScaleByValue.h"

#include "game/core/TransformUtil.h"

namespace PellixScripts {

namespace {
/// Whether `test(scale axis, limit axis)` holds on any axis whose `value` is not 0.
template <class Test>
bool AnyWorking(engine::Vec3 scale, engine::Vec3 limit, engine::Vec3 value, Test test) {
    return (value.x != 0 && test(scale.x, limit.x)) || (value.y != 0 && test(scale.y, limit.y)) ||
           (value.z != 0 && test(scale.z, limit.z));
}
}  // namespace

void ScaleByValue::SetValue(float v) {
    if (turnedOff) return;
    engine::Transform* t = TransformUtil::TransformOf(scaledObject);
    if (!t) return;
    // With value (0.5, 0, 0), an input of 2 adds 1 to x and an input of -2 takes 1 away.
    t->setLocalScale(t->localScale() + value * v);
    if (!useLimits) return;
    if (CheckMaxLimit()) {
        SetMinMax(max);
        onMax.Invoke();
    }
    // This reads the scale after any clamp to `max`, not the scale the input produced.
    if (CheckMinLimit()) {
        SetMinMax(min);
        onMin.Invoke();
    }
}

bool ScaleByValue::CheckMaxLimit() {
    engine::Transform* t = TransformUtil::TransformOf(scaledObject);
    // The comparison is strict: landing exactly on the limit raises no event.
    return t && AnyWorking(t->localScale(), max, value, [](float s, float l) { return s > l; });
}

bool ScaleByValue::CheckMinLimit() {
    engine::Transform* t = TransformUtil::TransformOf(scaledObject);
    return t && AnyWorking(t->localScale(), min, value, [](float s, float l) { return s < l; });
}

void ScaleByValue::SetMinMax(engine::Vec3 limit) {
    engine::Transform* t = TransformUtil::TransformOf(scaledObject);
    if (!t) return;
    engine::Vec3 s = t->localScale();
    // One axis past its limit moves every working axis to its own limit: with max (2, 3, 1) and
    // value (1, 1, 0), a scale of (2.5, 1.5, 1) becomes (2, 3, 1).
    if (value.x != 0) s.x = limit.x;
    if (value.y != 0) s.y = limit.y;
    if (value.z != 0) s.z = limit.z;
    t->setLocalScale(s);
}

void ScaleByValue::describe(engine::Schema& s) {
    s.field("scaledObject", &ScaleByValue::scaledObject)
        .field("min", &ScaleByValue::min)
        .field("max", &ScaleByValue::max)
        .field("value", &ScaleByValue::value)
        .field("useLimits", &ScaleByValue::useLimits)
        .field("turnedOff", &ScaleByValue::turnedOff)
        .field("onMax", &ScaleByValue::onMax)
        .field("onMin", &ScaleByValue::onMin)
        .method("SetValue", &ScaleByValue::SetValue)
        .method("TurnOn", &ScaleByValue::TurnOn)
        .method("TurnOff", &ScaleByValue::TurnOff);
}
ENGINE_REGISTER(ScaleByValue)

}  // namespace PellixScripts
