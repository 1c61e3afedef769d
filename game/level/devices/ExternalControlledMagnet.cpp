/*
 * Holds one caught body and pulls it to a point. The sensor's report picks the body; Update then
 * moves its transform and FixedUpdate its rigid body, each behind its own switch, and both read
 * lockTarget to choose between easing and pinning. Arrival is detected in Update, so with that
 * switched off the body goes on easing unless lockTarget is set from outside.
 */
#include "game/level/devices/ExternalControlledMagnet.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody2D.h"

namespace PellixScripts {

namespace {
engine::Vec2 xy(engine::Vec3 v) { return {v.x, v.y}; }
}  // namespace

void ExternalControlledMagnet::Awake() {
    IExternalControlledDetector* detector = gameObject()->GetComponentInChildren<IExternalControlledDetector>();
    externalControlledDetector.reset(detector);
    if (!detector) {
        engine::Log::Error("ExternalControlledMagnet \"{0}\": no body sensor on the object or its children; it catches nothing",
                           name());
        return;
    }
    detector->OnDetect().add(this, &ExternalControlledMagnet::OnExternalEnter);
}

// The two references are set after every lookup has succeeded, so an entering object without a
// settable velocity leaves the earlier catch in place.
void ExternalControlledMagnet::OnExternalEnter(IExternalControlled* obj, bool entered) {
    if (turnedOff || !entered || !obj) return;
    engine::Transform* tr = obj->GetTransform();
    if (!tr) return;
    IExternalSetVelocity* body = tr->gameObject()->GetComponent<IExternalSetVelocity>();
    if (!body) return;
    externalSetVelocity.reset(body);
    lockedObject.reset(tr->gameObject());
}

void ExternalControlledMagnet::OnExternalExit(IExternalControlled*, bool entered) {
    if (turnedOff || entered) return;
    externalSetVelocity.reset();
    lockedObject.reset();
}

// Clearing lockTarget makes the next body caught ease in again.
void ExternalControlledMagnet::TurnOff() {
    externalSetVelocity.reset();
    lockedObject.reset();
    turnedOff = true;
    lockTarget = false;
}

void ExternalControlledMagnet::Start() {
    if (!magnetPoint) engine::Log::Error("ExternalControlledMagnet \"{0}\": no magnet point; it holds nothing", name());
}

// Reads the reference afresh on each call, so both movers stop once the held body is destroyed,
// the magnet is off or the point is gone.
IExternalSetVelocity* ExternalControlledMagnet::Held() const {
    if (turnedOff || !magnetPoint) return nullptr;
    return externalSetVelocity.get();
}

void ExternalControlledMagnet::Update() {
    if (!update) return;
    IExternalSetVelocity* held = Held();
    engine::Transform* tr = held ? held->GetTransform() : nullptr;
    if (!tr) return;
    const engine::Vec2 point = xy(magnetPoint->transform()->position());
    const engine::Vec3 pos = tr->position();
    // Arrival means closer than 0.05 units. The flag goes up before the event, so listeners
    // already see the body as locked and the next frame does not fire the event again.
    if (!lockTarget && engine::Vec2::distance(xy(pos), point) < 0.05f) {
        lockTarget = true;
        onLockTarget.Invoke();
        // A listener may have turned the magnet off or let the body go.
        if (held != Held()) return;
    }
    // Covers a share of the remaining way: at rate 10 and a frame of 0.02 s that is a fifth, so a
    // body 1 unit away ends 0.8 away. The clamp keeps a long frame, here 0.1 s or more, from
    // carrying it past the point.
    const engine::Vec2 to =
        lockTarget ? point
                   : xy(pos) + (point - xy(pos)) * std::clamp(engine::Time::deltaTime() * magnetSmoothSpeed, 0.0f, 1.0f);
    // The body keeps its own z; the pull acts in x and y.
    tr->setPosition({to.x, to.y, pos.z});
    held->SetVelocity({0, 0}, 0);
}

void ExternalControlledMagnet::FixedUpdate() {
    if (!fixedUpdate) return;
    IExternalSetVelocity* held = Held();
    engine::Rigidbody2D* rb = held ? held->GetRigidbody2D() : nullptr;
    if (!rb) return;
    const engine::Vec2 point = xy(magnetPoint->transform()->position());
    const engine::Vec2 pos = rb->position();
    // The same easing as in Update, but measured from the physics body's position instead of the
    // transform's.
    const engine::Vec2 to =
        lockTarget ? point : pos + (point - pos) * std::clamp(engine::Time::deltaTime() * magnetSmoothSpeed, 0.0f, 1.0f);
    rb->MovePosition(to);
    held->SetVelocity({0, 0}, 0);
}

void ExternalControlledMagnet::describe(engine::Schema& s) {
    s.field("turnedOff", &ExternalControlledMagnet::turnedOff)
        .field("magnetPoint", &ExternalControlledMagnet::magnetPoint)
        .field("update", &ExternalControlledMagnet::update)
        .field("fixedUpdate", &ExternalControlledMagnet::fixedUpdate)
        .field("lockTarget", &ExternalControlledMagnet::lockTarget)
        .field("magnetSmoothSpeed", &ExternalControlledMagnet::magnetSmoothSpeed)
        .field("onLockTarget", &ExternalControlledMagnet::onLockTarget)
        .method("TurnOn", &ExternalControlledMagnet::TurnOn)
        .method("TurnOff", &ExternalControlledMagnet::TurnOff);
}
ENGINE_REGISTER(ExternalControlledMagnet)

}  // namespace PellixScripts
