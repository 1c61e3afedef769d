/*
 * Turns a wheel after the pointer while it is held. OnClick records the pointer's direction, and
 * Update compares the present direction with two remembered ones: controlVector for turning the
 * wheel and valueVector for raising value events. Each is moved on only when its own threshold is
 * passed, so slow movement adds up and is not lost.
 */
#include "game/level/devices/RotateByDrag.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "game/core/TransformUtil.h"

namespace PellixScripts {

namespace {
engine::Vec3 Flat(engine::Vec2 v) { return {v.x, v.y, 0}; }
constexpr engine::Vec3 kZ{0, 0, 1};
}  // namespace

void RotateByDrag::OnClick(int) {
    drag = true;
    // Both references start at the press, so grabbing the wheel anywhere doesn't make it jump.
    controlVector = valueVector = GetDragVector();
    onClick.Invoke();
}

void RotateByDrag::OnRelease(int) {
    drag = false;
    onRelease.Invoke();
}

engine::Vec2 RotateByDrag::GetDragVector() {
    engine::Camera* camera = engine::Camera::main();
    if (!camera) {
        // Update asks for the direction on each frame of a drag, so the error is logged once per
        // component.
        if (!warnedCamera_) {
            engine::Log::Error("RotateByDrag {0}: no main camera to place the pointer in the world", name());
            warnedCamera_ = true;
        }
        return {};
    }
    // The primary pointer: the first touch, else the mouse.
    const auto& touches = engine::Input::touches();
    const engine::Vec2 screen = touches.empty() ? engine::Input::mousePosition() : touches.front().position;
    const engine::Vec3 w = camera->ScreenToWorldPoint({screen.x, screen.y, 0});
    const engine::Vec3 self = transform()->position();
    return engine::Vec2{w.x - self.x, w.y - self.y}.normalized();
}

float RotateByDrag::SignedAngleBetween(engine::Vec3 a, engine::Vec3 b, engine::Vec3 n) {
    const float la = a.length(), lb = b.length();
    float angle = 0;
    // A zero vector has no direction: the angle stays 0 and the division is skipped.
    if (la > 1e-12f && lb > 1e-12f) {
        // Rounding can put the quotient just outside -1 to 1, where acos gives NaN.
        const float c = std::clamp(engine::Vec3::dot(a, b) / (la * lb), -1.0f, 1.0f);
        angle = std::acos(c) * 180.0f / std::numbers::pi_v<float>;
    }
    const float side = engine::Vec3::dot(n, engine::Vec3::cross(a, b));
    return side < 0 ? -angle : angle;
}

void RotateByDrag::Update() {
    if (!drag) return;
    const engine::Vec2 d = GetDragVector();
    // Measured from the new direction back to the old one, hence the sign: from (1, 0) to (0, 1),
    // a counter-clockwise quarter turn, alpha is -90. The wheel is turned by -alpha, which is +90.
    const float alpha = SignedAngleBetween(Flat(d), Flat(controlVector), kZ);
    const float beta = SignedAngleBetween(Flat(d), Flat(valueVector), kZ);
    // With a threshold of 0.5 and 0.3 degrees per frame, the first frame does nothing and the
    // second turns the wheel by 0.6.
    if (std::fabs(alpha) > rotateAngle) {
        if (engine::Transform* r = TransformUtil::TransformOf(rotator))
            r->setLocalRotation(r->localRotation() * engine::Quat::euler(0, 0, -alpha));
        controlVector = d;
    }
    // Beta only decides whether an event is due; the event carries alpha, taken before
    // controlVector moved. An alpha of exactly 0 raises neither event.
    if (std::fabs(beta) > valueAngle) {
        valueVector = d;
        if (alpha < 0) onValueUp.Invoke(alpha);
        else if (alpha > 0) onValueDown.Invoke(alpha);
    }
}

void RotateByDrag::describe(engine::Schema& s) {
    s.field("rotator", &RotateByDrag::rotator)
        .field("touchLayer", &RotateByDrag::touchLayer)
        .field("drag", &RotateByDrag::drag)
        .field("controlVector", &RotateByDrag::controlVector)
        .field("valueVector", &RotateByDrag::valueVector)
        .field("rotateAngle", &RotateByDrag::rotateAngle)
        .field("valueAngle", &RotateByDrag::valueAngle)
        .field("onClick", &RotateByDrag::onClick)
        .field("onRelease", &RotateByDrag::onRelease)
        .field("onValueUp", &RotateByDrag::onValueUp)
        .field("onValueDown", &RotateByDrag::onValueDown)
        .method("OnClick", &RotateByDrag::OnClick)
        .method("OnRelease", &RotateByDrag::OnRelease);
}
ENGINE_REGISTER(RotateByDrag)

}  // namespace PellixScripts
