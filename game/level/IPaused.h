#pragma once

/// Told when the level is paused (true) and resumed (false).
class IPaused {
public:
    virtual ~IPaused() = default;
    virtual void OnPause(bool pause) = 0;
};
