#pragma once
// A level's developer panel: the hero's speed button, and the button that completes the level.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Schema.h"

namespace engine {
class Text;
}
class PellixController;

class DevelopLevel : public engine::Behaviour {
    ENGINE_COMPONENT(DevelopLevel)
public:
    engine::Ref<PellixController> pellixController;
    engine::Ref<engine::Text> speedButtonText;

    /// In developer mode: finds the hero and gives it the developer speed multiplier.
    void OnEnable() override;
    /// The multiplier steps 1 -> 3 -> 5 -> 1 (any other value becomes 1); the hero takes it.
    void SetPellixSpeed();
    void UpdateSpeedButton();

private:
    PellixController* Hero();
};

/// Shown only in developer mode; its button wins the level as if the hero had reached the exit.
class DebugLevelCompleteButton : public engine::Behaviour {
    ENGINE_COMPONENT(DebugLevelCompleteButton)
public:
    void OnEnable() override;
    void LevelCompleteButton();
};
