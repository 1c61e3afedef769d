/*
 * Checks how chapter states and the last loaded chapter are kept in preferences, how passing a
 * chapter opens the next, and how levels and scenes are looked up. Most tests work on the
 * fixture's description of four chapters with 20 levels each, the fourth still in development.
 * They write through the settings or the progress storage and then compare both the answers and
 * the raw preference keys, since a default answer can hide a missing key. The last test loads the
 * shipped description instead.
 */
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "ProgressFixtures.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/render/Sprite.h"

using engine::Prefs;
using ::testing::ElementsAre;
using namespace progresstest;

namespace {

class ChaptersTest : public ProgressTest {
protected:
    // Reads chapters 1 to count through the getter, so defaults for keys that were never stored
    // are included.
    std::vector<ChapterState> States(int count) {
        std::vector<ChapterState> out;
        for (int c = 1; c <= count; ++c) out.push_back(chapters->GetChapterState(c));
        return out;
    }
};

}  // namespace

TEST_F(ChaptersTest, StatesReadTheFirstChapterAsOpenAndTheOthersAsLockedUntilStored) {
    EXPECT_THAT(States(4), ElementsAre(ChapterState::unlocked, ChapterState::locked, ChapterState::locked, ChapterState::locked));

    chapters->SetChapterState(2, ChapterState::unlocked);
    chapters->SetChapterState(1, ChapterState::passed);
    // The raw numbers are part of the save format: unlocked is stored as 2 and passed as 3, so
    // renumbering the enum would misread existing saves.
    EXPECT_EQ(Prefs::GetInt("Chapter2State"), 2);
    EXPECT_EQ(Prefs::GetInt("Chapter1State"), 3);
    EXPECT_THAT(States(3), ElementsAre(ChapterState::passed, ChapterState::unlocked, ChapterState::locked));

    chapters->SetChapterState(1, ChapterState::locked);  // what a progress reset writes
    // The first chapter never reads as locked, even with that state written, so a reset player
    // still has somewhere to start.
    EXPECT_EQ(chapters->GetChapterState(1), ChapterState::unlocked);
}

TEST_F(ChaptersTest, LastLoadedChapterIsStoredMinusOne) {
    EXPECT_EQ(chapters->LastLoadedChapter(), 1) << "nothing stored";
    chapters->LastLoadedChapter(3);
    // Stored zero-based: chapter 3 is written as 2 and read back as 2 + 1.
    EXPECT_EQ(Prefs::GetInt("LastLoadedChapter"), 2);
    EXPECT_EQ(chapters->LastLoadedChapter(), 3);

    chapters->SetChapterState(2, ChapterState::readyForUnlock);
    EXPECT_EQ(chapters->LastLoadedChapter(), 2) << "a chapter made ready becomes the last loaded";
    chapters->SetChapterState(3, ChapterState::unlocked);
    EXPECT_EQ(chapters->LastLoadedChapter(), 2) << "other states leave it";
}

