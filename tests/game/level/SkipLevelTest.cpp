// The skip-level window and the skip itself: what is stored, what loads, and the cool-down.
#include <gmock/gmock.h>

#include "StarFixtures.h"
#include "engine/ui/Text.h"
#include "game/level/LevelMenuPanel.h"
#include "game/level/Win_SkipLevel.h"

namespace sessiontest {
namespace {

using ChapterState = IChaptersSettings::ChapterState;

class SkipLevelTest : public StarLevelTest {
protected:
    SkipLevelTest() {
        for (const char* scene : {"L2_5", "L2_6", "L1_20", "L3_20"}) RegisterStarLevel(scene, {{0, 0, 0}});
    }
    /// Opens the skip window through the panel's skip button.
    Win_SkipLevel* OpenSkipWindow() {
        engine::FindObjectOfType<LevelMenuPanel>()->SkipButton();
        frames(3);
        return engine::FindObjectOfType<Win_SkipLevel>();
    }
    int Loads() {
        int n = 0;
        for (const auto& l : Journal()) n += l.rfind("curtains ", 0) == 0;
        return n;
    }
};

TEST_F(SkipLevelTest, ASkipStoresTheLevelCompletedWithItsStarsAndLoadsTheNextBehindTheCurtains) {
    Store({2, 5}, 3, false);
    StartLevel("L2_5");
    Win_SkipLevel* window = OpenSkipWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(engine::Time::timeScale(), 0);
    EXPECT_TRUE(window->allowSkip);
    EXPECT_EQ(window->skipTimerText->text, Tr("skipLevelButton"));
    EXPECT_FALSE(window->watchAdButton->activeSelf());
    engine::LogCapture log;
    window->SkipTimerButton();
    EXPECT_TRUE(log.contains("Skip:True"));
    EXPECT_EQ(Count("curtains L2_6 level"), 1);
    const auto skipped = Stored({2, 5});
    EXPECT_TRUE(skipped.completed);
    EXPECT_EQ(skipped.foundStars, 3) << "a skip takes no stars away";
    EXPECT_TRUE(Stored({2, 6}).available);
    EXPECT_NE(tools->GetSkipLevelTimerOrNull(), nullptr);
    frames(30);
    EXPECT_EQ(engine::Time::timeScale(), 0) << "the next scene's start gives game time back";
}

TEST_F(SkipLevelTest, SkippingAChaptersLastLevelPassesItAndLoadsTheChapterSelect) {
    struct Case {
        const char* scene;
        int chapter;
        ChapterState nextState;
    };
    // Chapter 4 is flagged not available: a skip does not open it, as the win does not.
    const Case cases[] = {{"L1_20", 1, ChapterState::readyForUnlock}, {"L3_20", 3, ChapterState::locked}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scene);
        Journal().clear();
        if (auto timer = tools->GetSkipLevelTimerOrNull()) holder->TimerManager()->RemoveTimer(GameStateTools::SKIP_LEVEL_TIMER);
        StartLevel(c.scene);
        OpenSkipWindow()->SkipTimerButton();
        EXPECT_EQ(Count("curtains ChapterSelect chapterSelect"), 1);
        EXPECT_EQ(chapters->GetChapterState(c.chapter), ChapterState::passed);
        EXPECT_EQ(chapters->GetChapterState(c.chapter + 1), c.nextState);
        EXPECT_TRUE(Stored({c.chapter, 20}).completed);
    }
}

TEST_F(SkipLevelTest, ASecondSkipWithinTheCoolDownCountsDownAndRefuses) {
    StartLevel("L2_5");
    OpenSkipWindow()->SkipTimerButton();
    StartLevel("L2_6");
    engine::Time::setTimeScale(0.5f);
    Win_SkipLevel* window = OpenSkipWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_FALSE(window->allowSkip);
    EXPECT_THAT(window->skipTimerText->text, ::testing::MatchesRegex("00:(30|29)"));
    engine::LogCapture log;
    window->SkipTimerButton();
    EXPECT_TRUE(log.contains("SkipTimerButton"));
    EXPECT_FALSE(log.contains("Skip:"));
    EXPECT_EQ(Count("curtains L2_7 level"), 0);
    EXPECT_FALSE(Stored({2, 6}).completed);

    // The hidden video button asks all the same, and the rules refuse while the cool-down runs.
    window->WatchAdButton();
    EXPECT_TRUE(log.contains("Skip:False"));
    EXPECT_EQ(Count("curtains L2_7 level"), 0);

    window->CloseButton();
    EXPECT_EQ(engine::Time::timeScale(), 0.5f) << "the close button gives back the time scale it found";
}

}  // namespace
}  // namespace sessiontest
