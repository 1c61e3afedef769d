/*
 * Starts from the default of 3 seconds and lays the section's text over it, so a missing section
 * leaves the record at its default; ToJSON writes the same single key back.
 */
#include "game/core/RemoteConfigSettings.h"

#include "engine/core/Json.h"
#include "game/core/SettingsController.h"

void fromJson(const nlohmann::ordered_json& j, RemoteConfigSettings& r) { engine::json::get(j, "timeOutInSec", r.timeOutInSec); }

RemoteConfigSettings RemoteConfigSettings::GetSettings(const SettingsController& holder) {
    RemoteConfigSettings r;
    if (auto text = holder.GetByName(SettName::remoteConfigSettings))
        engine::json::overwriteFromJson(r, *text, "remoteConfigSettings");
    return r;
}

std::string RemoteConfigSettings::ToJSON() const {
    nlohmann::ordered_json j;
    j["timeOutInSec"] = timeOutInSec;
    return engine::json::dumpCompact(j);
}
