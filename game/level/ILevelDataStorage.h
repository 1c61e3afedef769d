#pragma once
// The player's progress through the levels: one record per level reached, kept as one JSON text
// in the preference entry "LevelSaveDataList". The records are nested here so that they read as
// LevelDataStorage::Level, LevelDataStorage::LevelSaveData and LevelDataStorage::LevelSaveDataList.
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json_fwd.hpp>

class ILevelDataStorage {
public:
    /// A level by its chapter and its number within the chapter, both counted from 1.
    struct Level {
        int chapterNum = 0;
        int levelNum = 0;

        Level() = default;
        Level(int chapter, int level) : chapterNum(chapter), levelNum(level) {}

        /// True when both numbers are equal.
        bool Compare(const Level& other) const { return chapterNum == other.chapterNum && levelNum == other.levelNum; }
        /// {"chapterNum":1,"levelNum":2}
        std::string ToJSON() const;
        /// (chapterNum, levelNum), as the analytics events take it.
        std::pair<int, int> GetKeyValuePair() const { return {chapterNum, levelNum}; }

        bool operator==(const Level&) const = default;
    };

    /// What the player has done in one level.
    struct LevelSaveData {
        Level level;
        /// Stars of the level's record, 0..3.
        int foundStars = 0;
        /// The level has been finished.
        bool completed = false;
        /// The level has been reached (opened).
        bool available = false;

        LevelSaveData() = default;
        /// Both flags start false.
        LevelSaveData(Level level, int foundStars) : level(level), foundStars(foundStars) {}

        bool operator==(const LevelSaveData&) const = default;
    };

    /// The stored records, in the order in which each level was first written.
    struct LevelSaveDataList {
        std::vector<LevelSaveData> saveData;

        LevelSaveDataList() = default;
        /// Takes the records as they are.
        explicit LevelSaveDataList(std::vector<LevelSaveData> records) : saveData(std::move(records)) {}
        /// Reads the stored form; blank text gives no records. Text that cannot be read is logged at
        /// error level (naming `what`) and gives what could be read of it; `*readable` tells whether
        /// all of it could.
        static LevelSaveDataList FromJSON(std::string_view text, std::string_view what = "LevelSaveDataList",
                                          bool* readable = nullptr);

        /// The stored form: {"saveData":[{"level":{..},"foundStars":3,"completed":true,"available":true},..]}
        std::string ToJSON() const;
        /// A copy of the records, in order.
        std::vector<LevelSaveData> ToList() const { return saveData; }
        /// The first record of `level`; for a level without one, a fresh record (0 stars, not
        /// completed, not available) that is not added.
        LevelSaveData GetLevelSavedData(const Level& level) const;
        /// The records of `chapter` ordered by level number (equal numbers keep their order).
        std::vector<LevelSaveData> GetAllLevelsByChapter(int chapter) const;
        /// The stars of the records of `chapter`, summed.
        int GetAllFoundStarsInChapter(int chapter) const;
    };

    virtual ~ILevelDataStorage() = default;

    /// The stored records, read afresh on every call.
    virtual LevelSaveDataList GetLevelsSavedData() = 0;
    /// Stores one record in place of the level's stored one, or after the others when it has none.
    virtual void SaveLevelData(const LevelSaveData& data) = 0;
    /// Opens the next level of the same chapter (available, 0 stars) unless it is already open or
    /// finished, and returns it; nothing after the chapter's last level.
    virtual std::optional<Level> UnlockAndGetNextLevelOrNull(const Level& currentLevel) = 0;
    /// Stores the level as completed and available, with the better of `foundStars` and its stored stars.
    virtual void SetLevelComplete(const Level& level, int foundStars) = 0;
    /// Deletes every record.
    virtual void ClearLevelData() = 0;
    /// Marks the chapter passed and makes the next playable chapter ready for unlock.
    virtual void SetChapterPassedAndUnlockNextIfExits(int currentChapter) = 0;
};
