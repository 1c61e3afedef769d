/*
 * Two helpers for analytics classes: one tests the JSON type of an event's data, the other
 * journals and logs an event that is refused.
 */
#include "engine/services/AnalyticsCommon.h"

#include "engine/core/Log.h"

namespace engine::detail {

bool checkEventData(std::string_view sdk, const std::string& event, const nlohmann::ordered_json& data) {
    // Null counts as no data; an array or a bare number is refused.
    if (data.is_null() || data.is_object()) return true;
    Log::Error("{0}: the data of event \"{1}\" is not an object ({2}); the event is dropped", sdk, event, data.type_name());
    return false;
}

void dropEvent(ServiceJournal& journal, std::string_view sdk, const std::string& event, const std::string& reason) {
    journal.record("eventDropped", {{"name", event}, {"reason", reason}});
    Log::Info("{0}: event \"{1}\" dropped: {2}", sdk, event, reason);
}

}  // namespace engine::detail
