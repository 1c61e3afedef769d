#pragma once
// Target of the in-level pause button: asks the hub to pause while game time runs and to go on
// while it is stopped.
#include "engine/core/Component.h"
#include "engine/core/Schema.h"

class ButtonPause : public engine::Behaviour {
    ENGINE_COMPONENT(ButtonPause)
public:
    /// Raises the hub's onPauseButton with true while the time scale is not 0, else with false.
    void Pause();
};
