#pragma once
// The level's event hub: the events that carry a level's happenings between the hero, the
// devices, the level scripts, the panels and the windows.
#include "engine/core/Event.h"
#include "game/level/IConfigurable.h"
#include "game/level/PellixFailType.h"

class ILevelActionsController : public IConfigurable {
public:
    /// Paused (true) or running again (false).
    virtual engine::Event<bool>& onPause() = 0;
    /// The pause button: true asks to pause, false to continue.
    virtual engine::Event<bool>& onPauseButton() = 0;
    virtual engine::Event<>& onLevelStart() = 0;
    /// The hero reached the exit.
    virtual engine::Event<>& onPellixExit() = 0;
    virtual engine::Event<PellixFailType>& onPellixFailStart() = 0;
    virtual engine::Event<PellixFailType>& onPellixFailEnd() = 0;
    /// Nothing raises it.
    virtual engine::Event<>& onLevelComplete() = 0;
    /// A star was collected: the run's found-star count with it (1..3).
    virtual engine::Event<int>& onStarFound() = 0;
    /// A star's flight to the panel ended: its slot 0..2.
    virtual engine::Event<int>& onStarInPanel() = 0;
    /// True: antigravity.
    virtual engine::Event<bool>& onChangeGravity() = 0;
    /// Reached by buttons and windows directly.
    virtual engine::Event<>& onRestartButton() = 0;
};
