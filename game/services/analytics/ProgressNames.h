#pragma once
// Helpers the providers share: the app-events names of progress statuses and the text of a value.
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/EnumNames.h"
#include "game/services/analytics/AnalyticsData.h"
#include "game/services/analytics/AnalyticsNames.h"

/// The app-events names of the progress statuses, by number.
ENGINE_ENUM(FacebookAnalyticsProgressionStatus, "", fb_level_start = 1, fb_level_complete = 2, fb_level_fail = 3)
/// "fb_level_start" for Start and so on; "" for a status without a name.
std::string facebookProgressName(AnalyticsProgressionStatus status);

/// A value as text (integers in decimal).
std::string analyticsValueText(const AnalyticsValue& value);
/// The data as a JSON object in its order, or null.
nlohmann::ordered_json analyticsDataJson(const AnalyticsDataOpt& data);
/// (chapter - 1) * 20 + level.
int analyticsProgressNumber(AnalyticsLevel level);
/// The consent record's analytics allow value.
bool analyticsAllowed();
