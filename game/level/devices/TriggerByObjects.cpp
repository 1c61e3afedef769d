#include "game/level/devices/TriggerByObjects.h"

#include <algorithm>

#include "engine/physics/Collider2D.h"

namespace PellixScripts {

bool TriggerByObjects::Listed(const engine::Collider2D* other) const {
    const engine::GameObject* go = other ? other->gameObject() : nullptr;
    return go && std::any_of(objects.begin(), objects.end(), [go](const auto& r) { return r.get() == go; });
}

void TriggerByObjects::OnTriggerEnter2D(engine::Collider2D* other) {
    if (turnedOff || !other || !other->attachedRigidbody() || !Listed(other)) return;
    onEnter.Invoke();
}

void TriggerByObjects::OnTriggerExit2D(engine::Collider2D* other) {
    if (turnedOff || !Listed(other)) return;
    onExit.Invoke();
}

void TriggerByObjects::describe(engine::Schema& s) {
    s.field("layerMask", &TriggerByObjects::layerMask)
        .field("turnedOff", &TriggerByObjects::turnedOff)
        .field("objects", &TriggerByObjects::objects)
        .field("onEnter", &TriggerByObjects::onEnter)
        .field("onExit", &TriggerByObjects::onExit)
        .method("TurnOn", &TriggerByObjects::TurnOn)
        .method("TurnOff", &TriggerByObjects::TurnOff);
}
ENGINE_REGISTER(TriggerByObjects)

}  // namespace PellixScripts
