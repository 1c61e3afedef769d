/*
 * Turns the physics reports of a zone into one event for the first arrival and one for the last
 * departure. Enter and exit edit the shared list mainObjects. Stay reports only reset the counter
 * that FixedUpdate advances, and FixedUpdate empties the list when those reports cease. The enter,
 * stay and exit handlers share one filter, so a collider it rejects changes nothing.
 */
#include "game/level/devices/TriggerByFirstLast.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace PellixScripts {

namespace {
constexpr int kStepsWithoutStay = 3;
}

IExternalControlled* TriggerByFirstLast::Controlled(engine::Collider2D* other) const {
    if (turnedOff || !other) return nullptr;
    if (!checkTriggers && other->isTrigger()) return nullptr;
    engine::Rigidbody2D* body = other->attachedRigidbody();
    if (!body) return nullptr;
    return body->gameObject()->GetComponent<IExternalControlled>();
}

bool TriggerByFirstLast::Contains(const IExternalControlled* c) const {
    // Callers pass a non-null pointer, so the reference of a destroyed occupant, which reads as
    // null, does not match.
    return std::any_of(mainObjects.begin(), mainObjects.end(), [c](const auto& r) { return r.get() == c; });
}

void TriggerByFirstLast::OnTriggerEnter2D(engine::Collider2D* other) {
    IExternalControlled* c = Controlled(other);
    // A second collider of a body already listed adds no entry and raises no event.
    if (!c || Contains(c)) return;
    // An occupant destroyed inside still counts until the watchdog lets it go, so a newcomer
    // meanwhile is not a second first arrival.
    const bool first = mainObjects.empty();
    mainObjects.emplace_back(c);
    if (first) onFirstEnter.Invoke();
}

void TriggerByFirstLast::OnTriggerExit2D(engine::Collider2D* other) {
    IExternalControlled* c = Controlled(other);
    if (!c || !Contains(c)) return;
    // Occupants destroyed inside leave together with the last live one.
    std::erase_if(mainObjects, [c](const auto& r) { return r.get() == c || !r; });
    if (!mainObjects.empty()) return;
    onLastExit.Invoke();
    activated = false;
}

void TriggerByFirstLast::OnTriggerStay2D(engine::Collider2D* other) {
    if (!Controlled(other)) return;
    count = 0;
    check = true;
    activated = true;
}

void TriggerByFirstLast::FixedUpdate() {
    if (!activated) return;
    if (check) {
        check = false;
        return;
    }
    // With the last stay seen before step 0, step 0 clears check, steps 1 and 2 raise count to 1
    // and 2, and step 3 reaches the limit. The count then stops at 3.
    if (count < kStepsWithoutStay) ++count;
    if (count < kStepsWithoutStay) return;
    if (mainObjects.empty()) return;  // stays armed
    mainObjects.clear();
    onLastExit.Invoke();
    activated = false;
}

void TriggerByFirstLast::describe(engine::Schema& s) {
    s.field("turnedOff", &TriggerByFirstLast::turnedOff)
        .field("checkTriggers", &TriggerByFirstLast::checkTriggers)
        .field("onFirstEnter", &TriggerByFirstLast::onFirstEnter)
        .field("onLastExit", &TriggerByFirstLast::onLastExit)
        .method("TurnOn", &TriggerByFirstLast::TurnOn)
        .method("TurnOff", &TriggerByFirstLast::TurnOff);
}
ENGINE_REGISTER(TriggerByFirstLast)

}  // namespace PellixScripts
