/*
 * Turns the hint settings into a record and back, and keeps the shown flag of the first hint in
 * the preferences. GetSettings starts from a record of defaults and lays the section's text over
 * it, and fromJson sends each number through ReadAtLeast, so one bad number costs only its own
 * field. ToJSON writes the same keys that fromJson reads, so a key renamed in one has to be
 * renamed in the other.
 */
#include "game/level/GameHintsSettings.h"

#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "game/core/IGameManager.h"
#include "game/core/SettingsController.h"

namespace {

// A value below `least` from the remote configuration would divide by zero or run a cool-down
// backwards: it keeps the default.
void ReadAtLeast(const nlohmann::ordered_json& j, const char* key, int least, int& out) {
    // `out` is written only after the check, so a key that cannot be read or a refused number
    // leaves the field as it was: with a default of 3 and a least of 1, a configured 0 is logged
    // and 3 stays.
    int v = out;
    if (!engine::json::get(j, key, v)) return;
    if (v < least) {
        engine::Log::Error("gameHintsSettings: \"{0}\" = {1} is below {2}; {3} is used", key, v, least, out);
        return;
    }
    out = v;
}

}  // namespace

void fromJson(const nlohmann::ordered_json& j, GameHintsSettings& r) {
    ReadAtLeast(j, "pellixFailCountValueForShowFirstSkipHint", 0, r.pellixFailCountValueForShowFirstSkipHint);
    ReadAtLeast(j, "timeAfterLevelStartBeforeShowFirstSkipHintInSeconds", 0, r.timeAfterLevelStartBeforeShowFirstSkipHintInSeconds);
    // An interval of 0 is refused here, while 0 is legal for the other fields.
    ReadAtLeast(j, "pellixFailCountIntervalForShowSecondSkipHint", 1, r.pellixFailCountIntervalForShowSecondSkipHint);
    ReadAtLeast(j, "howLongToShowSecondSkipHintInSeconds", 0, r.howLongToShowSecondSkipHintInSeconds);
    ReadAtLeast(j, "skipLevelTimeInterval", 0, r.skipLevelTimeInterval);
    ReadAtLeast(j, "findStarsTimeInterval", 0, r.findStarsTimeInterval);
}

GameHintsSettings GameHintsSettings::GetSettings() {
    IGameManager* holder = IGameManager::Existing();
    const SettingsController* settings = holder ? holder->GameSettings() : nullptr;
    return settings ? GetSettings(*settings) : GameHintsSettings{};
}

GameHintsSettings GameHintsSettings::GetSettings(const SettingsController& holder) {
    GameHintsSettings r;
    if (auto text = holder.GetByName(SettName::gameHintsSettings)) engine::json::overwriteFromJson(r, *text, "gameHintsSettings");
    return r;
}

std::string GameHintsSettings::ToJSON() const {
    nlohmann::ordered_json j;
    j["pellixFailCountValueForShowFirstSkipHint"] = pellixFailCountValueForShowFirstSkipHint;
    j["timeAfterLevelStartBeforeShowFirstSkipHintInSeconds"] = timeAfterLevelStartBeforeShowFirstSkipHintInSeconds;
    j["pellixFailCountIntervalForShowSecondSkipHint"] = pellixFailCountIntervalForShowSecondSkipHint;
    j["howLongToShowSecondSkipHintInSeconds"] = howLongToShowSecondSkipHintInSeconds;
    j["skipLevelTimeInterval"] = skipLevelTimeInterval;
    j["findStarsTimeInterval"] = findStarsTimeInterval;
    return engine::json::dumpCompact(j);
}

void GameHintsSettings::SetFirstSkipHintAsShown() { engine::Prefs::SetInt(FIRST_SKIP_HINT_SHOWN, 1); }

// A missing entry reads as 0, so the hint counts as not shown until the setter has run.
bool GameHintsSettings::IsFirstSkipHintShown() { return engine::Prefs::GetInt(FIRST_SKIP_HINT_SHOWN, 0) == 1; }
