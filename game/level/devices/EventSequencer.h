#pragma once
// Fires a list of scene events, one per call.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/SceneEvent.h"
#include "engine/core/Schema.h"
#include "game/level/ITurnedOnOff.h"

namespace PellixScripts {

/// `nextIndex` runs 0, 1, ... length - 1 and wraps to 0, or with `dontRepeat` stays at the last
/// index, so the last event then fires on every further call.
class EventSequencer : public engine::Behaviour, public ITurnedOnOff {
    ENGINE_COMPONENT(EventSequencer)
public:
    std::vector<engine::SceneEvent<>> events;
    /// The event fired by the next call.
    int nextIndex = 0;
    bool dontRepeat = false;
    bool turnedOff = false;

    void TurnOn() override { turnedOff = false; }
    void TurnOff() override { turnedOff = true; }

    /// Fires the event at `nextIndex` and advances. A listener that resets the index makes the
    /// next call start from the first event; a call made by a listener of this sequencer while
    /// it fires is refused (it would skip entries, or never end when the sequencer is wired to
    /// itself).
    void ExecuteNextEvent();
    void ResetNextIndex();

private:
    bool firing_ = false;
    bool resetWhileFiring_ = false;
};

}  // namespace PellixScripts
