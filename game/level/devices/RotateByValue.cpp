#include "game/level/devices/RotateByValue.h"

#include "engine/core/Time.h"
#include "game/core/TransformUtil.h"
#include "game/level/devices/RotateByDrag.h"

namespace PellixScripts {

void RotateByValue::Turn(float degrees) {
    if (engine::Transform* r = TransformUtil::TransformOf(rotator)) r->setLocalRotation(r->localRotation() * engine::Quat::euler(0, 0, degrees));
}

void RotateByValue::SetValue(float v) {
    engine::Transform* r = TransformUtil::TransformOf(rotator);
    if (!r) return;
    const float turn = valueScale * v;
    if (useLimits) {
        // The rotator's own angle, -180..180, and where this turn would leave it.
        const float angle = RotateByDrag::SignedAngleBetween({1, 0, 0}, r->right(), {0, 0, 1});
        const float after = angle + turn;
        // A thousandth of a degree of slack: a turn onto a limit is not refused for the float
        // error in reading the angle back.
        constexpr float kSlack = 1e-3f;
        if ((turn > 0 && after > max + kSlack) || (turn < 0 && after < min - kSlack)) return;
    }
    value = v;
    Turn(turn);
}

void RotateByValue::StartMoving() {
    infinity = true;
    setEnabled(true);
}

void RotateByValue::Stop() { infinity = false; }

void RotateByValue::Update() {
    if (!infinity || useFixedUpdate) return;
    Turn(value * valueScale * (unscaledTime ? engine::Time::unscaledDeltaTime() : engine::Time::deltaTime()));
}

void RotateByValue::FixedUpdate() {
    if (!infinity || !useFixedUpdate) return;
    // The step length, on the unscaled clock when asked: the step itself is scaled time.
    const float step = engine::Time::fixedDeltaTime();
    const float scale = engine::Time::timeScale();
    Turn(value * valueScale * (unscaledTime && scale > 0 ? step / scale : step));
}

void RotateByValue::describe(engine::Schema& s) {
    s.field("rotator", &RotateByValue::rotator)
        .field("value", &RotateByValue::value)
        .field("valueScale", &RotateByValue::valueScale)
        .field("useLimits", &RotateByValue::useLimits)
        .field("min", &RotateByValue::min)
        .field("max", &RotateByValue::max)
        .field("infinity", &RotateByValue::infinity)
        .field("useFixedUpdate", &RotateByValue::useFixedUpdate)
        .field("unscaledTime", &RotateByValue::unscaledTime)
        .method("SetValue", &RotateByValue::SetValue)
        .method("StartMoving", &RotateByValue::StartMoving)
        .method("Stop", &RotateByValue::Stop)
        .method("SetValueScale", &RotateByValue::SetValueScale);
}
ENGINE_REGISTER(RotateByValue)

}  // namespace PellixScripts
