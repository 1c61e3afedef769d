#pragma once
// The record of the section "remoteConfigSettings".
#include <string>

#include <nlohmann/json.hpp>

class SettingsController;

struct RemoteConfigSettings {
    /// Seconds the service holder waits for the remote configuration.
    int timeOutInSec = 3;

    /// A record with the defaults, overwritten from the section's text held by `holder`.
    static RemoteConfigSettings GetSettings(const SettingsController& holder);
    /// Compact JSON of the record.
    std::string ToJSON() const;
};

void fromJson(const nlohmann::ordered_json& j, RemoteConfigSettings& r);
