#pragma once
// Plays one level the way the level grid starts it, optionally replaying the level's solution,
// and tells how the run ended. Used by `pellix --play-level` and by the tests of shipped levels.
//
// A solution file (assets/solutions/<level scene>.json) lists taps at times of level game time
// (scaled seconds since the level scene became active, so the curtains' held time does not count),
// at points of the world (the tapped device's position), each held for `hold` seconds:
//   {"taps": [{"time": 1.5, "world": [2.0, -3.0]}, {"time": 4.0, "world": [0, 1], "hold": 0.2}]}
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Event.h"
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

    /// Reads a solution; false (and an error in the log) when the file is missing or malformed.
    static bool LoadSolution(const std::string& path, std::vector<Tap>& out);
    /// The solution file of a level scene under the assets folder; empty for a scene name that
    /// would reach outside it.
    static std::string SolutionPath(const std::string& sceneName);

    LevelRun(int chapter, int level);
    ~LevelRun();
    LevelRun(const LevelRun&) = delete;
    LevelRun& operator=(const LevelRun&) = delete;

    /// Taps replayed once the level is running.
    void SetSolution(std::vector<Tap> taps) { taps_ = std::move(taps); }
    /// Starts the level through the loader, behind the curtains; false when the level is unknown
    /// or the services are not up.
    bool Start();
    /// Advance with the frames: call once per frame (after Engine::Frame).
    Outcome Poll();
    Outcome outcome() const { return outcome_; }
    const std::string& sceneName() const { return sceneName_; }

private:
    void OnSceneActive();
    ILevelDataStorage::Level level_;
    std::string sceneName_;
    std::vector<Tap> taps_;
    size_t nextTap_ = 0;
    std::vector<std::pair<double, engine::Vec2>> releases_;
    Outcome outcome_ = Outcome::Running;
    bool inLevel_ = false;
    bool failEnded_ = false;
    double levelStart_ = 0;
    engine::EventToken sceneToken_ = 0;
    engine::EventToken failToken_ = 0;
};
