/*
 * Forwards enter and exit reports as events when the collider's own object passes the inherited
 * Listed check.
 */
#include "game/level/devices/TriggerByObjects.h"

#include "engine/physics/Collider2D.h"

namespace PellixScripts {

void TriggerByObjects::OnTriggerEnter2D(engine::Collider2D* other) {
    // The collider's object is tested, not its body's, so a listed body does not vouch for
    // colliders on its children.
    if (turnedOff || !other || !other->attachedRigidbody() || !Listed(other->gameObject())) return;
    onEnter.Invoke();
}

void TriggerByObjects::OnTriggerExit2D(engine::Collider2D* other) {
    if (turnedOff || !other || !Listed(other->gameObject())) return;
    onExit.Invoke();
}

void TriggerByObjects::describe(engine::Schema& s) {
    s.base<ObjectsTrigger>().field("onEnter", &TriggerByObjects::onEnter).field("onExit", &TriggerByObjects::onExit);
}
ENGINE_REGISTER(TriggerByObjects)

}  // namespace PellixScripts
