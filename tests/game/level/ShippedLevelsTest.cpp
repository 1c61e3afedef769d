#include <algorithm>
#include <filesystem>
#include <regex>

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "engine/core/SceneManager.h"
#include "engine/services/RemoteConfig.h"
#include "game/core/GameManager.h"
#include "game/core/TempVariables.h"
#include "engine/ui/RectTransform.h"
#include "game/core/windows/WindowContainer.h"
#include "game/core/windows/WindowsManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "game/core/IRoomController.h"
#include "game/level/GameHintsSettings.h"
#include "game/level/IChaptersSettings.h"
#include "game/level/LevelDataStorage.h"
#include "game/level/SkipHintController.h"
#include "game/level/LevelRun.h"
#include "LevelPlayFixtures.h"

namespace {

struct ShippedLevel {
    int chapter;
    int level;
};

/// Every level scene with a solution file: assets/solutions/Level_<chapter>_<level>.json.
std::vector<ShippedLevel> levelsWithSolutions() {
    std::vector<ShippedLevel> out;
    const std::regex name(R"(Level_(\d+)_(\d+)\.json)");
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(std::string(PELLIX_ASSETS_DIR) + "/solutions", ec)) {
        std::smatch m;
        const std::string file = entry.path().filename().string();
        if (std::regex_match(file, m, name)) out.push_back({std::stoi(m[1]), std::stoi(m[2])});
    }
    std::sort(out.begin(), out.end(), [](const ShippedLevel& a, const ShippedLevel& b) {
        return a.chapter != b.chapter ? a.chapter < b.chapter : a.level < b.level;
    });
    return out;
}

std::string name(const ::testing::TestParamInfo<ShippedLevel>& info) {
    return "Level_" + std::to_string(info.param.chapter) + "_" + std::to_string(info.param.level);
}

/// Every level that ships a solution, through start-up and the loader as the level grid starts it.
class ShippedLevels : public levelplay::LevelPlayTest<ShippedLevel> {
protected:
    LevelRun::Outcome play(bool withSolution, int* solutionStars = nullptr, size_t* inputsLeft = nullptr) {
        auto loadSolution = [&](LevelRun& run) {
            LevelRun::Solution solution;
            EXPECT_TRUE(LevelRun::LoadSolution(LevelRun::SolutionPath(run.sceneName()), solution));
            if (solutionStars) *solutionStars = solution.stars;
            run.SetSolution(std::move(solution));
        };
        return playLevel(GetParam().chapter, GetParam().level, withSolution ? std::function<void(LevelRun&)>(loadSolution) : std::function<void(LevelRun&)>{},
                         inputsLeft);
    }
};

}  // namespace

TEST_P(ShippedLevels, TheSolutionReachesTheExitAndStoresTheProgress) {
    int stars = -1;
    size_t inputsLeft = 0;
    ASSERT_EQ(play(true, &stars, &inputsLeft), LevelRun::Outcome::Won);
    // Input due after the win is never made: the file would promise taps the run does not play.
    EXPECT_EQ(inputsLeft, 0u) << "solution taps or drags come after the level is won";
    ASSERT_GE(stars, 0) << "the solution file says how many stars it collects (\"stars\")";
    engine.run(60);  // the result window opens a frame after the win, then animates in
    LevelDataStorage store;
    auto saved = store.GetLevelsSavedData();
    const ShippedLevel& l = GetParam();
    auto record = saved.GetLevelSavedData({l.chapter, l.level});
    EXPECT_TRUE(record.completed);
    EXPECT_EQ(record.foundStars, stars) << "the solution picks up the stars its file promises";
    IChaptersSettings* chapters = GameManager::Instance()->ChaptersSettings();
    ASSERT_NE(chapters, nullptr);
    if (chapters->GetLevelSceneName({l.chapter, l.level + 1}).empty()) {
        // A chapter's last level has no level after it to open: it passes the chapter.
        EXPECT_EQ(chapters->GetChapterState(l.chapter), IChaptersSettings::ChapterState::passed);
    } else {
        EXPECT_TRUE(saved.GetLevelSavedData({l.chapter, l.level + 1}).available);
    }
    auto* windows = GameManager::Instance()->WindowsManager();
    ASSERT_NE(windows, nullptr);
    ASSERT_NE(windows->Top(), nullptr);
    ASSERT_TRUE(windows->Top()->content);
    EXPECT_NE(windows->Top()->content->gameObject()->name().find("levelCompletePanel"), std::string::npos);
}

