#pragma once
// The chapters description: the chapters, their levels and each level's scene, as designed; and
// the stored state of each chapter and the chapter the player last opened.
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/EnumNames.h"
#include "engine/core/Schema.h"
#include "game/level/ILevelDataStorage.h"
#include "game/services/ads/BannerPosition.h"

namespace engine {
class Sprite;
}

class IChaptersSettings {
public:
    /// Stored as its number under "Chapter{0}State"; enumName answers "" for a number outside
    /// the enumeration.
    ENGINE_MEMBER_ENUM(ChapterState, "", locked = 0, readyForUnlock = 1, unlocked = 2, passed = 3)

    /// The design record of one level.
    struct Level {
        int levelNum = 0;
        std::string levelSceneName;
        /// The level grid always shows this level as open.
        bool forcedAvailable = false;
        /// Where the banner stands while this level runs.
        BannerPosition bannerPosition = BannerPosition::bottom;

        static void describeRecord(engine::RecordSchema<Level>& s);
    };

    /// The design record of one chapter.
    struct Chapter {
        /// The designer's name of the chapter.
        std::string chapterName;
        /// The picture on the chapter's book.
        std::shared_ptr<engine::Sprite> chapterCover;
        /// Localisation term of the book's title.
        std::string chapterCoverTitle;
        int chapterNum = 0;
        std::vector<Level> levels;
        /// Listed, but not playable yet.
        bool notAvailable = false;

        static void describeRecord(engine::RecordSchema<Chapter>& s);
    };

    virtual ~IChaptersSettings() = default;

    /// The level's scene; "" when the level is not listed.
    virtual std::string GetLevelSceneName(const ILevelDataStorage::Level& level) = 0;
    /// The level's `forcedAvailable`; false when it is not listed.
    virtual bool GetForcedAvailable(const ILevelDataStorage::Level& level) = 0;
    /// The first level (chapters in list order, then levels in list order) whose scene is exactly
    /// `sceneName`; nothing when none is.
    virtual std::optional<ILevelDataStorage::Level> GetLevelBySceneName(const std::string& sceneName) = 0;
    /// 60 stars for each chapter that is not flagged not available.
    virtual int GetAllStars() = 0;
    /// Every chapter, or only those not flagged not available.
    virtual int GetChaptersCount(bool onlyAvailableChapters) = 0;
    /// The number of levels listed in the chapter; 0 when it is not listed.
    virtual int GetLevelsCountByChapter(int chapterNum) = 0;
    /// Stores the state; `readyForUnlock` also makes the chapter the last loaded one.
    virtual void SetChapterState(int chapterNum, ChapterState state) = 0;
    /// The stored state (`locked` when none is); chapter 1 reads `unlocked` for a stored `locked`.
    virtual ChapterState GetChapterState(int chapterNum) = 0;
    /// The first chapter with that number, or null; valid until the description changes.
    virtual const Chapter* GetChapter(int chapterNum) = 0;
    /// The chapter the player last opened, from 1 (chapter 1 when none is stored).
    virtual int LastLoadedChapter() = 0;
    /// Stores the chapter, from 1 (kept as the number minus 1).
    virtual void LastLoadedChapter(int chapterNum) = 0;
    /// The design record of the level, or null when its chapter or the level is not listed; valid
    /// until the description changes.
    virtual const Level* GetLevel(const ILevelDataStorage::Level& level) = 0;
};
