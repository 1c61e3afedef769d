/*
 * Pulls a fixed list of bodies towards one point in each physics step. FixedUpdate applies the
 * force, the trigger callbacks keep each entry's detected mark for it, and the index methods
 * switch single entries through Entry. An entry is pulled only while the magnet is on, the entry
 * is active and, with useTriggerZone set, its body is marked as inside.
 */
#include "game/level/devices/MagnetListPhysObjects.h"

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace PellixScripts {

void MagnetListPhysObjects::MagnetObject::describeRecord(engine::RecordSchema<MagnetObject>& s) {
    s.field("rb", &MagnetObject::rb)
        .field("active", &MagnetObject::active)
        .field("forceScale", &MagnetObject::forceScale)
        .field("detected", &MagnetObject::detected);
}

void MagnetListPhysObjects::Start() {
    // Reported here once, because FixedUpdate passes over a missing point silently rather than
    // logging in every step.
    if (!magnetPoint) engine::Log::Error("MagnetListPhysObjects \"{0}\": no magnet point; it pulls nothing", name());
}

void MagnetListPhysObjects::FixedUpdate() {
    if (turnedOff || !magnetPoint) return;
    // Read anew in each step, so a magnet point that moves is followed.
    const engine::Vec3 point = magnetPoint->transform()->position();
    for (MagnetObject& m : magnetObjects) {
        engine::Rigidbody2D* rb = m.rb.get();
        // The body reference may be empty or its body gone, so it is tested before use. The
        // detected mark counts only with useTriggerZone; without it, distance sets no limit on the
        // pull.
        if (!rb || !m.active || (useTriggerZone && !m.detected)) continue;
        const engine::Vec3 pos = rb->transform()->position();
        // A body exactly on the point has no direction and gets no force.
        const engine::Vec2 dir = engine::Vec2{point.x - pos.x, point.y - pos.y}.normalized();
        // The direction has unit length, so the pull is equally strong near and far. A magnet
        // scale of 10 and an entry scale of 0.5 give a force of 5 at any distance other than zero.
        rb->AddForce(dir * forceScale * m.forceScale);
    }
}

void MagnetListPhysObjects::OnTriggerEnter2D(engine::Collider2D* other) {
    // turnedOff is not tested here or on exit, so the marks stay current while the magnet is off
    // and the pull can resume at once after TurnOn.
    if (!useTriggerZone || !other) return;
    engine::Rigidbody2D* body = other->attachedRigidbody();
    if (!body) return;
    // The loop does not stop at the first match: a body listed twice has both entries marked, and
    // FixedUpdate then adds a force for each.
    for (MagnetObject& m : magnetObjects)
        if (m.active && m.rb.get() == body) m.detected = true;
}

void MagnetListPhysObjects::OnTriggerExit2D(engine::Collider2D* other) {
    if (!useTriggerZone || !other) return;
    engine::Rigidbody2D* body = other->attachedRigidbody();
    if (!body) return;
    // Also on entries switched off while inside, so that switching one on again outside the
    // zone does not pull it.
    for (MagnetObject& m : magnetObjects)
        if (m.rb.get() == body) m.detected = false;
}

MagnetListPhysObjects::MagnetObject* MagnetListPhysObjects::Entry(int index) {
    if (index < 0 || size_t(index) >= magnetObjects.size()) {
        engine::Log::Error("MagnetListPhysObjects \"{0}\": no entry {1} (it has {2}); ignored", name(), index,
                           int(magnetObjects.size()));
        return nullptr;
    }
    // Points into the vector, so use it at once; adding or removing entries can make it invalid.
    return &magnetObjects[size_t(index)];
}

void MagnetListPhysObjects::TurnOnMagnetObject(int index) {
    if (MagnetObject* m = Entry(index)) m->active = true;
}

void MagnetListPhysObjects::TurnOffMagnetObject(int index) {
    if (MagnetObject* m = Entry(index)) m->active = false;
}

void MagnetListPhysObjects::SwitchActiveMagnetObject(int index) {
    if (MagnetObject* m = Entry(index)) m->active = !m->active;
}

void MagnetListPhysObjects::describe(engine::Schema& s) {
    s.field("magnetObjects", &MagnetListPhysObjects::magnetObjects)
        .field("turnedOff", &MagnetListPhysObjects::turnedOff)
        .field("magnetPoint", &MagnetListPhysObjects::magnetPoint)
        .field("forceScale", &MagnetListPhysObjects::forceScale)
        .field("useTriggerZone", &MagnetListPhysObjects::useTriggerZone)
        .method("TurnOn", &MagnetListPhysObjects::TurnOn)
        .method("TurnOff", &MagnetListPhysObjects::TurnOff)
        .method("TurnOnMagnetObject", &MagnetListPhysObjects::TurnOnMagnetObject)
        .method("TurnOffMagnetObject", &MagnetListPhysObjects::TurnOffMagnetObject)
        .method("SwitchActiveMagnetObject", &MagnetListPhysObjects::SwitchActiveMagnetObject);
}
ENGINE_REGISTER(MagnetListPhysObjects)

}  // namespace PellixScripts
