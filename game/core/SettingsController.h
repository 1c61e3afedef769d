#pragma once
// The settings sections and their update from the remote configuration, all or nothing.
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Event.h"
#include "engine/core/Schema.h"
#include "game/core/DebugSettings.h"
#include "game/core/GameSettings.h"
#include "game/core/RemoteConfigController.h"
#include "game/core/SettName.h"

class IOptions;

class SettingsController : public engine::Behaviour {
    ENGINE_COMPONENT(SettingsController)
public:
    /// The sections (the same resource's GameSettings).
    engine::Ref<GameSettings> settings;
    DebugSettings debugSettings = DebugSettings::none;
    std::unique_ptr<RemoteConfigController> remoteConfigManager;
    /// Raised when the update ends: true when the remote values were taken.
    engine::Event<bool> onUpdateCompleted;

    /// The options store that chooses the test environment; set by the service holder.
    void SetOptions(IOptions* options) { options_ = options; }

    /// The section's text; null for `none` or when there are no sections.
    std::optional<std::string> GetByName(SettName name) const;
    /// Starts the remote update (once per run).
    void Init();
    /// Developer output: every section as the remote configuration holds it.
    void PrintSettings() const;

    /// Reads one remote value for the field `name` as text; false when it cannot be read.
    static bool ReadRemoteValue(const std::string& name, std::string& out);

private:
    void OnUpdatedWithRemoteConfig(bool success);
    void UpdateFromRemote();
    IOptions* options_ = nullptr;
    engine::EventToken remoteSubscription_ = 0;
};
