#pragma once

/// Told when the level is paused (true) or resumed (false); the event hub finds every scene
/// component that implements it when the pause button toggles.
class IPaused {
public:
    virtual ~IPaused() = default;
    virtual void OnPause(bool pause) = 0;
};
