/*
 * Steps through a list of scene events, one per call, with nextIndex holding the place between
 * calls. While listeners run, firing_ is up and a nested call is refused. A reset made by a
 * listener is noted in resetWhileFiring_, so the advance after the event does not move the index
 * off 0.
 */
#include "game/level/devices/EventSequencer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace PellixScripts {

void EventSequencer::ExecuteNextEvent() {
    if (turnedOff) return;
    const int length = int(events.size());
    // Covers an empty list too, where index 0 is already past the end.
    if (nextIndex < 0 || nextIndex >= length) {
        engine::Log::Error("gameObject: {0}, nextIndex: {1}, events.Length: {2}", gameObject()->name(), nextIndex, length);
        return;
    }
    if (firing_) {
        engine::Log::Warning("gameObject: {0}, nextIndex: {1}: called again while its event fires; ignored",
                             gameObject()->name(), nextIndex);
        return;
    }
    firing_ = true;
    resetWhileFiring_ = false;
    events[size_t(nextIndex)].Invoke();
    firing_ = false;
    if (resetWhileFiring_) return;  // nextIndex is 0: the next call fires the first event
    // Counted again, since a listener may have changed the list. With three events, index 2 goes
    // to 3 and then to 0, or back to 2 with dontRepeat.
    const int len = int(events.size());
    if (nextIndex < len) ++nextIndex;
    if (nextIndex >= len) nextIndex = dontRepeat ? len - 1 : 0;
    // Needed when the list was emptied during the event and dontRepeat is set: len - 1 is then -1.
    if (nextIndex < 0) nextIndex = 0;
}

void EventSequencer::ResetNextIndex() {
    nextIndex = 0;
    if (firing_) resetWhileFiring_ = true;
}

void EventSequencer::describe(engine::Schema& s) {
    s.field("events", &EventSequencer::events)
        .field("nextIndex", &EventSequencer::nextIndex)
        .field("dontRepeat", &EventSequencer::dontRepeat)
        .field("turnedOff", &EventSequencer::turnedOff)
        .method("ExecuteNextEvent", &EventSequencer::ExecuteNextEvent)
        .method("ResetNextIndex", &EventSequencer::ResetNextIndex)
        .method("TurnOn", &EventSequencer::TurnOn)
        .method("TurnOff", &EventSequencer::TurnOff);
}
ENGINE_REGISTER(EventSequencer)

}  // namespace PellixScripts
