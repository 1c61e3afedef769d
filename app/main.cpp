// The pellix executable: a 9:16 window, or a headless run on a stepped clock.
#include <SDL.h>

#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>

#include "app/AppOptions.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "engine/core/ProjectSettings.h"
#include "engine/core/Random.h"
#include <random>
#include "engine/core/SceneManager.h"
#include "engine/input/InputSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/services/LinkOpener.h"
#include "engine/ui/RectTransform.h"
#include "engine/services/RemoteConfig.h"
#include "engine/services/ServiceJournal.h"
#include "game/level/LevelRun.h"

namespace {

// An empty variable counts as unset, so an empty XDG_DATA_HOME falls through to HOME; with
// neither, the data goes under the system's temporary directory.
std::string defaultDataDir() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::string(xdg) + "/pellix";
    if (const char* home = std::getenv("HOME"); home && *home) return std::string(home) + "/.local/share/pellix";
    return (std::filesystem::temp_directory_path() / "pellix").string();
}

// The screen centre of the first active object of that name: a UI rectangle's middle, or a world
// object's position through the main camera.
bool TapPointOf(const std::string& name, engine::Vec2& screenPoint) {
    engine::GameObject* target = engine::FindGameObject(name);
    if (!target) return false;
    if (auto* rect = target->GetComponent<engine::RectTransform>()) {
        engine::Vec3 corners[4];
        rect->GetWorldCorners(corners);
        // Corners 0 and 2 are diagonal opposites, so their midpoint is the centre even of a turned
        // rectangle: (0, 0) and (4, 2) give (2, 1).
        const engine::Vec3 centre = (corners[0] + corners[2]) * 0.5f;
        screenPoint = engine::RectTransformUtility::WorldToScreenPoint(rect, centre);
        return true;
    }
    engine::Camera* camera = engine::Camera::main();
    if (!camera) return false;
    const engine::Vec3 p = camera->WorldToScreenPoint(target->transform()->position());
    screenPoint = {p.x, p.y};
    return true;
}

// PELLIX_ASSETS wins and is taken as given. Next comes the installed place relative to the
// executable: for /usr/bin/pellix that is /usr/share/pellix/assets, accepted only if it holds
// ProjectSettings.json. The path fixed at build time is the last resort.
std::string findAssets() {
    if (const char* env = std::getenv("PELLIX_ASSETS"); env && *env) return env;
    std::error_code ec;
    // The error_code overload reports a failed lookup through ec instead of throwing, and the
    // search then moves on to the built-in path.
    auto exe = std::filesystem::canonical("/proc/self/exe", ec);
    if (!ec) {
        auto installed = exe.parent_path().parent_path() / "share" / "pellix" / "assets";
        if (std::filesystem::exists(installed / "ProjectSettings.json", ec)) return installed.string();
    }
    return PELLIX_ASSETS_DIR;
}

}  // namespace

