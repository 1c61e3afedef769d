#pragma once
// Plays a shipped level the way the level grid starts it: start-up to the main menu, the loader,
// then frames until the run is won, failed or out of time, optionally replaying touches.
#include <functional>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "engine/core/SceneManager.h"
#include "engine/services/RemoteConfig.h"
#include "game/level/LevelRun.h"

namespace levelplay {

template <class Param>
class LevelPlayTest : public ::testing::TestWithParam<Param> {
protected:
    LevelPlayTest() {
        engine::Prefs::SetStore(std::make_unique<engine::MemoryPrefsStore>());
        engine::RemoteConfigStandIn::ResetSettings();
        engine::Log::SetQuiet(true);
    }
    ~LevelPlayTest() override {
        engine::Log::SetQuiet(false);
        engine::Prefs::SetStore(nullptr);
    }

    /// Plays chapter `chapter` level `level` for at most 90 s of game time; `prepare` may hand the
    /// started run its input. `inputsLeft` receives the taps and drags the run never came to.
    LevelRun::Outcome playLevel(int chapter, int level, const std::function<void(LevelRun&)>& prepare = {},
                                size_t* inputsLeft = nullptr) {
        engine.scenes().LoadScene("Init");
        if (!engine.runUntil([&] { return engine.scenes().activeSceneName() == "MainMenu"; }, 60 * 20))
            return LevelRun::Outcome::TimedOut;
        LevelRun run(chapter, level);
        if (!run.Start()) return LevelRun::Outcome::TimedOut;
        if (prepare) prepare(run);
        for (int frame = 0; frame < 60 * 90; ++frame) {
            engine.Frame(1.0f / 60.0f);
            if (run.Poll() != LevelRun::Outcome::Running) break;
        }
        if (inputsLeft) *inputsLeft = run.inputsLeft();
        return run.outcome();
    }

    engine::Engine engine;
};

}  // namespace levelplay
