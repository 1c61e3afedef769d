/*
 * Answers questions about chapters and levels from the designed list and keeps the player's
 * progress in the preferences. Lookups go through GetChapter and GetLevel, which search by number
 * and return null when nothing matches; the callers turn that into an empty name, false or 0.
 * Stored values are checked when read, so bad data is logged and replaced by a default, while the
 * entry itself stays unchanged.
 */
#include "game/level/ChaptersSettings.h"

#include <limits>

#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "engine/render/Sprite.h"

namespace {

// The stored integer under `key`, or nothing when there is none; an entry holding text is logged.
std::optional<int> StoredInt(const std::string& key) {
    // Reads the raw entry rather than an integer, so that a missing entry and one of the wrong
    // kind can be told apart; just the latter is logged.
    std::optional<engine::PrefsValue> value = engine::Prefs::Store().read(key);
    if (!value) return std::nullopt;
    if (const int* number = std::get_if<int>(&*value)) return *number;
    engine::Log::Error("Stored entry \"{0}\" holds a text where an integer belongs; it reads as absent", key);
    return std::nullopt;
}

}  // namespace

void IChaptersSettings::Level::describeRecord(engine::RecordSchema<Level>& s) {
    s.field("levelNum", &Level::levelNum)
        .field("levelSceneName", &Level::levelSceneName)
        .field("forcedAvailable", &Level::forcedAvailable)
        .field("bannerPosition", &Level::bannerPosition);
}

void IChaptersSettings::Chapter::describeRecord(engine::RecordSchema<Chapter>& s) {
    s.field("chapterName", &Chapter::chapterName)
        .field("chapterCover", &Chapter::chapterCover)
        .field("chapterCoverTitle", &Chapter::chapterCoverTitle)
        .field("chapterNum", &Chapter::chapterNum)
        .field("levels", &Chapter::levels)
        .field("notAvailable", &Chapter::notAvailable);
}

std::string ChaptersSettings::ChapterStateKey(int chapterNum) { return "Chapter" + std::to_string(chapterNum) + "State"; }

std::string ChaptersSettings::GetLevelSceneName(const ILevelDataStorage::Level& level) {
    // The empty result matters to callers: ButtonNextLevel takes it to mean that the chapter has
    // no further level.
    const Level* record = GetLevel(level);
    return record ? record->levelSceneName : std::string();
}

bool ChaptersSettings::GetForcedAvailable(const ILevelDataStorage::Level& level) {
    const Level* record = GetLevel(level);
    return record && record->forcedAvailable;
}

std::optional<ILevelDataStorage::Level> ChaptersSettings::GetLevelBySceneName(const std::string& sceneName) {
    // The first match in list order wins, so a scene name used twice resolves to the earlier
    // level.
    for (const Chapter& chapter : chapters)
        for (const Level& level : chapter.levels)
            if (level.levelSceneName == sceneName) return ILevelDataStorage::Level(chapter.chapterNum, level.levelNum);
    return std::nullopt;
}

// A fixed 60 for each available chapter, whatever number of levels it lists: three available
// chapters give 180.
int ChaptersSettings::GetAllStars() { return 60 * GetChaptersCount(true); }

int ChaptersSettings::GetChaptersCount(bool onlyAvailableChapters) {
    int count = 0;
    for (const Chapter& chapter : chapters)
        if (!onlyAvailableChapters || !chapter.notAvailable) ++count;
    return count;
}

int ChaptersSettings::GetLevelsCountByChapter(int chapterNum) {
    const Chapter* chapter = GetChapter(chapterNum);
    return chapter ? int(chapter->levels.size()) : 0;
}

void ChaptersSettings::SetChapterState(int chapterNum, ChapterState state) {
    engine::Prefs::SetInt(ChapterStateKey(chapterNum), int(state));
    // Making a chapter ready for unlock also makes it the last loaded one, so the pager opens on
    // it next time. The other states leave that entry alone.
    if (state == ChapterState::readyForUnlock) LastLoadedChapter(chapterNum);
}

IChaptersSettings::ChapterState ChaptersSettings::GetChapterState(int chapterNum) {
    const std::string key = ChapterStateKey(chapterNum);
    int stored = StoredInt(key).value_or(0);
    // The range test relies on locked being the lowest and passed the highest value of the
    // enumeration. A state added outside these two would be read back as locked.
    if (stored < int(ChapterState::locked) || stored > int(ChapterState::passed)) {
        engine::Log::Error("Stored entry \"{0}\" holds {1}, which is no chapter state; it reads as locked", key, stored);
        stored = 0;
    }
    // The first chapter is open from the first run, before anything is stored for it.
    if (chapterNum == 1 && stored == int(ChapterState::locked)) return ChapterState::unlocked;
    return ChapterState(stored);
}

const IChaptersSettings::Chapter* ChaptersSettings::GetChapter(int chapterNum) {
    // Compares the chapter's own number, not its position in the list. The returned pointer leads
    // into the vector, so it goes stale when chapters is resized or replaced.
    for (const Chapter& chapter : chapters)
        if (chapter.chapterNum == chapterNum) return &chapter;
    return nullptr;
}

int ChaptersSettings::LastLoadedChapter() {
    const int stored = StoredInt(LAST_LOADED_CHAPTER).value_or(0);
    // Chapters marked as not available count too, so the last loaded chapter may be one of them.
    // With an empty list there is no upper limit to test against.
    const int count = GetChaptersCount(false);
    // The pager opens on this chapter: one it does not have is bad data, not a page to look for.
    if (stored < 0 || (count > 0 && stored >= count)) {
        engine::Log::Error("Stored entry \"{0}\" holds {1}, which names no chapter; it reads as chapter 1", LAST_LOADED_CHAPTER, stored);
        return 1;
    }
    // The entry is counted from 0 and chapters from 1. With three chapters, stored 0 to 2 read as
    // 1 to 3, while 3 is rejected; a missing entry counts as 0 and gives chapter 1.
    return stored + 1;
}

// Stores the number less one, to match the reader: chapter 3 is written as 2. The number is not
// checked here; 0 would be stored as -1 and read back as chapter 1 with an error.
void ChaptersSettings::LastLoadedChapter(int chapterNum) { engine::Prefs::SetInt(LAST_LOADED_CHAPTER, chapterNum - 1); }

const IChaptersSettings::Level* ChaptersSettings::GetLevel(const ILevelDataStorage::Level& level) {
    const Chapter* chapter = GetChapter(level.chapterNum);
    if (!chapter) return nullptr;
    for (const Level& record : chapter->levels)
        if (record.levelNum == level.levelNum) return &record;
    return nullptr;
}

void ChaptersSettings::describe(engine::Schema& s) { s.field("chapters", &ChaptersSettings::chapters); }
ENGINE_REGISTER(ChaptersSettings)
