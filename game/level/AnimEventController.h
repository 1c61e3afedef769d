#pragma once
// Relays the keyed events of a frame animator's clips ("SendEvent" with a text) to code.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Schema.h"

class AnimEventController : public engine::Behaviour {
    ENGINE_COMPONENT(AnimEventController)
public:
    /// Raised with the event's text.
    engine::Event<std::string> Complete;

    /// Called by the clips' keyed events.
    void SendEvent(std::string eventname);
};
