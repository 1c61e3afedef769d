#include <filesystem>

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "engine/core/SceneManager.h"
#include "engine/services/RemoteConfig.h"
#include "game/core/GameManager.h"
#include "engine/ui/RectTransform.h"
#include "game/core/windows/WindowContainer.h"
#include "game/core/windows/WindowsManager.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "game/level/GameHintsSettings.h"
#include "game/level/LevelDataStorage.h"
#include "game/level/SkipHintController.h"
#include "game/level/LevelRun.h"

namespace {

struct ShippedLevel {
    int chapter;
    int level;
    /// Stars that the solution collects.
    int stars;
};

std::string name(const ::testing::TestParamInfo<ShippedLevel>& info) {
    return "Level_" + std::to_string(info.param.chapter) + "_" + std::to_string(info.param.level);
}

/// Every level that ships a solution, through start-up and the loader as the level grid starts it.
class ShippedLevels : public ::testing::TestWithParam<ShippedLevel> {
protected:
    ShippedLevels() {
        engine::Prefs::SetStore(std::make_unique<engine::MemoryPrefsStore>());
        engine::RemoteConfigStandIn::ResetSettings();
        engine::Log::SetQuiet(true);
    }
    ~ShippedLevels() override {
        engine::Log::SetQuiet(false);
        engine::Prefs::SetStore(nullptr);
    }

    LevelRun::Outcome play(bool withSolution) {
        engine.scenes().LoadScene("Init");
        if (!engine.runUntil([&] { return engine.scenes().activeSceneName() == "MainMenu"; }, 60 * 20)) return LevelRun::Outcome::TimedOut;
        LevelRun run(GetParam().chapter, GetParam().level);
        if (!run.Start()) return LevelRun::Outcome::TimedOut;
        if (withSolution) {
            std::vector<LevelRun::Tap> taps;
            EXPECT_TRUE(LevelRun::LoadSolution(LevelRun::SolutionPath(run.sceneName()), taps));
            run.SetSolution(std::move(taps));
        }
        for (int frame = 0; frame < 60 * 90; ++frame) {
            engine.Frame(1.0f / 60.0f);
            if (run.Poll() != LevelRun::Outcome::Running) break;
        }
        return run.outcome();
    }

    engine::Engine engine;
};

}  // namespace

TEST_P(ShippedLevels, TheSolutionReachesTheExitAndStoresTheProgress) {
    ASSERT_EQ(play(true), LevelRun::Outcome::Won);
    engine.run(60);  // the result window opens a frame after the win, then animates in
    LevelDataStorage store;
    auto saved = store.GetLevelsSavedData();
    const ShippedLevel& l = GetParam();
    auto record = saved.GetLevelSavedData({l.chapter, l.level});
    EXPECT_TRUE(record.completed);
    EXPECT_EQ(record.foundStars, l.stars) << "the solution's path picks up every star on it";
    auto next = saved.GetLevelSavedData({l.chapter, l.level + 1});
    EXPECT_TRUE(next.available);
    auto* windows = WindowsSystem::WindowsManager::instance();
    ASSERT_NE(windows, nullptr);
    ASSERT_NE(windows->Top(), nullptr);
    ASSERT_TRUE(windows->Top()->content);
    EXPECT_NE(windows->Top()->content->gameObject()->name().find("levelCompletePanel"), std::string::npos);
}

TEST_P(ShippedLevels, WithoutTheSolutionTheHeroFails) {
    EXPECT_EQ(play(false), LevelRun::Outcome::Failed);
}

// The fail count survives the reload, so the level that starts again shows the first skip hint.
TEST_P(ShippedLevels, AFailedRunShowsTheFirstSkipHintWhenTheLevelStartsAgain) {
    GameHintsSettings::ResetFailCount();
    ASSERT_EQ(play(false), LevelRun::Outcome::Failed);
    EXPECT_EQ(GameHintsSettings::FailCount(), 1);
    engine.run(60 * 4);
    auto* hints = engine::FindObjectOfType<SkipHintController>();
    ASSERT_NE(hints, nullptr);
    EXPECT_TRUE(GameHintsSettings::IsFirstSkipHintShown());
    engine::Transform* first = hints->transform()->Find("FirstHint");
    ASSERT_NE(first, nullptr);
    EXPECT_FLOAT_EQ(first->gameObject()->GetComponent<engine::CanvasGroup>()->alpha, 1.0f);
    GameHintsSettings::ResetFailCount();
}

INSTANTIATE_TEST_SUITE_P(Shipped, ShippedLevels, ::testing::Values(ShippedLevel{1, 3, 3}), name);
