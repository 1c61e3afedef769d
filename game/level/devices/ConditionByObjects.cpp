/*
 * Switches objects on and off for scene events and raises `onCondition` once an activation finds
 * the whole list active. Only `EnableConditionObject` runs the test.
 */
#include "game/level/devices/ConditionByObjects.h"

#include "engine/core/Log.h"

namespace PellixScripts {

// A null `obj` skips the activation but not the test. Nothing remembers an earlier success, so
// enabling an object that is already active raises the event again while the condition holds.
void ConditionByObjects::EnableConditionObject(engine::GameObject* obj) {
    if (obj) obj->SetActive(true);
    for (size_t i = 0; i < conditionObjects.size(); ++i) {
        engine::GameObject* o = conditionObjects[i].get();
        if (!o) {
            // An empty entry can never be active: the condition cannot hold.
            engine::Log::Error("{0}: conditionObjects[{1}] is empty", gameObject()->name(), i);
            return;
        }
        if (!o->activeSelf()) return;
    }
    // An empty list also gets here, as no entry speaks against it.
    if (!turnedOff) onCondition.Invoke();
}

void ConditionByObjects::DisableConditionObject(engine::GameObject* obj) {
    if (obj) obj->SetActive(false);
}

void ConditionByObjects::describe(engine::Schema& s) {
    s.field("conditionObjects", &ConditionByObjects::conditionObjects)
        .field("onCondition", &ConditionByObjects::onCondition)
        .field("turnedOff", &ConditionByObjects::turnedOff)
        .method("EnableConditionObject", &ConditionByObjects::EnableConditionObject)
        .method("DisableConditionObject", &ConditionByObjects::DisableConditionObject)
        .method("TurnOn", &ConditionByObjects::TurnOn)
        .method("TurnOff", &ConditionByObjects::TurnOff);
}
ENGINE_REGISTER(ConditionByObjects)

}  // namespace PellixScripts
