#pragma once
// The record of the section "gameHintsSettings": when the skip hints show, and the cool-downs of
// the skip-level and find-stars helps. The count of the hero's fails lives here too, in memory
// only, shared by every record.
#include <string>

#include <nlohmann/json.hpp>

class SettingsController;

struct GameHintsSettings {
    /// Preference integer: 1 once the first skip hint has been shown.
    static constexpr const char* FIRST_SKIP_HINT_SHOWN = "FirstSkipHintShown";

    /// Fail count at which the first hint shows.
    int pellixFailCountValueForShowFirstSkipHint = 1;
    /// Seconds of game time after level start before the first hint shows.
    int timeAfterLevelStartBeforeShowFirstSkipHintInSeconds = 2;
    /// Fail interval of the second hint; always at least 1.
    int pellixFailCountIntervalForShowSecondSkipHint = 3;
    /// Carried in the section only: the second hint's length comes from scene data.
    int howLongToShowSecondSkipHintInSeconds = 5;
    /// Seconds of the cool-down "SkipLevelTimer"; never negative.
    int skipLevelTimeInterval = 30;
    /// Seconds of the cool-down "FindStarsTimer"; never negative.
    int findStarsTimeInterval = 30;

    /// A record with the defaults, overwritten from the section held by the service holder's
    /// settings (the defaults alone when there are none). Out-of-range values are logged at error
    /// level and keep their defaults.
    static GameHintsSettings GetSettings();
    static GameHintsSettings GetSettings(const SettingsController& holder);
    /// Compact JSON of the record (the section's default text); the fail count is not in it.
    std::string ToJSON() const;

    /// The hero's fails since the last win or the start of the application.
    static int FailCount() { return failCount; }
    /// Counts one more fail; the new count.
    static int IncFailCount() { return ++failCount; }
    static void ResetFailCount() { failCount = 0; }

    /// Stores 1 under "FirstSkipHintShown".
    static void SetFirstSkipHintAsShown();
    static bool IsFirstSkipHintShown();

private:
    static inline int failCount = 0;
};

void fromJson(const nlohmann::ordered_json& j, GameHintsSettings& r);
