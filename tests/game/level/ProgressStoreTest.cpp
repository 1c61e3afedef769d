/*
 * Drives the level progress storage through its public calls and checks both the records it
 * returns and the exact text it leaves in the preferences under "LevelSaveDataList". The fixture's
 * in-memory store starts empty for each test, so expectations on stored text and log lines depend
 * on nothing but the calls made in the test body. Most checks follow one path: a completion or
 * unlock changes a record, the list is written back as JSON, and a later read parses it again. The
 * remaining tests feed damaged or partial text, or remove the chapters description, to pin what
 * happens on bad input.
 */
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "ProgressFixtures.h"
#include "engine/core/Log.h"

using engine::Prefs;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using namespace progresstest;

namespace {

class ProgressStoreTest : public ProgressTest {};

// Sets both flags after construction, so a test can build combinations such as completed but not
// available. The same helper serves as input to SaveLevelData and as the expected value in
// comparisons.
LevelSaveData Record(int c, int l, int stars, bool completed, bool available) {
    LevelSaveData r(Level(c, l), stars);
    r.completed = completed;
    r.available = available;
    return r;
}

}  // namespace

TEST_F(ProgressStoreTest, LevelIdentifierJsonIsExact) {
    EXPECT_EQ(Level(1, 2).ToJSON(), R"({"chapterNum":1,"levelNum":2})");
    EXPECT_TRUE(Level(2, 3).Compare(Level(2, 3)));
    EXPECT_FALSE(Level(2, 3).Compare(Level(3, 2)));
    EXPECT_EQ(Level(2, 3).GetKeyValuePair(), std::make_pair(2, 3));
}

TEST_F(ProgressStoreTest, CompletingAndOpeningWriteTheExactStoredForm) {
    engine::LogCapture log;
    storage->SetLevelComplete(Level(1, 3), 2);
    const std::string one = R"({"saveData":[{"level":{"chapterNum":1,"levelNum":3},"foundStars":2,"completed":true,"available":true}]})";
    EXPECT_EQ(Stored(), one);

    auto next = storage->UnlockAndGetNextLevelOrNull(Level(1, 3));
    ASSERT_TRUE(next);
    EXPECT_EQ(*next, Level(1, 4));
    const std::string two = R"({"saveData":[{"level":{"chapterNum":1,"levelNum":3},"foundStars":2,"completed":true,"available":true},)"
                            R"({"level":{"chapterNum":1,"levelNum":4},"foundStars":0,"completed":false,"available":true}]})";
    EXPECT_EQ(Stored(), two);
    // Each write logs the text it stores, so the order here is also the order of work: the
    // completion write, the level count looked up for chapter 1 (20, the default of MakeChapter),
    // then the unlock write. An extra write or log line in storage breaks this check.
    EXPECT_THAT(log.texts(), ElementsAre(one, "chapterLevelsCount:20", two));
}

TEST_F(ProgressStoreTest, AReplacedRecordKeepsItsPlaceAndANewOneIsAppended) {
    storage->SaveLevelData(Record(1, 1, 3, true, true));
    storage->SaveLevelData(Record(1, 2, 0, false, true));
    storage->SaveLevelData(Record(2, 1, 1, true, true));
    // The second save for 1-2 lands on the record in the middle: it changes from 0 stars and not
    // completed to 2 stars and completed, while 2-1 stays behind it. Matching goes by level, not
    // by the whole record.
    storage->SaveLevelData(Record(1, 2, 2, true, true));

    EXPECT_THAT(storage->GetLevelsSavedData().ToList(),
                ElementsAre(Record(1, 1, 3, true, true), Record(1, 2, 2, true, true), Record(2, 1, 1, true, true)));
}

TEST_F(ProgressStoreTest, ARecordKeepsItsBestStarsWhateverCompletesItAgain) {
    storage->UnlockAndGetNextLevelOrNull(Level(1, 1));  // 1-2 opened first, so it stands first
    storage->SetLevelComplete(Level(1, 2), 3);
    storage->SetLevelComplete(Level(1, 2), 1);  // a worse replay
    storage->SetLevelComplete(Level(1, 2), 0);  // a skip
    // The unlock created 1-2 with 0 stars, the completion raised it to 3, and the later values 1
    // and 0 did not lower it. A single record remains after four calls, and it is completed.
    EXPECT_THAT(storage->GetLevelsSavedData().ToList(), ElementsAre(Record(1, 2, 3, true, true)));

    storage->SetLevelComplete(Level(1, 5), 1);
    storage->SetLevelComplete(Level(1, 5), 2);
    EXPECT_EQ(storage->GetLevelsSavedData().GetLevelSavedData(Level(1, 5)).foundStars, 2) << "a better run raises it";
}

