/*
 * Turns progress records into JSON text and back, and applies the rules of progress on top of that
 * text, which lives under one preference key. A change reads the whole list, replaces or appends
 * one record and writes the whole list again, so there is no copy in memory to keep in step.
 * Parsing collects problems instead of stopping at the first, and an entry with problems is set
 * aside during the read that precedes each rewrite. Chapter states are not part of these records:
 * they are read and set through the chapters description that the game manager holds.
 */
#include "game/level/LevelDataStorage.h"

#include <algorithm>
#include <limits>

#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "game/core/IGameManager.h"
#include "game/core/StoredEntry.h"
#include "game/level/ChaptersSettings.h"

using Json = nlohmann::ordered_json;

namespace {

Json LevelToJson(const ILevelDataStorage::Level& l) {
    Json j = Json::object();
    j["chapterNum"] = l.chapterNum;
    j["levelNum"] = l.levelNum;
    return j;
}

// A stored value as it stands in an error line, cut short: the entry is outside input of any size.
std::string Quote(const Json& v) {
    std::string text = engine::json::dumpCompact(v);
    // A text of 61 bytes becomes its first 57 and three dots, 60 in all; one of exactly 60 stays
    // whole.
    if (text.size() > 60) text = text.substr(0, 57) + "...";
    return text;
}

// Reads the stored form member by member, as the record serialiser does: members that are absent
// keep their defaults. Anything of the wrong shape is named in `problems` and skipped (a member
// keeps its default, an element that is not an object is left out).
class Reader {
public:
    std::vector<std::string> problems;

    // Leaves `out` untouched unless the value is a whole number that fits an int. With a 32-bit
    // int, 3000000000 is reported and the default stays; 1.0 is reported too, because JSON numbers
    // with a fraction part are stored as floating point.
    void Int(const Json& o, const char* key, int& out, const std::string& where) {
        auto it = o.find(key);
        if (it == o.end()) return;
        if (it->is_number_integer() || it->is_number_unsigned()) {
            // The unsigned case is told apart because a value above the signed 64-bit range would
            // change if it were read as signed.
            bool fits = it->is_number_unsigned() ? std::in_range<int>(it->get<std::uint64_t>())
                                                 : std::in_range<int>(it->get<std::int64_t>());
            if (fits) {
                out = it->is_number_unsigned() ? int(it->get<std::uint64_t>()) : int(it->get<std::int64_t>());
                return;
            }
        }
        problems.push_back(where + "\"" + key + "\" is not an integer: " + Quote(*it));
    }
    void Bool(const Json& o, const char* key, bool& out, const std::string& where) {
        auto it = o.find(key);
        if (it == o.end()) return;
        if (it->is_boolean()) {
            out = it->get<bool>();
            return;
        }
        problems.push_back(where + "\"" + key + "\" is not a boolean: " + Quote(*it));
    }
    // Adds to `where` as it descends, so a bad number reads like: record 2: level: "levelNum" is
    // not an integer. One bad member does not stop the others from being read.
    void Record(const Json& e, ILevelDataStorage::LevelSaveData& r, const std::string& where) {
        if (auto it = e.find("level"); it != e.end()) {
            if (it->is_object()) {
                Int(*it, "chapterNum", r.level.chapterNum, where + "level: ");
                Int(*it, "levelNum", r.level.levelNum, where + "level: ");
            } else {
                problems.push_back(where + "\"level\" is not an object");
            }
        }
        Int(e, "foundStars", r.foundStars, where);
        Bool(e, "completed", r.completed, where);
        Bool(e, "available", r.available, where);
    }
};

}  // namespace

std::string ILevelDataStorage::Level::ToJSON() const { return engine::json::dumpCompact(LevelToJson(*this)); }

