#pragma once
// Command-line flags of the pellix executable.
#include <string>
#include <utility>
#include <vector>

namespace app {

struct AppOptions {
    bool help = false;
    bool headless = false;
    long frames = -1;  ///< stop after this many frames; -1 runs until quit
    std::string untilScene;  ///< stop when this scene becomes active
    std::string scene;
    std::string dataDir;
    bool printPrefs = false;
    bool printJournal = false;
    std::string inputFile;
    std::string screenshot;                                  ///< written when the run ends
    std::vector<std::pair<long, std::string>> screenshotsAt; ///< frame, file
    int playChapter = 0;  ///< --play-level C-L; 0 when not asked
    int playLevel = 0;
    bool solution = false;
    double remoteConfigDelay = 0;
    bool remoteConfigFail = false;
};

/// Parses argv; false with a reason on an unknown flag or a missing or bad value.
bool parseOptions(int argc, char** argv, AppOptions& out, std::string& error);
std::string usage();

}  // namespace app
