/*
 * Turns session timestamps into hours of the day and converts a list of sessions to and from JSON
 * text. Both hour values count from midnight of the start day, so their difference holds when a
 * session crosses midnight. FromJSON checks the outer object and hands the array to readSessions,
 * while ToJSON wraps what sessionsJson builds.
 */
#include "game/services/notifications/Session.h"

#include <nlohmann/json.hpp>

#include "engine/core/Json.h"
#include "game/services/notifications/SLNTimeService.h"
#include "game/services/notifications/SessionJson.h"

namespace SmartLocalNotificationSystem {

Session::Session() : startTime(TimeService::Now()), endTime(startTime) {}

double Session::GetSessionLength() const {
    const double d = endTime - startTime;
    return d > 0 ? d : 0;
}

float Session::GetStartTimeNormalized() const {
    // Subtract in double first: near 1.7 billion seconds a float moves in steps of 128.
    return float(startTime - TimeService::GetStartOfDay(startTime)) / 3600.0f;
}

// A session from 23:30 to 00:30 ends at 24.5, not 0.5.
float Session::GetEndTimeNormalized() const { return float(endTime - TimeService::GetStartOfDay(startTime)) / 3600.0f; }

float Session::GetLengthNormalized() const { return GetEndTimeNormalized() - GetStartTimeNormalized(); }

bool AllSessions::FromJSON(const std::string& json, std::string* error) {
    sessions.clear();
    if (json.find_first_not_of(" \t\r\n") == std::string::npos) return true;
    nlohmann::ordered_json j;
    std::string why;
    if (!engine::json::tryParse(json, j, &why) || !j.is_object()) {
        if (error) *error = why.empty() ? "not a JSON object" : why;
        return false;
    }
    auto it = j.find("sessions");
    if (it == j.end()) return true;
    return readSessions(*it, sessions, error);
}

std::string AllSessions::ToJSON() const {
    nlohmann::ordered_json j;
    j["sessions"] = sessionsJson(sessions);
    return engine::json::dumpCompact(j);
}

}  // namespace SmartLocalNotificationSystem
