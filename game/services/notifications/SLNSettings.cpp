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

std::string_view enumName(NotificationType t) {
    switch (t) {
        case NotificationType::none: return "none";
        case NotificationType::canceled: return "canceled";
        case NotificationType::push_update: return "push_update";
        case NotificationType::push_retention_d28: return "push_retention_d28";
        case NotificationType::push_retention_d14: return "push_retention_d14";
        case NotificationType::push_retention_d7: return "push_retention_d7";
        case NotificationType::push_retention_d5: return "push_retention_d5";
        case NotificationType::push_retention_d3: return "push_retention_d3";
        case NotificationType::push_retention_d2: return "push_retention_d2";
        case NotificationType::push_retention_d1: return "push_retention_d1";
        case NotificationType::push_test: return "push_test";
        case NotificationType::push_retention_h1: return "push_retention_h1";
        case NotificationType::push_retention_h2: return "push_retention_h2";
        case NotificationType::push_retention_h4: return "push_retention_h4";
        case NotificationType::push_retention_h8: return "push_retention_h8";
    }
    return "none";
}

bool notificationTypeFromInt(long long value, NotificationType& out) {
    if (value < 0 || value > 14) return false;
    out = static_cast<NotificationType>(value);
    return true;
}

}  // namespace SmartLocalNotificationSystem
