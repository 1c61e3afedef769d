/*
 * Passes a zone's enter and exit reports straight on as events, with no memory of who is inside,
 * so two colliders of one body raise onEnter twice.
 */
#include "game/level/devices/TriggerByLayer.h"

#include "engine/physics/Collider2D.h"

namespace PellixScripts {

void TriggerByLayer::OnTriggerEnter2D(engine::Collider2D* other) {
    if (turnedOff || !other || !other->attachedRigidbody()) return;
    onEnter.Invoke();
}

// Unlike an entry, an exit needs no attached body, so the two events need not pair up.
void TriggerByLayer::OnTriggerExit2D(engine::Collider2D*) {
    if (turnedOff) return;
    onExit.Invoke();
}

void TriggerByLayer::describe(engine::Schema& s) {
    s.field("layerMask", &TriggerByLayer::layerMask)
        .field("turnedOff", &TriggerByLayer::turnedOff)
        .field("onEnter", &TriggerByLayer::onEnter)
        .field("onExit", &TriggerByLayer::onExit)
        .method("TurnOn", &TriggerByLayer::TurnOn)
        .method("TurnOff", &TriggerByLayer::TurnOff);
}
ENGINE_REGISTER(TriggerByLayer)

}  // namespace PellixScripts
