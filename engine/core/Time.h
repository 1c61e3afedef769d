#pragma once
// Read and set the current engine's time.
#include "engine/core/Engine.h"

namespace engine {

struct Time {
    /// Scaled seconds of this frame; inside a fixed step, the step length.
    static float deltaTime() { return Engine::current().time().deltaTime; }
    static float unscaledDeltaTime() { return Engine::current().time().unscaledDeltaTime; }
    static float fixedDeltaTime() { return Engine::current().time().fixedDeltaTime; }
    static void setFixedDeltaTime(float s) { if (s > 0) Engine::current().time().fixedDeltaTime = s; }
    /// Scaled seconds since start (the fixed time inside a fixed step).
    static double time() { auto& t = Engine::current().time(); return t.inFixedStep ? t.fixedTime : t.time; }
    static double unscaledTime() { return Engine::current().time().unscaledTime; }
    static double realtimeSinceStartup() { return Engine::current().time().realtimeSinceStartup; }
    static float timeScale() { return Engine::current().time().timeScale; }
    /// 0 stops scaled time and the fixed steps; negative values read as 0.
    static void setTimeScale(float s) { Engine::current().time().timeScale = s < 0 ? 0 : s; }
    static int64_t frameCount() { return Engine::current().time().frameCount; }
};

}  // namespace engine
