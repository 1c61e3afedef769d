/*
 * Runs a fetch against the shared remote-configuration service: Init picks the environment,
 * subscribes and sends the request; ApplyRemoteSettings takes the answer, ends the subscription
 * and reports whether it succeeded. The token in subscription_ links the two and is zero again
 * once an answer has come. The values themselves stay in the service, where listeners read them.
 */
#include "game/core/RemoteConfigController.h"

#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/services/RemoteConfig.h"
#include "game/core/Options.h"

RemoteConfigController::~RemoteConfigController() {
    // The handler captures a raw `this`, so it has to go with this object; once the engine is gone
    // the service is not touched.
    if (subscription_ && engine::Engine::exists()) engine::RemoteConfigStandIn::Get().FetchCompleted.remove(subscription_);
}

nlohmann::ordered_json RemoteConfigController::UserAttributes() {
    nlohmann::ordered_json u;
    u["expansionFlag"] = false;
    return u;
}

nlohmann::ordered_json RemoteConfigController::AppAttributes() { return nlohmann::ordered_json::object(); }

void RemoteConfigController::Init(DebugSettings debugSettings) {
    try {
        used_ = debugSettings;
        std::string environment = kProductionEnvironmentId;
        // The option outranks the argument: whatever was passed in, used_ becomes `editor` and the
        // test environment is asked.
        if (options_ && options_->GetValue<bool>("EditorEnvironmentForRemoteConfig")) {
            used_ = DebugSettings::editor;
            environment = kTestEnvironmentId;
        }
        engine::Log::Info("Забираем настройки игры из RemoteConfig, environment:{0}", std::string(enumName(used_)));
        auto& service = engine::RemoteConfigStandIn::Get();
        service.SetEnvironmentID(environment);
        // subscription_ holds a single token, so an earlier handler goes first; overwriting its
        // token would leave it with no way to be removed.
        if (subscription_) service.FetchCompleted.remove(subscription_);
        subscription_ = service.FetchCompleted.add([this](const engine::RemoteConfigResponse& r) { ApplyRemoteSettings(r); });
        service.FetchConfigs(UserAttributes(), AppAttributes());
    } catch (const std::exception& e) {
        // Nothing reports it: the service holder's time-out ends the update.
        engine::Log::Error("RemoteConfig fetch not started: {0}", e.what());
    }
}

void RemoteConfigController::ApplyRemoteSettings(const engine::RemoteConfigResponse& answer) {
    auto& service = engine::RemoteConfigStandIn::Get();
    service.FetchCompleted.remove(subscription_);
    subscription_ = 0;
    engine::Log::Info("configResponse.status:{0}", std::string(engine::enumName(answer.status)));
    switch (answer.origin) {
        case engine::RemoteConfigOrigin::Default: engine::Log::Info("Default values will be returned"); break;
        case engine::RemoteConfigOrigin::Cached: engine::Log::Info("Cached values loaded"); break;
        case engine::RemoteConfigOrigin::Remote:
            engine::Log::Info("Remote Values changed");
            engine::Log::Info("Remote config: " + engine::json::dumpCompact(service.GetConfig()));
            break;
    }
    // The origin is only logged; the status alone decides, so cached values with status Success
    // count as a success.
    OnUpdatedWithRemoteConfig.invoke(answer.status == engine::RemoteConfigStatus::Success);
}
