/*
 * Writes sessions as an array of start and end times and reads such an array back. Reading is all
 * or nothing: one malformed element empties the output, so a caller never gets part of a list.
 */
#include "game/services/notifications/SessionJson.h"

namespace SmartLocalNotificationSystem {

nlohmann::ordered_json sessionsJson(const std::vector<Session>& sessions) {
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    for (const Session& s : sessions) list.push_back({{"startTime", s.startTime}, {"endTime", s.endTime}});
    return list;
}

bool readSessions(const nlohmann::ordered_json& j, std::vector<Session>& out, std::string* error) {
    out.clear();
    if (!j.is_array()) {
        if (error) *error = std::string("\"sessions\" is ") + j.type_name() + ", not an array";
        return false;
    }
    for (const auto& e : j) {
        const auto start = e.is_object() ? e.find("startTime") : e.end();
        const auto end = e.is_object() ? e.find("endTime") : e.end();
        // A non-object element has e.end() in both iterators and is rejected here before either is
        // dereferenced. Integers count as numbers too and become doubles below.
        if (!e.is_object() || start == e.end() || end == e.end() || !start->is_number() || !end->is_number()) {
            if (error) *error = "a session is not {\"startTime\": number, \"endTime\": number}: " + e.dump();
            out.clear();
            return false;
        }
        out.emplace_back(start->get<double>(), end->get<double>());
    }
    return true;
}

}  // namespace SmartLocalNotificationSystem