int main(int argc, char** argv) {
    app::AppOptions opt;
    std::string error;
    if (!app::parseOptions(argc, argv, opt, error)) {
        std::cerr << "pellix: " << error << "\n" << app::usage();
        return 64;
    }
    if (opt.help) {
        std::cout << app::usage();
        return 0;
    }
    if (opt.dataDir.empty()) opt.dataDir = defaultDataDir();
    std::error_code ec;
    std::filesystem::create_directories(opt.dataDir, ec);
    const std::string prefsFile = opt.dataDir + "/prefs.sqlite";

    // Handled before the engine is built, so printing the preferences needs neither a display nor
    // assets.
    if (opt.printPrefs) {
        engine::Prefs::SetStore(std::make_unique<engine::SqlitePrefsStore>(prefsFile));
        engine::Prefs::Print(std::cout);
        return 0;
    }
    // Without --headless the journals are printed as they stand; with it, after the run, only
    // what this run added.
    if (opt.printJournal && !opt.headless) {
        engine::printJournals(std::cout, opt.dataDir);
        return 0;
    }
    // Taken before the engine exists, so that what this run appends lies after the marks and the
    // printing at the end can leave out older entries.
    const engine::JournalMarks journalMarks = engine::markJournals(opt.dataDir);

    // Stops early with a clear message when no display is announced. A set SDL_VIDEODRIVER passes,
    // since the driver it picks may need no display.
    auto set = [](const char* name) { const char* v = std::getenv(name); return v && *v; };
    if (!opt.headless && !set("DISPLAY") && !set("WAYLAND_DISPLAY") && !set("SDL_VIDEODRIVER")) {
        std::cerr << "pellix: no display to open a window on; run with --headless\n";
        return 1;
    }
    // SDL reads these variables when its video and audio start, so they must be set before the
    // engine touches SDL. The last argument, 1, replaces a value already in the environment.
    if (opt.headless) {
        // No window and no sound device: the software renderer and state-only audio.
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        engine::AudioSystem::SetOutput(engine::AudioOutput::Silent);
    }
    engine::RemoteConfigStandIn::SetDelay(opt.remoteConfigDelay);
    engine::RemoteConfigStandIn::SetFail(opt.remoteConfigFail);

    engine::Engine engine({findAssets(), opt.dataDir});
    engine::Prefs::SetStore(std::make_unique<engine::SqlitePrefsStore>(prefsFile));
    // A fresh seed for each run: headless time steps repeat exactly, but random draws differ from
    // run to run.
    engine::Random::Seed(static_cast<uint32_t>(std::random_device{}()));

    auto& input = engine.system<engine::InputSystem>();
    auto& render = engine.system<engine::RenderSystem>();
    if (opt.headless) {
        render.StartHeadless(720, 1280);
    } else if (!render.OpenWindow("Pellix")) {
        std::cerr << "pellix: no display to open a window on; run with --headless\n";
        return 1;
    }
    input.SetTapResolver(TapPointOf);
    if (!opt.inputFile.empty() && !input.LoadReplay(opt.inputFile)) return 1;
    for (auto& [frame, file] : opt.screenshotsAt) render.ScheduleScreenshot(frame, file);

    const std::string first = opt.scene.empty() ? engine::Project().startScene : opt.scene;
    if (!engine.scenes().SceneExists(first)) {
        engine::Log::Error("There is no scene \"{0}\"", first);
        return 1;
    }
    engine.scenes().LoadScene(first);

    int result = 0;
    bool reachedScene = false;
    if (!opt.untilScene.empty())
        engine.scenes().activeSceneChanged.add([&](const std::string&, engine::Scene& s) {
            if (s.name() == opt.untilScene) reachedScene = true;
        });

    // --play-level: start-up first, then the level, then its outcome.
    std::unique_ptr<LevelRun> run;
    bool runStarted = false;
    int settle = 0;
    // Must be read before the default limit below is filled in, since afterwards opt.frames no
    // longer tells whether the user gave one.
    const bool framesGiven = opt.frames >= 0;
    if (opt.playChapter) {
        run = std::make_unique<LevelRun>(opt.playChapter, opt.playLevel);
        // 7200 frames, which is two minutes at 1/60 s a frame.
        if (opt.frames < 0) opt.frames = 60L * 120;
    }
    // Called once after each frame; true means that the level run is over. It waits for the main
    // menu, starts the level on the first call that finds it, then polls for an outcome and counts
    // down the settling time. A level or solution that cannot be loaded ends it at once with
    // result 1.
    auto levelRunDone = [&]() -> bool {
        if (!run) return false;
        if (!runStarted) {
            if (engine.scenes().activeSceneName() != "MainMenu") return false;
            runStarted = true;
            if (!run->Start()) {
                result = 1;
                return true;
            }
            if (opt.solution) {
                LevelRun::Solution solution;
                if (!LevelRun::LoadSolution(LevelRun::SolutionPath(run->sceneName()), solution)) {
                    result = 1;
                    return true;
                }
                run->SetSolution(std::move(solution));
            }
            return false;
        }
        // Once an outcome is known only the countdown runs, without polling again: with settle at
        // 60, the next 59 calls return false and the 60th returns true.
        if (settle > 0) return --settle == 0;
        switch (run->Poll()) {
            case LevelRun::Outcome::Won: engine::Log::Info("Level run: won"); result = 0; break;
            case LevelRun::Outcome::Failed: engine::Log::Info("Level run: failed"); result = 1; break;
            default: return false;
        }
        // A second more, so that the result window has opened when the run ends.
        settle = 60;
        return false;
    };

    if (opt.headless) {
        const float dt = 1.0f / 60.0f;
        // Each frame advances the game by exactly 1/60 s however long it takes to compute, and
        // nothing waits between frames.
        for (long frame = 0; !engine.quitRequested() && !reachedScene; ++frame) {
            if (opt.frames >= 0 && frame >= opt.frames) break;
            engine.Frame(dt);
            if (levelRunDone()) break;
        }
    } else {
        Uint64 last = SDL_GetPerformanceCounter();
        const double freq = double(SDL_GetPerformanceFrequency());
        // With a window, a level run's outcome does not end the game: its result window plays out
        // and its buttons work until the player closes the window (or a --frames given runs out).
        bool outcomeKnown = false;
        for (long frame = 0; !engine.quitRequested() && !reachedScene; ++frame) {
            // The default limit only bounds the wait for an outcome, while a limit the user gave
            // still holds after it.
            if ((!outcomeKnown || framesGiven) && opt.frames >= 0 && frame >= opt.frames) break;
            Uint64 now = SDL_GetPerformanceCounter();
            float dt = float(double(now - last) / freq);
            last = now;
            engine.Frame(dt);
            // The test of outcomeKnown comes first because another call after the final true would
            // poll again and start a new countdown.
            if (!outcomeKnown && levelRunDone()) {
                if (run->outcome() == LevelRun::Outcome::Running) break;  // the run could not start
                outcomeKnown = true;
                engine::Log::Info("Level run: the game goes on until the window is closed");
            }
            // Sleeps off the rest of the frame's budget. At 60 fps that is 16.67 ms, so a frame
            // that took 5 ms waits 11 ms, the cast dropping the fraction. The next dt includes the
            // wait, because last was taken at the start of this frame.
            int fps = engine::Application::targetFrameRate();
            if (fps > 0) {
                double spent = double(SDL_GetPerformanceCounter() - now) / freq;
                double budget = 1.0 / fps;
                if (spent < budget) SDL_Delay(Uint32((budget - spent) * 1000));
            }
        }
    }
    // A run that could not start also stands at Running, but has set result to 1; testing result
    // keeps it from being reported as a time-out.
    if (run && run->outcome() == LevelRun::Outcome::Running && result == 0) {
        engine::Log::Error("Level run: timed out");
        result = 2;
    }
    // This replaces the level run's result, so missing the awaited scene gives 2 even after a win.
    if (!opt.untilScene.empty() && !reachedScene) {
        engine::Log::Error("The scene \"{0}\" did not become active", opt.untilScene);
        result = 2;
    }
    for (auto& [frame, file] : opt.screenshotsAt)
        if (frame > engine.frameCount())
            engine::Log::Warning("Screenshot \"{0}\" at frame {1} was not written: the run ended at frame {2}", file,
                                 frame, engine.frameCount());
    // A failed write turns success into 1 but keeps an earlier failure code, such as 2 for a
    // time-out.
    if (!opt.screenshot.empty() && !render.SaveScreenshot(opt.screenshot)) result = result ? result : 1;
    // Reached only in a headless run, as the flag without --headless has already returned above.
    if (opt.printJournal) engine::printJournals(std::cout, opt.dataDir, &journalMarks);
    return result;
}