TEST_F(ProgressStoreTest, OpeningTheNextLevelWritesOnlyWhenItIsNeitherOpenNorDone) {
    struct Case {
        const char* what;
        Level current;
        std::vector<LevelSaveData> stored;
        std::optional<Level> expected;
        bool written;
    };
    // The rows split into three outcomes: no successor at all (level 20 of 20, or chapter 9 that
    // is not listed), a successor returned without a write because one of its flags is already
    // set, and a successor returned after a write.
    const std::vector<Case> cases = {
        {"last level of a 20-level chapter", Level(1, 20), {}, std::nullopt, false},
        {"a chapter the description does not list", Level(9, 1), {}, std::nullopt, false},
        {"successor already completed", Level(1, 4), {Record(1, 5, 2, true, false)}, Level(1, 5), false},
        {"successor already open", Level(1, 4), {Record(1, 5, 0, false, true)}, Level(1, 5), false},
        {"successor stored but neither", Level(1, 4), {Record(1, 5, 1, false, false)}, Level(1, 5), true},
        {"no successor stored", Level(2, 7), {}, Level(2, 8), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        storage->ClearLevelData();
        for (const auto& r : c.stored) storage->SaveLevelData(r);
        // Taken after the row's records are saved, so the comparison below sees the effect of the
        // unlock call alone.
        const std::string before = Stored();
        EXPECT_EQ(storage->UnlockAndGetNextLevelOrNull(c.current), c.expected);
        if (!c.written) {
            EXPECT_EQ(Stored(), before);
            continue;
        }
        EXPECT_EQ(storage->GetLevelsSavedData().GetLevelSavedData(*c.expected), Record(c.expected->chapterNum, c.expected->levelNum, 0, false, true))
            << "opened with 0 stars, replacing what was stored";
        // With nothing stored the new record is appended, giving max(0, 1) = 1; with one stored
        // record it is replaced in place, giving max(1, 1) = 1. A duplicate of the successor would
        // make it 2.
        EXPECT_EQ(storage->GetLevelsSavedData().saveData.size(), std::max<size_t>(c.stored.size(), 1));
    }
}

TEST_F(ProgressStoreTest, QueriesOnTheListAnswerWithoutChangingIt) {
    storage->SaveLevelData(Record(2, 3, 1, true, true));
    storage->SaveLevelData(Record(1, 9, 2, true, true));
    storage->SaveLevelData(Record(2, 1, 3, true, true));
    storage->SaveLevelData(Record(2, 2, 0, false, true));
    const std::string before = Stored();

    auto list = storage->GetLevelsSavedData();
    EXPECT_EQ(list.GetLevelSavedData(Level(3, 1)), Record(3, 1, 0, false, false)) << "a fresh record for a level without one";
    // Chapter 2 was saved in the order 3, 1, 2 with a chapter 1 record in between; the query
    // filters by chapter and sorts by level number. The stars below add up as 3 + 0 + 1 = 4, and a
    // chapter without records gives 0.
    EXPECT_THAT(list.GetAllLevelsByChapter(2), ElementsAre(Record(2, 1, 3, true, true), Record(2, 2, 0, false, true), Record(2, 3, 1, true, true)));
    EXPECT_EQ(list.GetAllFoundStarsInChapter(2), 4);
    EXPECT_EQ(list.GetAllFoundStarsInChapter(4), 0);
    EXPECT_EQ(list.ToList().size(), 4u);
    EXPECT_EQ(Stored(), before);
}

TEST_F(ProgressStoreTest, SortingByLevelKeepsTheStoredOrderOfEqualNumbers) {
    // Two records of one level only come from outside edits; the stored order decides between them.
    LevelDataStorage::LevelSaveDataList list({Record(1, 2, 1, true, true), Record(1, 1, 0, false, true), Record(1, 2, 3, false, true)});
    EXPECT_THAT(list.GetAllLevelsByChapter(1), ElementsAre(Record(1, 1, 0, false, true), Record(1, 2, 1, true, true), Record(1, 2, 3, false, true)));
    EXPECT_EQ(list.GetLevelSavedData(Level(1, 2)).foundStars, 1) << "the first one answers";
}

TEST_F(ProgressStoreTest, ClearingDeletesTheEntry) {
    storage->SetLevelComplete(Level(1, 1), 3);
    storage->ClearLevelData();
    // The key itself has to go, not just its contents: an entry holding an empty list would still
    // count as present. Reading afterwards gives an empty list.
    EXPECT_FALSE(Prefs::HasKey("LevelSaveDataList"));
    EXPECT_THAT(storage->GetLevelsSavedData().saveData, IsEmpty());
}

TEST_F(ProgressStoreTest, ReadingTheStoredFormTakesMissingMembersAsDefaults) {
    Prefs::SetString("LevelSaveDataList", R"({"saveData":[{"level":{"chapterNum":2,"levelNum":5},"completed":true}],"other":1})");
    engine::LogCapture log;
    // The absent foundStars becomes 0 and the absent available becomes false, while the unknown
    // member "other" is ignored. None of this counts as an error, unlike a member of the wrong
    // type.
    EXPECT_THAT(storage->GetLevelsSavedData().ToList(), ElementsAre(Record(2, 5, 0, true, false)));
    EXPECT_EQ(log.errorCount(), 0);
    for (const char* empty : {"", "  ", "{}"}) {
        Prefs::SetString("LevelSaveDataList", empty);
        EXPECT_THAT(storage->GetLevelsSavedData().saveData, IsEmpty()) << empty;
    }
}

TEST_F(ProgressStoreTest, AnUnreadableEntryIsLoggedAndKeptBeforeAWriteReplacesIt) {
    struct Case {
        const char* text;
        std::vector<LevelSaveData> readable;
    };
    // Nested far deeper than anything that walks a value (the error line included) could follow.
    std::string deeplyNested = R"({"saveData":[{"foundStars":)";
    // The brackets balance, so the text is well-formed JSON and its depth is the sole problem. The
    // test needs the reader to turn it down without exhausting the stack.
    deeplyNested += std::string(200000, '[') + std::string(200000, ']') + "}]}";
    const std::vector<Case> cases = {
        {R"({"saveData":[{"level":{"chapterNum":1,"levelNum":1},"foundStars":3)", {}},
        {R"([1,2])", {}},
        {R"({"saveData":"none"})", {}},
        {R"({"saveData":[7,{"level":{"chapterNum":1,"levelNum":2},"foundStars":"three","completed":true,"available":true}]})",
         {Record(1, 2, 0, true, true)}},
        {R"({"saveData":[{"level":{"chapterNum":1,"levelNum":99999999999},"foundStars":1}]})", {Record(1, 0, 1, false, false)}},
        {deeplyNested.c_str(), {}},
    };
    // How much is salvaged depends on the damage. Text that does not parse, or whose outer shape
    // is wrong, gives no records; inside a proper list the 7 is dropped, "three" reads as 0 stars,
    // and 99999999999, too large for a 32-bit int, reads as level 0. Salvaged or not, an error is
    // logged and the whole original text is copied aside.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.text).substr(0, 100));
        // Removes the copy left by the previous row; otherwise the ".unreadable" check could pass
        // on old text.
        Prefs::DeleteAll();
        Prefs::SetString("LevelSaveDataList", c.text);
        engine::LogCapture log;
        EXPECT_EQ(storage->GetLevelsSavedData().ToList(), c.readable);
        EXPECT_TRUE(log.containsError("LevelSaveDataList"));
        EXPECT_EQ(Prefs::GetString("LevelSaveDataList.unreadable"), c.text);

        storage->SetLevelComplete(Level(3, 3), 1);
        EXPECT_EQ(Prefs::GetString("LevelSaveDataList.unreadable"), c.text) << "the copy survives the write";
        EXPECT_EQ(storage->GetLevelsSavedData().GetLevelSavedData(Level(3, 3)), Record(3, 3, 1, true, true));
    }
    Prefs::DeleteAll();
    // An entry of another preference type is treated like damaged text: the list is empty, an
    // error is logged, and the copy keeps the integer type so that GetInt reads 5 back.
    Prefs::SetInt("LevelSaveDataList", 5);
    engine::LogCapture log;
    EXPECT_THAT(storage->GetLevelsSavedData().saveData, IsEmpty());
    EXPECT_TRUE(log.containsError("LevelSaveDataList"));
    EXPECT_EQ(Prefs::GetInt("LevelSaveDataList.unreadable"), 5);
}

TEST_F(ProgressStoreTest, WithoutAChaptersDescriptionNoLevelOpens) {
    holder->SetChaptersSettings(nullptr);
    engine::LogCapture log;
    EXPECT_EQ(storage->UnlockAndGetNextLevelOrNull(Level(1, 1)), std::nullopt);
    storage->SetChapterPassedAndUnlockNextIfExits(1);
    // One error from each of the two calls. Both must stop before they touch the preferences,
    // which the two key checks below confirm.
    EXPECT_EQ(log.errorCount(), 2);
    EXPECT_FALSE(Prefs::HasKey("LevelSaveDataList"));
    EXPECT_FALSE(Prefs::HasKey("Chapter1State"));
}
