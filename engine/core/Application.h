#pragma once
// The running application: frame-rate target, screen keep-awake, quit, pause state, data folder.
#include <string>

#include "engine/core/Engine.h"

namespace engine {

struct Application {
    /// Frames per second the windowed loop aims at; -1 runs as fast as the display allows.
    static int targetFrameRate() { return targetFrameRate_; }
    static void setTargetFrameRate(int fps) { targetFrameRate_ = fps; }
    /// Whether the screen is kept from dimming while the game runs.
    static bool keepScreenAwake() { return keepAwake_; }
    static void setKeepScreenAwake(bool on) { keepAwake_ = on; }
    /// Ends the run after this frame; components get OnApplicationQuit.
    static void Quit() { Engine::current().Quit(); }
    static bool isPaused() { return Engine::current().applicationPaused(); }
    /// Folder of the preferences and the outside-service journals.
    static const std::string& persistentDataPath() { return Engine::current().dataDir(); }

private:
    static inline int targetFrameRate_ = -1;
    static inline bool keepAwake_ = false;
};

}  // namespace engine
