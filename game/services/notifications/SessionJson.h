#pragma once
// The JSON form of a list of sessions, shared by the stored sessions and the reference week.
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/services/notifications/Session.h"

namespace SmartLocalNotificationSystem {

nlohmann::ordered_json sessionsJson(const std::vector<Session>& sessions);
/// Reads an array of {startTime, endTime}; false with a reason when `j` is not one.
bool readSessions(const nlohmann::ordered_json& j, std::vector<Session>& out, std::string* error);

}  // namespace SmartLocalNotificationSystem
