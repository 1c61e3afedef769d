#pragma once
// The record of the section "rateUsSettings": when the rate-us dialog may show and its cool-downs.
#include <cstdint>
#include <string>

#include <nlohmann/json.hpp>

class SettingsController;

struct RateUsSettings {
    /// Completed levels needed before the dialog may show.
    int minLevelPassed = 3;
    /// Seconds of "ReRateTimer" after a refusal, a rating or a feedback.
    int64_t rateTimeReset = 604800;
    /// Seconds of "RepeatTimer" after the left button.
    int64_t rateTimeRepeat = 43200;
    /// The dialog never shows.
    bool off = false;

    static RateUsSettings GetSettings();
    static RateUsSettings GetSettings(const SettingsController& holder);
    std::string ToJSON() const;
};

void fromJson(const nlohmann::ordered_json& j, RateUsSettings& r);