// Answers whatever could be read, even when `readable` comes back false, so a caller must not take
// false to mean an empty list. Blank text is the normal state before the first save and counts as
// readable.
ILevelDataStorage::LevelSaveDataList ILevelDataStorage::LevelSaveDataList::FromJSON(std::string_view text, std::string_view what,
                                                                                    bool* readable) {
    LevelSaveDataList list;
    if (readable) *readable = true;
    if (IsBlankText(text)) return list;
    Json j;
    std::string error;
    Reader reader;
    if (!engine::json::tryParse(text, j, &error)) {
        reader.problems.push_back("unreadable JSON (" + error + ")");
    } else if (!j.is_object()) {
        // An object without "saveData" passes all these branches and gives an empty list with no
        // problem noted.
        reader.problems.push_back(std::string("expected a JSON object, found ") + j.type_name());
    } else if (auto it = j.find("saveData"); it != j.end()) {
        if (!it->is_array()) {
            reader.problems.push_back(std::string("\"saveData\" is not an array but ") + it->type_name());
        } else {
            for (size_t i = 0; i < it->size(); ++i) {
                const Json& e = (*it)[i];
                const std::string where = "record " + std::to_string(i) + ": ";
                if (!e.is_object()) {
                    reader.problems.push_back(where + "not an object");
                    continue;
                }
                // A fresh record for each element keeps values of the previous one from leaking
                // into members that are absent here. It is added even when some of its members
                // were reported.
                LevelSaveData record;
                reader.Record(e, record, where);
                list.saveData.push_back(record);
            }
        }
    }
    if (!reader.problems.empty()) {
        std::string all;
        // All problems go into one log line, joined with semicolons, so a badly damaged entry
        // gives one error rather than one for each member.
        for (const std::string& p : reader.problems) all += (all.empty() ? "" : "; ") + p;
        engine::Log::Error("{0}: {1}", what, all);
        if (readable) *readable = false;
    }
    return list;
}

// The key names here must match those the Reader looks up: absent members are not reported, so a
// renamed key would quietly load as defaults.
std::string ILevelDataStorage::LevelSaveDataList::ToJSON() const {
    Json records = Json::array();
    for (const LevelSaveData& r : saveData) {
        Json e = Json::object();
        e["level"] = LevelToJson(r.level);
        e["foundStars"] = r.foundStars;
        e["completed"] = r.completed;
        e["available"] = r.available;
        records.push_back(std::move(e));
    }
    Json j = Json::object();
    j["saveData"] = std::move(records);
    return engine::json::dumpCompact(j);
}

// The first matching record wins. A level that was never saved gets a new record with 0 stars,
// which is not added to the list.
ILevelDataStorage::LevelSaveData ILevelDataStorage::LevelSaveDataList::GetLevelSavedData(const Level& level) const {
    for (const LevelSaveData& r : saveData)
        if (r.level.Compare(level)) return r;
    return LevelSaveData(level, 0);
}

std::vector<ILevelDataStorage::LevelSaveData> ILevelDataStorage::LevelSaveDataList::GetAllLevelsByChapter(int chapter) const {
    std::vector<LevelSaveData> out;
    for (const LevelSaveData& r : saveData)
        if (r.level.chapterNum == chapter) out.push_back(r);
    // The stable sort keeps records with the same level number in their stored order.
    std::stable_sort(out.begin(), out.end(), [](const LevelSaveData& a, const LevelSaveData& b) { return a.level.levelNum < b.level.levelNum; });
    return out;
}

