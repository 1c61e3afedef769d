// Wrong plays of shipped Site levels: each must end the way the level's rules say, so a change to a
// scene that lets a wrong play through (or punishes a right one) shows up here.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "LevelPlayFixtures.h"
#include "engine/core/Log.h"
#include "game/level/LevelDataStorage.h"
#include "game/level/LevelRun.h"

namespace {

struct WrongPlay {
    const char* name;
    int chapter;
    int level;
    std::vector<LevelRun::Tap> taps;
    LevelRun::Outcome outcome;
    /// The fail the hero meets first (a fail kind as the level log names it); empty for a win.
    const char* failKind;
    /// Stars stored after a win.
    int stars;
};

LevelRun::Tap tap(double time, float x, float y) { return {time, {x, y}, 0.1}; }

// Level 1-12: breakers at x -2.85, -1.45, -0.05 (y 0.75), the main lever at (0.95, 1.05), the
// transformer's spring at (-2.2, -1.6); the board asks for the first and the third breaker.
// Level 1-10: the trolley magnet's button at (-2.6, 2.75), the electromagnet's at (1.55, 2.75);
// the trolley stands over the gap from about 5.05 s.
const std::vector<WrongPlay> kWrongPlays = {
    {"LiveWiresWrongPatternOnlyFlashes", 1, 12, {tap(0.8, -1.45f, 0.75f), tap(1.5, 0.95f, 1.05f)},
     LevelRun::Outcome::Failed, "pellixElectroshoked", 0},
    {"LiveWiresMissingBreakerOnlyFlashes", 1, 12, {tap(0.8, -2.85f, 0.75f), tap(1.5, 0.95f, 1.05f)},
     LevelRun::Outcome::Failed, "pellixElectroshoked", 0},
    {"LiveWiresSpringStaysDeadAfterThePowerCut", 1, 12,
     {tap(0.3, -2.85f, 0.75f), tap(0.6, -0.05f, 0.75f), tap(0.9, 0.95f, 1.05f), tap(1.3, -2.2f, -1.6f)},
     LevelRun::Outcome::Won, "", 2},
    {"ScrapMagnetDrumsFlattenWithoutTheElectromagnet", 1, 10, {tap(2.0, -2.6f, 2.75f), tap(5.2, -2.6f, 2.75f)},
     LevelRun::Outcome::Failed, "pellixFlatten", 0},
    {"ScrapMagnetBeamDroppedOnTheWayMissesTheGap", 1, 10,
     {tap(2.0, -2.6f, 2.75f), tap(4.0, -2.6f, 2.75f), tap(6.0, 1.55f, 2.75f)}, LevelRun::Outcome::Failed,
     "pellixFalls", 0},
    {"ScrapMagnetElectromagnetOnFromTheStartStillHolds", 1, 10,
     {tap(0.3, 1.55f, 2.75f), tap(2.0, -2.6f, 2.75f), tap(5.2, -2.6f, 2.75f)}, LevelRun::Outcome::Won, "", 3},
};

class SiteWrongPlays : public levelplay::LevelPlayTest<WrongPlay> {};

std::string name(const ::testing::TestParamInfo<WrongPlay>& info) { return info.param.name; }

}  // namespace

TEST_P(SiteWrongPlays, EndAsTheLevelsRulesSay) {
    const WrongPlay& play = GetParam();
    engine::LogCapture log;
    const LevelRun::Outcome outcome = playLevel(play.chapter, play.level, [&](LevelRun& run) {
        LevelRun::Solution input;
        input.taps = play.taps;
        run.SetSolution(std::move(input));
    });
    ASSERT_EQ(outcome, play.outcome);
    if (play.outcome == LevelRun::Outcome::Won) {
        EXPECT_FALSE(log.contains("OnPellixFailStart"));
        engine.run(60);
        LevelDataStorage store;
        EXPECT_EQ(store.GetLevelsSavedData().GetLevelSavedData({play.chapter, play.level}).foundStars, play.stars);
        return;
    }
    // The first fail that starts is the one the play runs into.
    std::string first;
    for (const std::string& line : log.texts())
        if (first.empty() && line.rfind("OnPellixFailStart:", 0) == 0) first = line.substr(18);
    EXPECT_EQ(first, play.failKind);
}

INSTANTIATE_TEST_SUITE_P(Site, SiteWrongPlays, ::testing::ValuesIn(kWrongPlays), name);