TEST_F(ChaptersTest, BadStoredStatesAndChaptersReadAsTheDefaults) {
    struct Case {
        const char* key;
        engine::PrefsValue value;
    };
    // Two numbers that are no state and one value of the wrong type, the text "2" where a number
    // belongs.
    const std::vector<Case> cases = {{"Chapter2State", 7}, {"Chapter2State", -1}, {"Chapter2State", std::string("2")}};
    for (const Case& c : cases) {
        Prefs::DeleteAll();
        // Written straight to the store, because the typed setters could not produce these values.
        Prefs::Store().write(c.key, c.value);
        engine::LogCapture log;
        EXPECT_EQ(chapters->GetChapterState(2), ChapterState::locked);
        EXPECT_TRUE(log.containsError("Chapter2State"));
    }
    // With the offset of one, -1 would be chapter 0 and 4 would be chapter 5, past the four
    // listed. Both fall back to chapter 1 with an error that names the key.
    for (int stored : {-1, 4, 2'000'000'000}) {
        Prefs::SetInt("LastLoadedChapter", stored);
        engine::LogCapture log;
        EXPECT_EQ(chapters->LastLoadedChapter(), 1) << stored;
        EXPECT_TRUE(log.containsError("LastLoadedChapter"));
    }
}

TEST_F(ChaptersTest, PassingAChapterReadiesTheNextPlayableOneOnlyFromLocked) {
    storage->SetChapterPassedAndUnlockNextIfExits(1);
    EXPECT_THAT(States(3), ElementsAre(ChapterState::passed, ChapterState::readyForUnlock, ChapterState::locked));
    // Follows from the state change: making chapter 2 ready also makes it the last loaded one.
    EXPECT_EQ(chapters->LastLoadedChapter(), 2);

    chapters->SetChapterState(3, ChapterState::unlocked);
    // Moved back to 1 first, so that an unwanted jump to chapter 3 would be noticed.
    chapters->LastLoadedChapter(1);
    storage->SetChapterPassedAndUnlockNextIfExits(2);
    EXPECT_THAT(States(3), ElementsAre(ChapterState::passed, ChapterState::passed, ChapterState::unlocked));
    EXPECT_EQ(chapters->LastLoadedChapter(), 1) << "an already open successor is left alone";
}

TEST_F(ChaptersTest, PassingTheLastPlayableChapterLeavesTheChapterInDevelopmentLocked) {
    engine::LogCapture log;
    // Chapter 3 is marked passed although 1 and 2 are not; passing does not look at earlier
    // chapters.
    storage->SetChapterPassedAndUnlockNextIfExits(3);
    EXPECT_THAT(States(4), ElementsAre(ChapterState::unlocked, ChapterState::locked, ChapterState::passed, ChapterState::locked));
    EXPECT_TRUE(log.contains("Глава 4 недоступна для игрока, находится в разработке."));
    // An unstored chapter also reads as locked, so the key itself is checked to prove that nothing
    // was written.
    EXPECT_FALSE(Prefs::HasKey("Chapter4State"));
    EXPECT_FALSE(Prefs::HasKey("LastLoadedChapter"));

    // With chapter 4 gone there is no successor at all, and that case passes without a log line,
    // unlike a successor in development.
    chapters->chapters.pop_back();  // no chapter after the last
    log.clear();
    storage->SetChapterPassedAndUnlockNextIfExits(3);
    EXPECT_EQ(log.lines().size(), 0u);
    EXPECT_FALSE(Prefs::HasKey("Chapter4State"));
}

TEST_F(ChaptersTest, LookupsFollowListOrderAndAnswerDefaultsForUnlistedLevels) {
    // Indexes are one below the numbers, so this is level 5 of chapter 2.
    chapters->chapters[1].levels[4].forcedAvailable = true;
    // Level 1 of chapter 3 now shares its scene name with level 3 of chapter 1, and the lookup
    // must settle on the earlier one.
    chapters->chapters[2].levels[0].levelSceneName = "L1_3";  // the same name twice
    chapters->chapters[1].levels[2].bannerPosition = BannerPosition::top;

    EXPECT_EQ(chapters->GetLevelSceneName(Level(2, 7)), "L2_7");
    EXPECT_EQ(chapters->GetLevelSceneName(Level(2, 21)), "");
    EXPECT_EQ(chapters->GetLevelSceneName(Level(5, 1)), "");
    EXPECT_TRUE(chapters->GetForcedAvailable(Level(2, 5)));
    EXPECT_FALSE(chapters->GetForcedAvailable(Level(2, 6)));
    EXPECT_FALSE(chapters->GetForcedAvailable(Level(7, 5)));
    EXPECT_EQ(chapters->GetLevelBySceneName("L1_3"), Level(1, 3)) << "first in chapter order";
    EXPECT_EQ(chapters->GetLevelBySceneName("L4_20"), Level(4, 20));
    EXPECT_EQ(chapters->GetLevelBySceneName("l1_3"), std::nullopt) << "names compare exactly";
    EXPECT_EQ(chapters->GetLevelBySceneName("MainMenu"), std::nullopt);
    ASSERT_NE(chapters->GetLevel(Level(2, 3)), nullptr);
    EXPECT_EQ(chapters->GetLevel(Level(2, 3))->bannerPosition, BannerPosition::top);
    EXPECT_EQ(chapters->GetLevel(Level(2, 30)), nullptr);
    EXPECT_EQ(chapters->GetChapter(4)->notAvailable, true);
    EXPECT_EQ(chapters->GetChapter(0), nullptr);

    EXPECT_EQ(chapters->GetChaptersCount(false), 4);
    // Passing true leaves out the chapter in development.
    EXPECT_EQ(chapters->GetChaptersCount(true), 3);
    // Three stars for each of the 60 playable levels, 3 x 20 x 3 = 180; the chapter in development
    // adds none.
    EXPECT_EQ(chapters->GetAllStars(), 180);
    EXPECT_EQ(chapters->GetLevelsCountByChapter(3), 20);
    EXPECT_EQ(chapters->GetLevelsCountByChapter(8), 0);
    // Same address, so callers see the live list and not a copy.
    EXPECT_EQ(&chapters->GetChapters(), &chapters->chapters);
}

TEST_F(ChaptersTest, TheShippedDescriptionHasThreePlayableChaptersAndOneInDevelopment) {
    // Capturing starts before the load, so that errors raised while reading the resource are
    // counted.
    engine::LogCapture log;
    auto* shipped = engine::Resources::Load<ChaptersSettings>(ChaptersSettings::RESOURCE_PATH);
    ASSERT_NE(shipped, nullptr);
    EXPECT_EQ(log.errorCount(), 0);
    ASSERT_EQ(shipped->GetChaptersCount(false), 4);
    EXPECT_EQ(shipped->GetChaptersCount(true), 3);
    std::vector<std::string> names;
    for (int c = 1; c <= 4; ++c) {
        const auto* chapter = shipped->GetChapter(c);
        ASSERT_NE(chapter, nullptr);
        EXPECT_EQ(chapter->notAvailable, c == 4);
        EXPECT_NE(chapter->chapterCover, nullptr);
        EXPECT_FALSE(chapter->chapterCoverTitle.empty());
        ASSERT_EQ(chapter->levels.size(), 20u);
        for (int l = 1; l <= 20; ++l) {
            EXPECT_EQ(chapter->levels[size_t(l - 1)].levelNum, l);
            const std::string scene = shipped->GetLevelSceneName(Level(c, l));
            // The lookup gives the first match, so a scene name used twice would return the
            // earlier level and fail here for the later one.
            EXPECT_EQ(shipped->GetLevelBySceneName(scene), Level(c, l)) << scene << " is unique";
        }
    }
    EXPECT_EQ(shipped->GetLevelSceneName(Level(1, 3)), "Level_1_3");
}
