/*
 * Turns the command line into an AppOptions and holds the help text that goes with it.
 * parseOptions walks argv once from left to right, storing switches directly and drawing a flag's
 * value from the argument after it, and stops at the first thing it cannot accept with a sentence
 * in error. Numbers must be readable to their last character, so a stray ending is refused instead
 * of dropped. Nothing here prints or exits; main does both with the error and the usage text.
 */
#include "app/AppOptions.h"

#include <cstdlib>

namespace app {

std::string usage() {
    return "Usage: pellix [flags]\n"
           "  --help                      this text\n"
           "  --headless                  run without a window on a stepped clock (1/60 s frames)\n"
           "  --frames N                  stop after N frames\n"
           "  --until-scene NAME          stop when scene NAME becomes active (exit 0; 2 when --frames runs out first)\n"
           "  --scene NAME                start from scene NAME instead of the start-up scene\n"
           "  --data-dir DIR              where preferences and service journals live\n"
           "                              (default: $XDG_DATA_HOME/pellix or ~/.local/share/pellix)\n"
           "  --prefs                     print the stored preferences of the data directory as JSON and exit\n"
           "  --print-journal             print what the outside-service stand-ins were asked and exit;\n"
           "                              with --headless: run, then print what this run asked\n"
           "  --input FILE                replay touches and keys from a JSON file\n"
           "  --screenshot FILE           write a PNG of the last frame when the run ends\n"
           "  --screenshot-at FRAME:FILE  write a PNG of frame FRAME (repeatable)\n"
           "  --play-level C-L            after start-up, play chapter C level L as the level grid starts it;\n"
           "                              exit 0 on a win, 1 on a fail (or when the hero gets stuck),\n"
           "                              2 on a time-out (--frames, default 2 minutes); with a window the\n"
           "                              game goes on after the outcome until the window is closed\n"
           "  --solution                  with --play-level: replay the level's solution file (taps and drags,\n"
           "                              assets/solutions/<scene>.json)\n"
           "  --remote-config-delay S     the remote configuration answers after S seconds\n"
           "  --remote-config-fail        the remote configuration fetch fails\n";
}

namespace {
// Reads the whole of v as a base-10 count of zero or more and leaves out untouched on failure.
// strtol stops at the first character it cannot use, so end must have reached the terminator: "12"
// passes, "12a" and "1.5" do not.
bool wholeNumber(const std::string& v, long& out) {
    char* end = nullptr;
    long n = std::strtol(v.c_str(), &end, 10);
    // An empty string leaves end on its terminator and would look fully read, which is why it is
    // tested on its own.
    if (v.empty() || !end || *end || n < 0) return false;
    out = n;
    return true;
}
}  // namespace

// Options stored before a failing argument stay in out, so out is only meaningful when this
// returns true. A single-valued flag given twice keeps its last value.
bool parseOptions(int argc, char** argv, AppOptions& out, std::string& error) {
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        // Takes the next argument and moves i past it, so that the loop does not read the value
        // again as a flag. Whatever comes next is taken, even if it begins with dashes.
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
        else if (a == "--print-journal") out.printJournal = true;
        else if (a == "--remote-config-fail") out.remoteConfigFail = true;
        else if (a == "--solution") out.solution = true;
        else if (a == "--play-level") {
            if (!value(v)) return false;
            size_t dash = v.find('-');
            long c = 0, l = 0;
            // The first dash splits the value: "1-3" gives 1 and 3, while "1-2-3" leaves "2-3",
            // which wholeNumber refuses. Zero is refused too, because a playChapter of 0 means
            // that no level was asked for.
            if (dash == std::string::npos || !wholeNumber(v.substr(0, dash), c) || !wholeNumber(v.substr(dash + 1), l) || c < 1 ||
                l < 1) {
                error = "--play-level takes CHAPTER-LEVEL, like 1-3, not \"" + v + "\"";
                return false;
            }
            out.playChapter = int(c);
            out.playLevel = int(l);
        }
        else if (a == "--frames") {
            if (!value(v)) return false;
            // Zero passes and ends the run before its first frame. A negative count is refused, so
            // -1 stays reserved for no limit.
            if (!wholeNumber(v, out.frames)) {
                error = "--frames takes a whole number of frames, not \"" + v + "\"";
                return false;
            }
        } else if (a == "--screenshot-at") {
            if (!value(v)) return false;
            size_t colon = v.find(':');
            long frame = 0;
            // Only the first colon splits, so the file name may hold more of them: "10:a:b.png" is
            // frame 10 and file a:b.png. "10:" names no file and is refused.
            if (colon == std::string::npos || !wholeNumber(v.substr(0, colon), frame) || colon + 1 >= v.size()) {
                error = "--screenshot-at takes FRAME:FILE, not \"" + v + "\"";
                return false;
            }
            out.screenshotsAt.emplace_back(frame, v.substr(colon + 1));
        } else if (a == "--remote-config-delay") {
            if (!value(v)) return false;
            char* end = nullptr;
            double s = std::strtod(v.c_str(), &end);
            if (v.empty() || !end || *end || s < 0) {
                error = "--remote-config-delay takes seconds, not \"" + v + "\"";
                return false;
            }
            out.remoteConfigDelay = s;
        } else if (a == "--scene") {
            if (!value(out.scene)) return false;
        } else if (a == "--until-scene") {
            if (!value(out.untilScene)) return false;
        } else if (a == "--data-dir") {
            if (!value(out.dataDir)) return false;
        } else if (a == "--input") {
            if (!value(out.inputFile)) return false;
        } else if (a == "--screenshot") {
            if (!value(out.screenshot)) return false;
        } else {
            error = "unknown flag " + a;
            return false;
        }
    }
    return true;
}

}  // namespace app
