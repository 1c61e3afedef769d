/*
 * Converts statuses, event values and levels into the forms the providers send, and reads the
 * analytics consent flag for them.
 */
#include "game/services/analytics/ProgressNames.h"

#include "game/core/GameStateTools.h"
#include "game/services/privacy/UserPrivacy.h"

// Works by number: Complete is 2 and becomes fb_level_complete, while Undefined is 0, matches
// nothing and gives an empty text that callers use to skip the event.
std::string facebookProgressName(AnalyticsProgressionStatus status) {
    // The app-events status of the same number.
    return std::string(enumName(static_cast<FacebookAnalyticsProgressionStatus>(status)));
}

std::string analyticsValueText(const AnalyticsValue& value) {
    if (const auto* text = std::get_if<std::string>(&value)) return *text;
    return std::to_string(std::get<int64_t>(value));
}

nlohmann::ordered_json analyticsDataJson(const AnalyticsDataOpt& data) {
    // Absent data gives JSON null, whereas data that is present but empty gives an empty object.
    if (!data) return nullptr;
    nlohmann::ordered_json j = nlohmann::ordered_json::object();
    for (const auto& [key, value] : data->entries()) {
        if (const auto* text = std::get_if<std::string>(&value)) j[key] = *text;
        else j[key] = std::get<int64_t>(value);
    }
    return j;
}

int analyticsProgressNumber(AnalyticsLevel level) { return GameStateTools::GetProgressLevelNum(level); }

bool analyticsAllowed() { return UserPrivacy::GetSettings().allowCollectUserAnalytics; }