int ILevelDataStorage::LevelSaveDataList::GetAllFoundStarsInChapter(int chapter) const {
    // Two records of 2000000000 stars add up to 4000000000 here, and the clamp then answers
    // 2147483647 for a 32-bit int. Duplicate records of a level are each counted.
    long long sum = 0;
    for (const LevelSaveData& r : GetAllLevelsByChapter(chapter)) sum += r.foundStars;
    // Stored counts are outside input: a sum beyond int is nonsense, not a reason to overflow.
    return int(std::clamp<long long>(sum, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// Null when there is no game manager yet or it has no description; both callers check for it and
// log an error.
IChaptersSettings* LevelDataStorage::Chapters() {
    IGameManager* holder = IGameManager::Existing();
    return holder ? holder->ChaptersSettings() : nullptr;
}

ILevelDataStorage::LevelSaveDataList LevelDataStorage::GetLevelsSavedData() {
    const std::string text = ReadStoredText(LEVEL_SAVE_DATA_LIST);
    bool readable = true;
    LevelSaveDataList list = LevelSaveDataList::FromJSON(text, LEVEL_SAVE_DATA_LIST, &readable);
    // Runs on a partly readable entry as well, since a later save writes back only the records
    // that were understood.
    if (!readable) KeepUnreadableEntry(LEVEL_SAVE_DATA_LIST, "see the error above");
    return list;
}

// The stored record is replaced whole, not merged, so a caller must first carry over whatever has
// to survive, as SetLevelComplete does with the stars.
void LevelDataStorage::SaveLevelData(const LevelSaveData& data) {
    // This read also sets aside an entry with problems, so it has to come before the SetString
    // below overwrites the text.
    std::vector<LevelSaveData> records = GetLevelsSavedData().ToList();
    auto same = std::find_if(records.begin(), records.end(), [&](const LevelSaveData& r) {
        return r.level.chapterNum == data.level.chapterNum && r.level.levelNum == data.level.levelNum;
    });
    if (same == records.end()) records.push_back(data);
    else *same = data;
    const std::string json = LevelSaveDataList(std::move(records)).ToJSON();
    engine::Log::Info(json);
    engine::Prefs::SetString(LEVEL_SAVE_DATA_LIST, json);
}

// Answers the next level of the same chapter and makes sure it is open, or nothing at the
// chapter's end. With 10 levels, level 9 gives level 10 and level 10 gives nothing; moving on to
// the next chapter is left to SetChapterPassedAndUnlockNextIfExits.
std::optional<ILevelDataStorage::Level> LevelDataStorage::UnlockAndGetNextLevelOrNull(const Level& currentLevel) {
    IChaptersSettings* chapters = Chapters();
    if (!chapters) engine::Log::Error("LevelDataStorage: no chapters description; level {0}-{1} counts as its chapter's last",
                                      currentLevel.chapterNum, currentLevel.levelNum);
    const int chapterLevelsCount = chapters ? chapters->GetLevelsCountByChapter(currentLevel.chapterNum) : 0;
    engine::Log::Info("chapterLevelsCount:{0}", chapterLevelsCount);
    if (currentLevel.levelNum >= chapterLevelsCount) return std::nullopt;

    const Level next(currentLevel.chapterNum, currentLevel.levelNum + 1);
    for (const LevelSaveData& r : GetLevelsSavedData().saveData)
        if (r.level.Compare(next)) {
            // A level already open or completed is answered without a write, because the new
            // record made below has 0 stars and would wipe its result.
            if (r.available || r.completed) return r.level;
            break;
        }
    LevelSaveData opened(next, 0);
    opened.available = true;
    SaveLevelData(opened);
    return next;
}

void LevelDataStorage::SetLevelComplete(const Level& level, int foundStars) {
    // A replay with fewer stars, or a skip (0 stars), must not take away stars already earned:
    // the gallery's exhibits open by the star total.
    const LevelSaveData stored = GetLevelsSavedData().GetLevelSavedData(level);
    // With 2 stars stored and 1 found, 2 is saved. A level without a record compares against 0.
    LevelSaveData done(level, std::max(foundStars, stored.foundStars));
    // Both flags are set because this record replaces the stored one entirely, including its
    // `available`.
    done.completed = true;
    done.available = true;
    SaveLevelData(done);
}

// Removes only the records; chapter states and a copy of an unreadable entry are not touched here.
void LevelDataStorage::ClearLevelData() { engine::Prefs::DeleteKey(LEVEL_SAVE_DATA_LIST); }

void LevelDataStorage::SetChapterPassedAndUnlockNextIfExits(int currentChapter) {
    IChaptersSettings* chapters = Chapters();
    if (!chapters) {
        engine::Log::Error("LevelDataStorage: no chapters description; chapter {0} cannot be marked passed", currentChapter);
        return;
    }
    chapters->SetChapterState(currentChapter, IChaptersSettings::ChapterState::passed);
    const int next = currentChapter + 1;
    // No description for the next number means the passed chapter was the last one, which is not
    // an error.
    const IChaptersSettings::Chapter* nextChapter = chapters->GetChapter(next);
    if (!nextChapter) return;
    if (nextChapter->notAvailable) {
        engine::Log::Info("Глава {0} недоступна для игрока, находится в разработке.", next);
        return;
    }
    // Only a locked successor moves on, so finishing a chapter again cannot push a later one back
    // from a further state.
    if (chapters->GetChapterState(next) == IChaptersSettings::ChapterState::locked)
        chapters->SetChapterState(next, IChaptersSettings::ChapterState::readyForUnlock);
}
