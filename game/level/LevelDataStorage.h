#pragma once
// The progress store: keeps nothing in memory, so every service that asks reads the same records.
#include "game/level/ILevelDataStorage.h"

class IChaptersSettings;

class LevelDataStorage : public ILevelDataStorage {
public:
    /// The preference key of the records.
    static constexpr const char* LEVEL_SAVE_DATA_LIST = "LevelSaveDataList";

    /// Reads the stored text; an empty or absent entry gives no records. An entry that cannot be
    /// read is logged at error level and kept under "LevelSaveDataList.unreadable" before any
    /// later write replaces it; what could be read of it is answered.
    LevelSaveDataList GetLevelsSavedData() override;
    /// Writes the whole list (and logs its JSON).
    void SaveLevelData(const LevelSaveData& data) override;
    /// Uses the chapters description of the service holder for the chapter's level count; with no
    /// description every level counts as its chapter's last.
    std::optional<Level> UnlockAndGetNextLevelOrNull(const Level& currentLevel) override;
    /// Keeps the better of the stored stars and `foundStars`, so a replay with fewer stars or a
    /// skip (0 stars) never lowers a record.
    void SetLevelComplete(const Level& level, int foundStars) override;
    void ClearLevelData() override;
    /// A successor flagged not available, or beyond the playable chapters, keeps its state.
    void SetChapterPassedAndUnlockNextIfExits(int currentChapter) override;

private:
    static IChaptersSettings* Chapters();
};
