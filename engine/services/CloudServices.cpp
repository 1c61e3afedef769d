/*
 * Runs a start in two steps: Initialize fixes the outcome and marks the state, then a callback on
 * ServicePump journals the result, updates the state and calls ok or failed.
 */
#include "engine/services/CloudServices.h"

#include "engine/core/Log.h"
#include "engine/services/ServicePump.h"

namespace engine {
namespace {
std::string& failure() {
    static std::string s;
    return s;
}
}  // namespace

void CloudServicesStandIn::SetFailure(std::string message) { failure() = std::move(message); }
const std::string& CloudServicesStandIn::Failure() { return failure(); }

void CloudServicesStandIn::Initialize(const std::string& environmentName, std::function<void()> onInitialized,
                                      std::function<void(const std::string&)> onFailed) {
    journal_.record("initialize", {{"environmentName", environmentName}});
    // Copied now, so a SetFailure made before the answer does not alter this start.
    std::string error = failure();
    if (error.empty() && environmentName.empty()) error = "the environment name is empty";
    if (state_ != CloudServicesState::Initialized) state_ = CloudServicesState::Initializing;
    ServicePump::Get().afterFrames(0, [this, environmentName, error, ok = std::move(onInitialized), failed = std::move(onFailed)] {
        journal_.record("initialized", {{"environmentName", environmentName}, {"error", error}});
        if (error.empty()) {
            state_ = CloudServicesState::Initialized;
            environment_ = environmentName;
            if (ok) ok();
        } else {
            // A failed restart keeps the earlier success: after "live" succeeds, a start with ""
            // fails, yet the state stays Initialized and environment_ stays "live".
            if (state_ == CloudServicesState::Initializing) state_ = CloudServicesState::Uninitialized;
            Log::Error("Cloud services: the start failed: {0}", error);
            if (failed) failed(error);
        }
    });
}

}  // namespace engine
