// The game's screens as a player meets them, drawn headless at 720x1280 every frame: a winning run
// of level 1-3 from start-up (the logo and its fade, the main menu, the curtains into the level,
// the level, the level-complete window) and the pause window, each screen's mean and worst frame
// printed as counters; the logic of a winning run; and the level scene's load, the first time and
// when reloaded after a fail.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>

#include <unistd.h>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "engine/core/SceneManager.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Sprite.h"
#include "engine/services/RemoteConfig.h"
#include "game/level/LevelActionsController.h"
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

// Starts the run with its level's solution to replay; false (the benchmark skipped) when it cannot.
bool startSolved(LevelRun& run, benchmark::State& state) {
    if (!run.Start()) {
        state.SkipWithError("the level did not start");
        return false;
    }
    std::vector<LevelRun::Tap> taps;
    LevelRun::LoadSolution(LevelRun::SolutionPath(run.sceneName()), taps);
    run.SetSolution(std::move(taps));
    return true;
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
        if (!startSolved(run, state)) return;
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

// The logic of a winning run of level 1-3 (nothing drawn: a headless frame is drawn only for a
// picture), from the main menu to two seconds after the win: the level's mean and worst frame
// (its first frame, where the scene's objects start, apart), the frame on which the hero reaches
// the exit, and the worst frame after it (the level-complete window opening). Progress is kept in
// a SQLite file, as the game keeps it.
void BM_WinningRunLogic(benchmark::State& state) {
    Phase level, after;
    double startMs = 0, winMs = 0;
    const std::string prefsPath = "/tmp/pellix-bench-prefs-" + std::to_string(::getpid()) + ".sqlite";
    for (auto _ : state) {
        std::remove(prefsPath.c_str());
        Game g;
        engine::Prefs::SetStore(std::make_unique<engine::SqlitePrefsStore>(prefsPath));
        g.engine.system<engine::RenderSystem>().SetDrawEveryFrame(false);
        if (!g.toMainMenu()) {
            state.SkipWithError("start-up did not reach the main menu");
            return;
        }
        auto& e = g.engine;
        LevelRun run(1, 3);
        if (!startSolved(run, state)) return;
        int levelFrames = 0;
        for (int frame = 0; frame < 60 * 90 && run.outcome() == LevelRun::Outcome::Running; ++frame) {
            const bool inLevel = e.scenes().activeSceneName() == run.sceneName();
            const double ms = frameMs(e);
            if (run.Poll() == LevelRun::Outcome::Won) winMs = std::max(winMs, ms);
            else if (inLevel && levelFrames++ == 0) startMs = std::max(startMs, ms);
            else if (inLevel) level.add(ms);
        }
        if (run.outcome() != LevelRun::Outcome::Won) {
            state.SkipWithError("the solution did not win");
            return;
        }
        for (int i = 0; i < 120; ++i) after.add(frameMs(e));
    }
    std::remove(prefsPath.c_str());
    state.counters["level_ms"] = level.mean();
    state.counters["level_worst_ms"] = level.worst;
    state.counters["start_frame_worst_ms"] = startMs;
    state.counters["win_frame_worst_ms"] = winMs;
    state.counters["after_win_worst_ms"] = after.worst;
}
BENCHMARK(BM_WinningRunLogic)->Iterations(3)->Unit(benchmark::kMillisecond);

// The pause window over level 1-3, drawn every frame: from the tap on pause (the window opening)
// through two seconds of it standing open.
void BM_PauseScreen(benchmark::State& state) {
    Phase pause;
    for (auto _ : state) {
        Game g;
        if (!g.toMainMenu()) {
            state.SkipWithError("start-up did not reach the main menu");
            return;
        }
        auto& e = g.engine;
        LevelRun run(1, 3);
        if (!run.Start()) {
            state.SkipWithError("the level did not start");
            return;
        }
        // Into the level, the curtains open.
        for (int i = 0; i < 60 * 10 && e.scenes().activeSceneName() != run.sceneName(); ++i) e.Frame(1.0f / 60.0f);
        e.run(120);
        auto* hub = engine::FindObjectOfType<LevelActionsController>();
        if (!hub) {
            state.SkipWithError("the level has no session");
            return;
        }
        hub->onPauseButton().invoke(true);
        for (int i = 0; i < 120; ++i) pause.add(frameMs(e));
    }
    state.counters["pause_ms"] = pause.mean();
    state.counters["pause_worst_ms"] = pause.worst;
}
BENCHMARK(BM_PauseScreen)->Iterations(3)->Unit(benchmark::kMillisecond);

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
