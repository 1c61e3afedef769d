/*
 * Keeps the reference week as one JSON text in the preferences. The class holds no state of its
 * own, so instances are interchangeable: a lookup parses the stored text, and an update loads the
 * week, changes one day and writes the whole week back.
 */
#include "game/services/notifications/SLNReferenceDays.h"

#include "engine/core/Json.h"
#include "engine/core/Prefs.h"
#include "game/core/StoredEntry.h"
#include "game/services/notifications/SLNTimeService.h"
#include "game/services/notifications/SessionJson.h"

namespace SmartLocalNotificationSystem {

// Reads all or nothing: a bad day empties the list again, so a caller never sees half a week.
// Blank text and an object without "days" count as a valid empty week.
bool SLNReferenceDays::ReferenceWeek::FromJSON(const std::string& json, std::string* error) {
    days.clear();
    if (json.find_first_not_of(" \t\r\n") == std::string::npos) return true;
    nlohmann::ordered_json j;
    std::string why;
    if (!engine::json::tryParse(json, j, &why) || !j.is_object()) {
        // An empty reason here is taken to mean that the text parsed but its root is no object.
        if (error) *error = why.empty() ? "not a JSON object" : why;
        return false;
    }
    auto list = j.find("days");
    if (list == j.end()) return true;
    if (!list->is_array()) {
        if (error) *error = "\"days\" is not an array";
        return false;
    }
    for (const auto& d : *list) {
        ReferenceDay day;
        if (!d.is_object() || !d.contains("dayOfWeek") || !d["dayOfWeek"].is_string()) {
            if (error) *error = "a day has no \"dayOfWeek\" text: " + d.dump();
            days.clear();
            return false;
        }
        day.dayOfWeek = d["dayOfWeek"].get<std::string>();
        if (d.contains("sessions") && !readSessions(d["sessions"], day.sessions, error)) {
            days.clear();
            return false;
        }
        // A missing time stays 0, which makes the day look as old as 1970, so under the default
        // settings the next folded day replaces it.
        if (d.contains("updatedTime")) {
            if (!d["updatedTime"].is_number()) {
                if (error) *error = "\"updatedTime\" is not a number: " + d.dump();
                days.clear();
                return false;
            }
            day.updatedTime = d["updatedTime"].get<double>();
        }
        days.push_back(std::move(day));
    }
    return true;
}

std::string SLNReferenceDays::ReferenceWeek::ToJSON() const {
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    for (const ReferenceDay& d : days)
        list.push_back({{"dayOfWeek", d.dayOfWeek}, {"sessions", sessionsJson(d.sessions)}, {"updatedTime", d.updatedTime}});
    nlohmann::ordered_json j;
    j["days"] = std::move(list);
    return engine::json::dumpCompact(j);
}

SLNReferenceDays::ReferenceWeek SLNReferenceDays::LoadReferenceWeek() {
    ReferenceWeek week;
    std::string error;
    // The unreadable text is set aside at once, because the next update saves a new week over the
    // same key.
    if (!week.FromJSON(ReadStoredText(kKey), &error)) KeepUnreadableEntry(kKey, error);
    return week;
}

void SLNReferenceDays::SaveReferenceWeek(const ReferenceWeek& referenceWeek) { engine::Prefs::SetString(kKey, referenceWeek.ToJSON()); }

void SLNReferenceDays::ClearReferenceWeek() { engine::Prefs::DeleteKey(kKey); }

std::optional<SLNReferenceDays::ReferenceDay> SLNReferenceDays::GetReferenceDayOfWeek(const std::string& dayOfWeek) const {
    // Binding the loop to a member of the returned week keeps that temporary alive for the whole
    // loop. The match is returned as a copy, so it outlives the week.
    for (const ReferenceDay& d : LoadReferenceWeek().days)
        if (d.dayOfWeek == dayOfWeek) return d;
    return std::nullopt;
}

void SLNReferenceDays::UpdateDayOfWeek(const std::string& dayOfWeek, const std::vector<Session>& sessions) const {
    ReferenceWeek week = LoadReferenceWeek();
    ReferenceDay day(dayOfWeek, sessions);
    // Restarts the age that the controller measures against refUpdateTimeInDays.
    day.updatedTime = TimeService::Now();
    bool replaced = false;
    for (ReferenceDay& d : week.days)
        if (d.dayOfWeek == dayOfWeek) {
            d = day;
            replaced = true;
            break;
        }
    // The new day is moved from only on this path; the replacing path copied it.
    if (!replaced) week.days.push_back(std::move(day));
    SaveReferenceWeek(week);
}

}  // namespace SmartLocalNotificationSystem
