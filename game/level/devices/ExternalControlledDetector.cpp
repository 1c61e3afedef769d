/*
 * Turns the collider callbacks of a trigger zone into a list of controllable objects and reports
 * on them. Each callback resolves the collider through Controlled, changes the list, and then
 * fires the scene event and last the detection event, so a listener that reads the list finds it
 * up to date. References to destroyed objects go null, which is why the list is pruned before it
 * is read or added to.
 */
#include "game/level/devices/ExternalControlledDetector.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace PellixScripts {

// The lookup goes through the attached body, so several colliders of one body lead to the same
// object, and a collider without a body gives null.
IExternalControlled* ExternalControlledDetector::Controlled(engine::Collider2D* other) const {
    if (turnedOff || !other) return nullptr;
    if (!checkTriggers && other->isTrigger()) return nullptr;
    engine::Rigidbody2D* body = other->attachedRigidbody();
    if (!body) return nullptr;
    return body->gameObject()->GetComponent<IExternalControlled>();
}

void ExternalControlledDetector::Prune() {
    std::erase_if(controlledObjects, [](const engine::Ref<IExternalControlled>& r) { return !r; });
}

std::vector<engine::Ref<IExternalControlled>> ExternalControlledDetector::GetControlledObjects() {
    Prune();
    return controlledObjects;
}

bool ExternalControlledDetector::AddControlledObject(IExternalControlled* obj) {
    if (!obj) return false;
    Prune();
    if (std::any_of(controlledObjects.begin(), controlledObjects.end(), [obj](const auto& r) { return r.get() == obj; }))
        return false;
    controlledObjects.emplace_back(obj);
    return true;
}

void ExternalControlledDetector::RemoveControlledObject(IExternalControlled* obj) {
    std::erase_if(controlledObjects, [obj](const engine::Ref<IExternalControlled>& r) { return !r || r.get() == obj; });
}

// onExit fires before the list is cleared, so its listeners can still read who was inside; it
// fires for an empty list too. Once the flag is up, Controlled returns null and departures go
// unreported as well.
void ExternalControlledDetector::TurnOff() {
    onExit.Invoke();
    controlledObjects.clear();
    turnedOff = true;
}

void ExternalControlledDetector::OnTriggerEnter2D(engine::Collider2D* other) {
    IExternalControlled* obj = Controlled(other);
    if (!obj) return;
    // The result is not used: a further collider of a listed body adds no entry but still fires
    // both events.
    AddControlledObject(obj);
    onEnter.Invoke();
    onDetect_.invoke(obj, true);
}

void ExternalControlledDetector::OnTriggerStay2D(engine::Collider2D* other) {
    if (!onTriggerStay) return;
    IExternalControlled* obj = Controlled(other);
    if (!obj) return;
    // Here the result decides: onEnter fires when the object is new to the list, for example after
    // TurnOff and TurnOn, while the detection event repeats at each stay report.
    if (AddControlledObject(obj)) onEnter.Invoke();
    onDetect_.invoke(obj, true);
}

void ExternalControlledDetector::OnTriggerExit2D(engine::Collider2D* other) {
    IExternalControlled* obj = Controlled(other);
    if (!obj) return;
    RemoveControlledObject(obj);
    onExit.Invoke();
    onDetect_.invoke(obj, false);
}

void ExternalControlledDetector::describe(engine::Schema& s) {
    s.field("checkTriggers", &ExternalControlledDetector::checkTriggers)
        .field("turnedOff", &ExternalControlledDetector::turnedOff)
        .field("onTriggerStay", &ExternalControlledDetector::onTriggerStay)
        .field("onEnter", &ExternalControlledDetector::onEnter)
        .field("onExit", &ExternalControlledDetector::onExit)
        .method("TurnOn", &ExternalControlledDetector::TurnOn)
        .method("TurnOff", &ExternalControlledDetector::TurnOff);
}
ENGINE_REGISTER(ExternalControlledDetector)

}  // namespace PellixScripts
