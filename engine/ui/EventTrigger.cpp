/*
 * Runs listeners for pointer events: each handler override calls fire with its kind, and fire
 * invokes the matching entries of one list that scene data and code both fill.
 */
#include "engine/ui/EventTrigger.h"

#include "engine/core/Schema.h"
#include "engine/ui/EnumNames.h"

namespace engine {

namespace {
const char* const kNames[] = {"PointerDown", "PointerUp", "PointerClick", "InitializePotentialDrag", "BeginDrag", "Drag", "EndDrag"};
}

bool enumFromName(std::string_view s, EventTriggerType& v) { return enumFromList(s, v, kNames); }

void EventTrigger::Entry::describeRecord(RecordSchema<Entry>& s) {
    s.field("eventID", &Entry::eventID).field("callback", &Entry::callback);
}

void EventTrigger::describe(Schema& s) { s.field("triggers", &EventTrigger::triggers); }
ENGINE_REGISTER(EventTrigger)

EventToken EventTrigger::Add(EventTriggerType kind, std::function<void(PointerEventData*)> fn) {
    // Two calls for one kind make two entries, and fire runs them in the order added.
    Entry e;
    e.eventID = kind;
    EventToken t = e.callback.AddListener(std::move(fn));
    triggers.push_back(std::move(e));
    return t;
}

EventToken EventTrigger::Replace(EventTriggerType kind, std::function<void(PointerEventData*)> fn) {
    // Removal comes first; after Add it would erase the new entry too.
    Remove(kind);
    return Add(kind, std::move(fn));
}

void EventTrigger::Remove(EventTriggerType kind) {
    std::erase_if(triggers, [kind](const Entry& e) { return e.eventID == kind; });
}

void EventTrigger::fire(EventTriggerType kind, PointerEventData& e) {
    // Listeners may change the list; run over the callbacks as they stood.
    std::vector<SceneEvent<PointerEventData*>> due;
    // Adding an entry can reallocate triggers, so no callback runs inside this loop.
    for (const Entry& entry : triggers)
        if (entry.eventID == kind) due.push_back(entry.callback);
    for (auto& cb : due) cb.Invoke(&e);
}

}  // namespace engine
