// The pellix executable: a 9:16 window, or a headless run on a stepped clock.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "app/AppOptions.h"
#include "engine/core/Engine.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "engine/core/ProjectSettings.h"
#include "engine/core/SceneManager.h"

namespace {

std::string defaultDataDir() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::string(xdg) + "/pellix";
    if (const char* home = std::getenv("HOME"); home && *home) return std::string(home) + "/.local/share/pellix";
    return (std::filesystem::temp_directory_path() / "pellix").string();
}

std::string findAssets(const char* argv0) {
    if (const char* env = std::getenv("PELLIX_ASSETS"); env && *env) return env;
    std::error_code ec;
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
    if (opt.printPrefs) {
        engine::Prefs::SetStore(std::make_unique<engine::SqlitePrefsStore>(prefsFile));
        std::cout << engine::Prefs::AllAsJson().dump() << "\n";
        return 0;
    }

    engine::Engine engine({findAssets(argv[0]), opt.dataDir});
    engine::Prefs::SetStore(std::make_unique<engine::SqlitePrefsStore>(prefsFile));

    const std::string first = opt.scene.empty() ? engine::Project().startScene : opt.scene;
    if (!engine.scenes().SceneExists(first)) {
        engine::Log::Error("There is no scene \"{0}\"", first);
        return 1;
    }
    engine.scenes().LoadScene(first);

    if (!opt.headless) {
        std::cerr << "pellix: no window support in this build yet; run with --headless\n";
        return 1;
    }

    const float dt = 1.0f / 60.0f;
    for (long frame = 0; !engine.quitRequested(); ++frame) {
        if (opt.frames >= 0 && frame >= opt.frames) break;
        engine.Frame(dt);
    }
    return 0;
}
