#pragma once
// Checks shared by the analytics stand-ins.
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/services/ServiceJournal.h"

namespace engine::detail {

/// True when `data` is null or an object; otherwise logs at error level naming `sdk` and `event`.
bool checkEventData(std::string_view sdk, const std::string& event, const nlohmann::ordered_json& data);

/// Journals a dropped event and says why in the log (info level: dropping is the SDK's rule).
void dropEvent(ServiceJournal& journal, std::string_view sdk, const std::string& event, const std::string& reason);

}  // namespace engine::detail
