#pragma once
// The notification tuning of the settings section "notificationSettings", the kinds of
// notification and one notification to schedule.
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/core/EnumNames.h"

namespace SmartLocalNotificationSystem {

struct SLNSettings {
    /// Hours: a later session joins a chain when it starts less than this after the chain's end.
    float maxIntervalForSessionWeightsInHours = 1;
    /// Days after which a reference day is renewed by any folded day.
    int refUpdateTimeInDays = 30;
    /// Kept for the remote configuration's sake; nothing reads it.
    bool disableSLN = true;
    /// Also schedule the test notification, 2 minutes ahead.
    bool testPush = false;
    /// Leave out the four hour notifications.
    bool disablePushesForH = false;

    SLNSettings() = default;
    /// The defaults overwritten by `json` (blank text keeps them; bad text is logged).
    explicit SLNSettings(const std::string& json);
    std::string ToJSON() const;
    void Print() const;
};

void fromJson(const nlohmann::ordered_json& j, SLNSettings& r);

/// The value names are the localisation term prefixes and go out in analytics; enumName answers
/// "none" for a number that names no kind.
ENGINE_ENUM(NotificationType, "none",
    none = 0, canceled = 1, push_update = 2, push_retention_d28 = 3, push_retention_d14 = 4,
    push_retention_d7 = 5, push_retention_d5 = 6, push_retention_d3 = 7, push_retention_d2 = 8,
    push_retention_d1 = 9, push_test = 10, push_retention_h1 = 11, push_retention_h2 = 12,
    push_retention_h4 = 13, push_retention_h8 = 14)
/// False for a number outside 0..14.
bool notificationTypeFromInt(long long value, NotificationType& out);

struct Notification {
    NotificationType pushType = NotificationType::none;
    std::string titleText;
    std::string subtitleText;
    std::string messageText;
    /// Local seconds at which it fires.
    double pushTime = 0;
    /// The text variant; -1 when none.
    int variant = -1;
};

}  // namespace SmartLocalNotificationSystem
