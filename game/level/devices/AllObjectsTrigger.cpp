/*
 * Tracks which listed objects are in the zone and raises an event when an entry leaves them all
 * inside or an exit leaves none. Both callbacks update `mainObjects` first and then judge
 * `objects` against it, so a listener sees the state after the change.
 */
#include "game/level/devices/AllObjectsTrigger.h"

#include <algorithm>

#include "engine/physics/Collider2D.h"

namespace PellixScripts {

bool AllObjectsTrigger::Inside(const engine::GameObject* go) const {
    return go && std::any_of(mainObjects.begin(), mainObjects.end(), [go](const auto& r) { return r.get() == go; });
}

void AllObjectsTrigger::OnTriggerEnter2D(engine::Collider2D* other) {
    if (!other || !other->attachedRigidbody()) return;
    engine::GameObject* go = other->gameObject();
    if (!Listed(go)) return;
    std::erase_if(mainObjects, [](const auto& r) { return !r; });
    // One object can enter again through a second collider; it still gets a single entry.
    if (!Inside(go)) mainObjects.emplace_back(go);
    const bool allIn = std::all_of(objects.begin(), objects.end(), [this](const auto& r) { return Inside(r.get()); });
    // The switch is read last, so turning the trigger on later starts from a current list.
    if (allIn && !turnedOff) onAllObjectsEnter.Invoke();
}

void AllObjectsTrigger::OnTriggerExit2D(engine::Collider2D* other) {
    engine::GameObject* go = other ? other->gameObject() : nullptr;
    if (!Listed(go)) return;
    std::erase_if(mainObjects, [go](const auto& r) { return !r || r.get() == go; });
    const bool noneIn = std::none_of(objects.begin(), objects.end(), [this](const auto& r) { return Inside(r.get()); });
    if (noneIn && !turnedOff) onAllObjectsExit.Invoke();
}

void AllObjectsTrigger::describe(engine::Schema& s) {
    s.base<ObjectsTrigger>()
        .field("onAllObjectsEnter", &AllObjectsTrigger::onAllObjectsEnter)
        .field("onAllObjectsExit", &AllObjectsTrigger::onAllObjectsExit);
}
ENGINE_REGISTER(AllObjectsTrigger)

}  // namespace PellixScripts
