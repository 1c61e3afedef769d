/*
 * Implements small scene components that remove objects or track a draining value. The two
 * removers act on request, one at once and the other after a delay that lets an animation play.
 * The accumulator sends both its loss per frame and outside additions through Arrive, which alone
 * stores the value and raises the bound events.
 */
#include "game/content/SceneHelpers.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/tween/Tween.h"

void DestoyObject::Destroy() {
    if (engine::GameObject* o = obj.get()) engine::Destroy(o);
}

void DestoyObject::describe(engine::Schema& s) { s.field("obj", &DestoyObject::obj).method("Destroy", &DestoyObject::Destroy); }
ENGINE_REGISTER(DestoyObject)

void DestructWithAnimation::Destruct() {
    if (engine::Animator* a = animator.get()) a->Play(destructAnimationName);
    else engine::Log::Error("DestructWithAnimation \"{0}\": no animator; removed without the animation", name());
    // The delay also runs without an animator. The object is looked up again at its end, so one
    // already destroyed by then is left alone.
    engine::Ref<engine::GameObject> go(gameObject());
    engine::Tweens::DelayedCall(gameObject(), destructTime, [go] {
        if (go) engine::Destroy(go.get());
    });
}

void DestructWithAnimation::describe(engine::Schema& s) {
    s.field("animator", &DestructWithAnimation::animator)
        .field("destructAnimationName", &DestructWithAnimation::destructAnimationName)
        .field("destructTime", &DestructWithAnimation::destructTime)
        .method("Destruct", &DestructWithAnimation::Destruct);
}
ENGINE_REGISTER(DestructWithAnimation)

void ValueAccumulator::Arrive(float v) {
    // Fires on reaching a bound, not while resting on it. Exact comparison works because clamping
    // returns the bound itself: from 0.5, adding 0.7 gives exactly 1 and raises onMax with the
    // default bounds.
    if (currentValue != minValue && v == minValue) onMin.Invoke();
    if (currentValue != maxValue && v == maxValue) onMax.Invoke();
    currentValue = v;
}

void ValueAccumulator::Update() {
    // std::clamp needs its low bound not above the high one; the max call ensures that even if
    // maxValue is set below minValue.
    Arrive(std::clamp(currentValue - engine::Time::deltaTime() * decSpeed, minValue, std::max(minValue, maxValue)));
}

void ValueAccumulator::AddValue(float add) { Arrive(std::clamp(currentValue + add, minValue, std::max(minValue, maxValue))); }

void ValueAccumulator::describe(engine::Schema& s) {
    s.field("currentValue", &ValueAccumulator::currentValue)
        .field("minValue", &ValueAccumulator::minValue)
        .field("maxValue", &ValueAccumulator::maxValue)
        .field("decSpeed", &ValueAccumulator::decSpeed)
        .field("onMax", &ValueAccumulator::onMax)
        .field("onMin", &ValueAccumulator::onMin)
        .method("AddValue", &ValueAccumulator::AddValue);
}
ENGINE_REGISTER(ValueAccumulator)

void ItemDescription::describe(engine::Schema&) {}
ENGINE_REGISTER(ItemDescription)
