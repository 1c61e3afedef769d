#pragma once
// Plays one level the way the level grid starts it, optionally replaying the level's solution,
// and tells how the run ended. Used by `pellix --play-level` and by the tests of shipped levels.
//
// A solution file (assets/solutions/<level scene>.json) lists taps and drags at times of level game
// time (scaled seconds since the level scene became active, so the curtains' held time does not
// count), at points of the world. A tap is held for `hold` seconds at one point (the tapped device's
// position); a drag puts finger 0 down on the first point of `path`, moves it evenly along the path
// over `duration` seconds, rests on the last point for `hold` seconds and lifts it. `stars` is how
// many stars the solution collects (checked by the shipped-levels test; optional):
//   {"taps": [{"time": 1.5, "world": [2.0, -3.0]}, {"time": 4.0, "world": [0, 1], "hold": 0.2}],
//    "drags": [{"time": 3.0, "path": [[0.3, 2.2], [0.3, 0.4]], "duration": 0.6, "hold": 6.0}],
//    "stars": 3}
// Either list may be left out. A run counts as failed when a fail ends (the level reloads) and
// also when the hero gets stuck, since that fail never ends by itself.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Schema.h"
#include "engine/core/Math.h"
#include "game/level/ILevelDataStorage.h"

class LevelRun {
public:
    enum class Outcome { Running, Won, Failed, TimedOut };

    struct Tap {
        double time = 0;      ///< level game time, seconds
        engine::Vec2 world;   ///< world units
        double hold = 0.1;    ///< seconds between down and up
    };

    struct Drag {
        double time = 0;                 ///< level game time, seconds
        std::vector<engine::Vec2> path;  ///< world units; at least one point
        double duration = 0;             ///< seconds from the first point to the last
        double hold = 0.1;               ///< seconds resting on the last point before the finger lifts
    };

    struct Solution {
        std::vector<Tap> taps;
        std::vector<Drag> drags;
        /// Stars the solution collects; -1 when the file does not say.
        int stars = -1;
    };

    /// Reads a solution; false (and an error in the log) when the file is missing or malformed.
    static bool LoadSolution(const std::string& path, Solution& out);
    /// The same, keeping only the taps.
    static bool LoadSolution(const std::string& path, std::vector<Tap>& out);
    /// Parses a solution already read; `name` is used in log lines.
    static bool ParseSolution(const engine::Json& doc, const std::string& name, Solution& out);
    /// Where finger 0 is `elapsed` seconds into a drag, moving at an even speed along its path.
    static engine::Vec2 DragPoint(const Drag& drag, double elapsed);
    /// The solution file of a level scene under the assets folder; empty for a scene name that
    /// would reach outside it.
    static std::string SolutionPath(const std::string& sceneName);

    LevelRun(int chapter, int level);
    ~LevelRun();
    LevelRun(const LevelRun&) = delete;
    LevelRun& operator=(const LevelRun&) = delete;

    /// Taps replayed once the level is running.
    void SetSolution(std::vector<Tap> taps) { taps_ = std::move(taps); }
    /// Taps and drags replayed once the level is running.
    void SetSolution(Solution solution) {
        taps_ = std::move(solution.taps);
        drags_ = std::move(solution.drags);
    }
    /// Starts the level through the loader, behind the curtains; false when the level is unknown
    /// or the services are not up.
    bool Start();
    /// Advance with the frames: call once per frame (after Engine::Frame).
    Outcome Poll();
    Outcome outcome() const { return outcome_; }
    /// Taps and drags of the solution not yet begun. The run ends at the win or the fail, so a
    /// solution whose input comes later never makes it (a star tapped after the exit, say).
    size_t inputsLeft() const { return (taps_.size() - nextTap_) + (drags_.size() - nextDrag_); }
    const std::string& sceneName() const { return sceneName_; }

private:
    void OnSceneActive();
    /// Ends the run; says in the log when solution input was still to come.
    Outcome Finish(Outcome outcome, double levelTime);
    ILevelDataStorage::Level level_;
    std::string sceneName_;
    std::vector<Tap> taps_;
    std::vector<Drag> drags_;
    size_t nextTap_ = 0;
    size_t nextDrag_ = 0;
    std::vector<std::pair<double, engine::Vec2>> releases_;
    /// Drags under way: index into drags_.
    std::vector<size_t> activeDrags_;
    Outcome outcome_ = Outcome::Running;
    bool inLevel_ = false;
    bool failEnded_ = false;
    double levelStart_ = 0;
    engine::EventToken sceneToken_ = 0;
    engine::EventToken failToken_ = 0;
    engine::EventToken failStartToken_ = 0;
    bool stuck_ = false;
};
