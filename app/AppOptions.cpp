#include "app/AppOptions.h"

#include <cstdlib>

namespace app {

std::string usage() {
    return "Usage: pellix [flags]\n"
           "  --help             this text\n"
           "  --headless         run without a window on a stepped clock (1/60 s frames)\n"
           "  --frames N         stop after N frames\n"
           "  --scene NAME       start from scene NAME instead of the start-up scene\n"
           "  --data-dir DIR     where preferences and service journals live\n"
           "                     (default: $XDG_DATA_HOME/pellix or ~/.local/share/pellix)\n"
           "  --prefs            print the stored preferences of the data directory as JSON and exit\n";
}

bool parseOptions(int argc, char** argv, AppOptions& out, std::string& error) {
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        auto value = [&](std::string& v) {
            if (i + 1 >= argc) {
                error = a + " needs a value";
                return false;
            }
            v = argv[++i];
            return true;
        };
        std::string v;
        if (a == "--help" || a == "-h") out.help = true;
        else if (a == "--headless") out.headless = true;
        else if (a == "--prefs") out.printPrefs = true;
        else if (a == "--frames") {
            if (!value(v)) return false;
            char* end = nullptr;
            long n = std::strtol(v.c_str(), &end, 10);
            if (!end || *end || n < 0) {
                error = "--frames takes a whole number of frames, not \"" + v + "\"";
                return false;
            }
            out.frames = n;
        } else if (a == "--scene") {
            if (!value(out.scene)) return false;
        } else if (a == "--data-dir") {
            if (!value(out.dataDir)) return false;
        } else {
            error = "unknown flag " + a;
            return false;
        }
    }
    return true;
}

}  // namespace app