TEST_P(ShippedLevels, WithoutTheSolutionTheHeroFails) {
    EXPECT_EQ(play(false), LevelRun::Outcome::Failed);
}

// The back key pauses every level: the pause window opens and the level's time stops.
TEST_P(ShippedLevels, TheBackKeyOpensThePauseWindow) {
    engine.scenes().LoadScene("Init");
    ASSERT_TRUE(engine.runUntil([&] { return engine.scenes().activeSceneName() == "MainMenu"; }, 60 * 20));
    LevelRun run(GetParam().chapter, GetParam().level);
    ASSERT_TRUE(run.Start());
    IRoomController* rooms = GameManager::Instance()->RoomController();
    ASSERT_NE(rooms, nullptr);
    // Behind the curtains the back key is held: press it once the level scene has played a while.
    ASSERT_TRUE(engine.runUntil([&] { return engine.scenes().activeSceneName() == run.sceneName(); }, 60 * 20));
    engine.run(60);
    engine::Input::InjectKeyDown(engine::KeyCode::Escape);
    engine.run(2);
    engine::Input::InjectKeyUp(engine::KeyCode::Escape);
    ASSERT_TRUE(engine.runUntil([&] { return rooms->GetCurrentRoom() == RoomType::levelPause; }, 60));
    engine.run(30);
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
}

// Every level holds the skip hints, and a failed run is counted for them.
TEST_P(ShippedLevels, EveryLevelHoldsTheSkipHintsAndCountsAFailedRun) {
    GameHintsSettings::ResetFailCount();
    ASSERT_EQ(play(false), LevelRun::Outcome::Failed);
    EXPECT_EQ(GameHintsSettings::FailCount(), 1);
    auto* hints = engine::FindObjectOfType<SkipHintController>();
    ASSERT_NE(hints, nullptr);
    EXPECT_TRUE(hints->firstSkipHint && hints->secondSkipHintShow && hints->secondSkipHintHide);
    GameHintsSettings::ResetFailCount();
}

INSTANTIATE_TEST_SUITE_P(Shipped, ShippedLevels, ::testing::ValuesIn(levelsWithSolutions()), name);

namespace {
class FirstLevelIntro : public levelplay::LevelPlayTest<int> {};
}  // namespace

// A new player reaches level 1-1 from the intro comic with the intro flag set: the spotlight
// opening plays first, so its solution (Level_1_1.intro.json) comes later and wins with every star.
TEST_F(FirstLevelIntro, TheSolutionAlsoWinsAfterTheIntroOpening) {
    int stars = -1;
    auto prepare = [&](LevelRun& run) {
        GameManager::Instance()->TempVariables()->showIntro = true;
        LevelRun::Solution solution;
        ASSERT_TRUE(LevelRun::LoadSolution(std::string(PELLIX_ASSETS_DIR) + "/solutions/Level_1_1.intro.json", solution));
        stars = solution.stars;
        run.SetSolution(std::move(solution));
    };
    size_t inputsLeft = 0;
    ASSERT_EQ(playLevel(1, 1, prepare, &inputsLeft), LevelRun::Outcome::Won);
    EXPECT_EQ(inputsLeft, 0u);
    engine.run(60);
    LevelDataStorage store;
    EXPECT_EQ(store.GetLevelsSavedData().GetLevelSavedData({1, 1}).foundStars, stars);
}
