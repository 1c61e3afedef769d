#pragma once
// Stopping game time and giving it back: whoever stops time (a window, the pause, a video ad)
// holds it through one of these, so that it gives back the time scale it found, never a constant.
#include "engine/core/Engine.h"
#include "engine/core/Time.h"

namespace engine {

class TimeHold {
public:
    /// Sets the time scale to 0. The first hold remembers the scale it found; holding again while
    /// held keeps that first scale.
    void Hold() {
        if (!holding_) {
            found_ = Time::timeScale();
            holding_ = true;
        }
        Time::setTimeScale(0);
    }

    /// Gives back the scale the hold found; nothing when not holding (also once the engine is gone).
    void Release() {
        if (!holding_) return;
        holding_ = false;
        if (Engine::exists()) Time::setTimeScale(found_);
    }

    /// Ends the hold and leaves time as it is, for whoever sets it next (the next scene's start).
    void Drop() { holding_ = false; }

    bool holding() const { return holding_; }
    /// The scale a release gives back (unscaled factor, 0 included).
    float found() const { return found_; }
    /// Changes what a release gives back, for a holder whose owner learns the scale changed
    /// under the hold (the curtains opened while paused).
    void SetFound(float scale) { found_ = scale; }

private:
    float found_ = 1;
    bool holding_ = false;
};

}  // namespace engine
