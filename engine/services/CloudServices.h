#pragma once
// The cloud-services core start, as a stand-in: Initialize answers on the next frame with
// success, or with an error message (an empty environment name, or a failure set for tests).
#include <functional>
#include <string>

#include "engine/core/Engine.h"
#include "engine/services/ServiceJournal.h"

namespace engine {

enum class CloudServicesState { Uninitialized = 0, Initializing = 1, Initialized = 2 };

class CloudServicesStandIn : public EngineSystem {
public:
    static CloudServicesStandIn& Get() { return Engine::current().system<CloudServicesStandIn>(); }

    /// Process-wide: makes every start fail with this message; empty: starts succeed.
    static void SetFailure(std::string message);
    static const std::string& Failure();

    /// Starts the services in environment `environmentName`; exactly one of the callbacks runs, later.
    void Initialize(const std::string& environmentName, std::function<void()> onInitialized,
                    std::function<void(const std::string& error)> onFailed);
    CloudServicesState state() const { return state_; }
    /// The environment of the last successful start.
    const std::string& environmentName() const { return environment_; }

    const ServiceJournal& journal() const { return journal_; }

private:
    CloudServicesState state_ = CloudServicesState::Uninitialized;
    std::string environment_;
    ServiceJournal journal_{"cloud-services"};
};

}  // namespace engine
