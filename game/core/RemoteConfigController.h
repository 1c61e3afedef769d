#pragma once
// Fetches the remote configuration for the settings update.
#include <nlohmann/json.hpp>

#include "engine/core/Event.h"
#include "game/core/DebugSettings.h"

class IOptions;
namespace engine {
struct RemoteConfigResponse;
}

class RemoteConfigController {
public:
    /// Environment ids of the remote-configuration service (build settings, not secrets).
    static constexpr const char* kProductionEnvironmentId = "5b0e6c2a-91d4-4f3e-8a7b-2c9d1e0f4a61";
    static constexpr const char* kTestEnvironmentId = "0c7f3a9e-4b21-4d8c-9e56-7a1b2c3d4e5f";

    /// Raised with true when the fetch succeeded (fresh or cached values), false when it failed.
    engine::Event<bool> OnUpdatedWithRemoteConfig;

    explicit RemoteConfigController(IOptions* options) : options_(options) {}
    ~RemoteConfigController();
    /// Chooses the environment and starts the fetch; the answer comes later.
    void Init(DebugSettings debugSettings);
    DebugSettings debugSettings() const { return used_; }

    /// The attributes sent with the fetch.
    static nlohmann::ordered_json UserAttributes();
    static nlohmann::ordered_json AppAttributes();

private:
    void ApplyRemoteSettings(const engine::RemoteConfigResponse& answer);
    IOptions* options_;
    DebugSettings used_ = DebugSettings::none;
    engine::EventToken subscription_ = 0;
};
