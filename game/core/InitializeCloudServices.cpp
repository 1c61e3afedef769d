/*
 * Hands the configured environment to the cloud-services core; success needs no action, and a
 * failure, whether reported through the callback or thrown as an exception, becomes an error in
 * the log.
 */
#include "game/core/InitializeCloudServices.h"

#include "engine/core/Log.h"
#include "engine/services/CloudServices.h"

void InitializeCloudServices::Start() {
    try {
        engine::CloudServicesStandIn::Get().Initialize(
            environment, [] {}, [](const std::string& message) { engine::Log::Error("Error on InitializeCloudServices:" + message); });
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("Error on InitializeCloudServices:") + e.what());
    }
}

void InitializeCloudServices::describe(engine::Schema& s) { s.field("environment", &InitializeCloudServices::environment); }
ENGINE_REGISTER(InitializeCloudServices)
