#pragma once
// Starts the cloud-services core that the remote configuration needs; nothing waits for it.
#include <string>

#include "engine/core/Schema.h"

class InitializeCloudServices : public engine::Behaviour {
    ENGINE_COMPONENT(InitializeCloudServices)
public:
    /// The environment name given to the cloud-services core.
    std::string environment = "production";

    void Start() override;
};
