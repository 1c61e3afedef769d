#pragma once
// The chapters description, carried by the root of the template "Prefabs/Chapters/ChaptersSettings".
// The chapter states and the last loaded chapter live in the preferences, not in the template.
#include <vector>

#include "engine/core/Component.h"
#include "game/level/IChaptersSettings.h"

class ChaptersSettings : public engine::Behaviour, public IChaptersSettings {
    ENGINE_COMPONENT(ChaptersSettings)
public:
    /// The template's path under the resources.
    static constexpr const char* RESOURCE_PATH = "Prefabs/Chapters/ChaptersSettings";

    /// As designed: chapters numbered 1, 2, ... with the playable ones first, 20 levels each.
    std::vector<Chapter> chapters;

    std::string GetLevelSceneName(const ILevelDataStorage::Level& level) override;
    bool GetForcedAvailable(const ILevelDataStorage::Level& level) override;
    std::optional<ILevelDataStorage::Level> GetLevelBySceneName(const std::string& sceneName) override;
    int GetAllStars() override;
    int GetChaptersCount(bool onlyAvailableChapters) override;
    int GetLevelsCountByChapter(int chapterNum) override;
    void SetChapterState(int chapterNum, ChapterState state) override;
    /// A stored number outside the enumeration, or an entry of the wrong kind, is logged at error
    /// level and reads as `locked`.
    ChapterState GetChapterState(int chapterNum) override;
    const Chapter* GetChapter(int chapterNum) override;
    /// A stored chapter outside the described chapters is logged at error level and reads as 1.
    int LastLoadedChapter() override;
    void LastLoadedChapter(int chapterNum) override;
    const Level* GetLevel(const ILevelDataStorage::Level& level) override;

    /// The chapters list itself.
    std::vector<Chapter>& GetChapters() { return chapters; }

    /// "Chapter{0}State" for the chapter number.
    static std::string ChapterStateKey(int chapterNum);
    static constexpr const char* LAST_LOADED_CHAPTER = "LastLoadedChapter";
};
