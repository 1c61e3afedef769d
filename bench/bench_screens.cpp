// The game's screens as a player meets them, drawn headless at 720x1280 every frame: a winning run
// of level 1-3 from start-up (the logo and its fade, the main menu, the curtains into the level,
// the level, the level-complete window), each screen's mean and worst frame printed as counters;
// and the level scene's load, the first time and when reloaded after a fail.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "engine/core/SceneManager.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Sprite.h"
#include "engine/services/RemoteConfig.h"
#include "game/level/LevelRun.h"

namespace {

using Clock = std::chrono::steady_clock;

struct Game {
    Game() {
        engine::Prefs::SetStore(std::make_unique<engine::MemoryPrefsStore>());
        engine::RemoteConfigStandIn::ResetSettings();
        engine::Log::SetQuiet(true);
        engine.system<engine::RenderSystem>().StartHeadless(720, 1280);
        engine.system<engine::RenderSystem>().SetDrawEveryFrame(true);
    }
    ~Game() { engine::Prefs::SetStore(nullptr); }
    bool toMainMenu() {
        engine.scenes().LoadScene("Init");
        return engine.runUntil([&] { return engine.scenes().activeSceneName() == "MainMenu"; }, 60 * 20);
    }
    engine::Engine engine;
};

// Frame times of one screen, milliseconds.
struct Phase {
    double total = 0, worst = 0;
    int frames = 0;
    void add(double ms) {
        total += ms;
        worst = std::max(worst, ms);
        ++frames;
    }
    double mean() const { return frames ? total / frames : 0; }
};

double frameMs(engine::Engine& e) {
    auto t0 = Clock::now();
    e.Frame(1.0f / 60.0f);
    return std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
}

void BM_WinningRunScreens(benchmark::State& state) {
    Phase logo, menu, curtains, level, complete;
    double runMs = 0;
    for (auto _ : state) {
        Game g;
        auto& e = g.engine;
        auto t0 = Clock::now();
        e.scenes().LoadScene("Init");
        for (int i = 0; i < 60 * 20 && e.scenes().activeSceneName() != "MainMenu"; ++i) logo.add(frameMs(e));
        for (int i = 0; i < 120; ++i) menu.add(frameMs(e));
        LevelRun run(1, 3);
        if (!run.Start()) {
            state.SkipWithError("the level did not start");
            return;
        }
        std::vector<LevelRun::Tap> taps;
        LevelRun::LoadSolution(LevelRun::SolutionPath(run.sceneName()), taps);
        run.SetSolution(std::move(taps));
        bool inLevel = false;
        for (int frame = 0; frame < 60 * 90 && run.outcome() == LevelRun::Outcome::Running; ++frame) {
            double ms = frameMs(e);
            (inLevel ? level : curtains).add(ms);
            run.Poll();
            inLevel = inLevel || e.scenes().activeSceneName() == run.sceneName();
        }
        if (run.outcome() != LevelRun::Outcome::Won) {
            state.SkipWithError("the solution did not win");
            return;
        }
        for (int i = 0; i < 120; ++i) complete.add(frameMs(e));
        runMs += std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
    }
    auto put = [&](const char* name, const Phase& p) {
        state.counters[std::string(name) + "_ms"] = p.mean();
        state.counters[std::string(name) + "_worst_ms"] = p.worst;
    };
    put("logo", logo);
    put("menu", menu);
    put("curtains", curtains);
    put("level", level);
    put("complete", complete);
    state.counters["run_ms"] = runMs / double(state.iterations());
}
BENCHMARK(BM_WinningRunScreens)->Iterations(3)->Unit(benchmark::kMillisecond);

// Loading the level scene (the file, its objects, their awakening) over the persistent services.
// Argument 0: the first load, every sprite made anew; 1: a reload, as after a fail.
void BM_LoadLevelScene(benchmark::State& state) {
    Game g;
    if (!g.toMainMenu()) {
        state.SkipWithError("start-up did not reach the main menu");
        return;
    }
    auto& scenes = g.engine.scenes();
    const bool reload = state.range(0) != 0;
    for (auto _ : state) {
        state.PauseTiming();
        scenes.LoadScene("MainMenu");
        scenes.processPending();
        if (!reload) engine::Sprite::ReleaseUnused();
        else {
            scenes.LoadScene("Level_1_3");
            scenes.processPending();
            scenes.LoadScene("MainMenu");
            scenes.processPending();
        }
        state.ResumeTiming();
        scenes.LoadScene("Level_1_3");
        scenes.processPending();
    }
}
BENCHMARK(BM_LoadLevelScene)->Arg(0)->Arg(1)->ArgName("reload")->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
