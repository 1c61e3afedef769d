/*
 * Lets a finger pull a body along in small physics steps. `OnClick` records the finger and its
 * offset from the body, and `FixedUpdate` then moves the body towards the finger less that offset
 * until `OnRelease`. `FingerWorld` supplies the finger's position for all of this and may fail, in
 * which case the body gets no move in that step.
 */
#include "game/level/devices/DraggedPhysObject.h"

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "game/core/TransformUtil.h"
#include "game/level/TouchController.h"

namespace PellixScripts {

void DraggedPhysObject::OnClick(int fingerID) {
    drag = true;
    // Has to be set before `FingerWorld` is called, which reads it to find the touch.
    mainFingerID = fingerID;
    engine::Vec2 finger;
    // Without a finger position the offset is zero, and the body's own position is later drawn to
    // the finger.
    dragOffset = FingerWorld(finger) ? finger - GetCurrentPos() : engine::Vec2{};
    onClick.Invoke();
}

void DraggedPhysObject::OnRelease(int) {
    mainFingerID = -1;
    drag = false;
    onRelease.Invoke();
}

bool DraggedPhysObject::FingerWorld(engine::Vec2& out) {
    // A finger whose touch has gone (a cancelled touch is never released) would read as the
    // screen's corner and fling the body there; the body waits instead.
    if (mainFingerID != -1) {
        bool present = false;
        for (const engine::Touch& t : engine::Input::touches()) present |= t.fingerId == mainFingerID;
        if (!present) return false;
    }
    engine::Camera* camera = engine::Camera::main();
    if (!camera) {
        // Logged once per object, since the drag asks again on every physics step.
        if (!warnedCamera_) {
            engine::Log::Error("DraggedPhysObject {0}: no main camera to place the finger in the world", name());
            warnedCamera_ = true;
        }
        return false;
    }
    const engine::Vec3 w = camera->ScreenToWorldPoint(TouchController::GetInputPos(mainFingerID));
    out = {w.x, w.y};
    return true;
}

engine::Vec2 DraggedPhysObject::GetWorldTouchPos() {
    engine::Vec2 w;
    // The fallback is where the finger would be if the body had already caught up with it, so no
    // movement is implied.
    return FingerWorld(w) ? w : GetCurrentPos() + dragOffset;
}

engine::Vec2 DraggedPhysObject::GetCurrentPos() {
    if (engine::Rigidbody2D* body = rb.get()) return body->position();
    const engine::Vec3 p = transform()->position();
    return {p.x, p.y};
}

engine::Vec2 DraggedPhysObject::GetDragVector() { return (GetWorldTouchPos() - GetCurrentPos()).normalized(); }

// For points (0,0) and (10,0), (4,7) passes because only the part along the direction counts,
// while (12,0) lies past the second point and fails.
bool DraggedPhysObject::InBand(engine::Vec2 p, engine::Vec2 p1, engine::Vec2 p2) {
    // Zero-length directions normalise to zero and so pass, as does a body standing on a point.
    const engine::Vec2 d = (p2 - p1).normalized();
    if (engine::Vec2::dot(d, (p - p1).normalized()) < 0) return false;
    if (engine::Vec2::dot(d, (p - p2).normalized()) > 0) return false;
    return true;
}

bool DraggedPhysObject::CheckLimits(engine::Vec2 newPos) {
    if (!limited) return true;
    engine::Transform* a = TransformUtil::TransformOf(point1);
    engine::Transform* b = TransformUtil::TransformOf(point2);
    // A missing end point lifts the limit instead of freezing the body.
    if (!a || !b) return true;
    return InBand(newPos, {a->position().x, a->position().y}, {b->position().x, b->position().y});
}

void DraggedPhysObject::FixedUpdate() {
    if (!drag) return;
    engine::Rigidbody2D* body = rb.get();
    if (!body) return;
    engine::Vec2 finger;
    if (!FingerWorld(finger)) return;
    const engine::Vec2 pos = body->position();
    engine::Vec2 delta = finger - pos - dragOffset;
    const float length = delta.length();
    // Shortens the step and keeps its direction: a delta of (4,0) with a limit of 0.1 is scaled by
    // 0.025 to (0.1,0). The rest of the way is covered in later steps.
    if (length > maxDistancePerFrame) delta = delta * (maxDistancePerFrame / length);
    const engine::Vec2 next = pos + delta;
    // A step that would end outside the band is dropped whole, not cut at the edge, so the body
    // stays where it is.
    if (CheckLimits(next)) body->MovePosition(next);
}

void DraggedPhysObject::describe(engine::Schema& s) {
    s.field("rb", &DraggedPhysObject::rb)
        .field("touchLayer", &DraggedPhysObject::touchLayer)
        .field("drag", &DraggedPhysObject::drag)
        .field("maxDistancePerFrame", &DraggedPhysObject::maxDistancePerFrame)
        .field("dragOffset", &DraggedPhysObject::dragOffset)
        .field("point1", &DraggedPhysObject::point1)
        .field("point2", &DraggedPhysObject::point2)
        .field("limited", &DraggedPhysObject::limited)
        .field("onClick", &DraggedPhysObject::onClick)
        .field("onRelease", &DraggedPhysObject::onRelease)
        .field("mainFingerID", &DraggedPhysObject::mainFingerID)
        .method("OnClick", &DraggedPhysObject::OnClick)
        .method("OnRelease", &DraggedPhysObject::OnRelease);
}
ENGINE_REGISTER(DraggedPhysObject)

}  // namespace PellixScripts
