/*
 * Carries the notification settings to and from JSON and checks numbers before they become a
 * notification kind. The key names in fromJson and ToJSON have to agree, or a value is lost on a
 * round trip.
 */
#include "game/services/notifications/SLNSettings.h"

#include "engine/core/Json.h"
#include "engine/core/Log.h"

namespace SmartLocalNotificationSystem {

void fromJson(const nlohmann::ordered_json& j, SLNSettings& r) {
    engine::json::get(j, "maxIntervalForSessionWeightsInHours", r.maxIntervalForSessionWeightsInHours);
    engine::json::get(j, "refUpdateTimeInDays", r.refUpdateTimeInDays);
    engine::json::get(j, "disableSLN", r.disableSLN);
    engine::json::get(j, "testPush", r.testPush);
    engine::json::get(j, "disablePushesForH", r.disablePushesForH);
}

// The member defaults are in place before this body runs, so {"testPush":true} changes that flag
// and leaves the gap at 1 hour.
SLNSettings::SLNSettings(const std::string& json) { engine::json::overwriteFromJson(*this, json, "notificationSettings"); }

std::string SLNSettings::ToJSON() const {
    nlohmann::ordered_json j;
    j["maxIntervalForSessionWeightsInHours"] = maxIntervalForSessionWeightsInHours;
    j["refUpdateTimeInDays"] = refUpdateTimeInDays;
    j["disableSLN"] = disableSLN;
    j["testPush"] = testPush;
    j["disablePushesForH"] = disablePushesForH;
    return engine::json::dumpCompact(j);
}

void SLNSettings::Print() const { engine::Log::Info(ToJSON()); }


// The wide parameter lets the range be checked before narrowing. The bound 14 is
// push_retention_h8, the last kind, and has to grow with the enum. On false, the output is left
// untouched.
bool notificationTypeFromInt(long long value, NotificationType& out) {
    if (value < 0 || value > 14) return false;
    out = static_cast<NotificationType>(value);
    return true;
}

}  // namespace SmartLocalNotificationSystem
