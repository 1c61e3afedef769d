#pragma once
// Shows the application's version in a label.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Schema.h"
#include "engine/ui/Text.h"

class Version : public engine::Behaviour {
    ENGINE_COMPONENT(Version)
public:
    engine::Ref<engine::Text> versionText;

    /// The label reads "ver. " and the version.
    void OnEnable() override;
};
