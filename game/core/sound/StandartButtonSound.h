#pragma once
// A click sound for the UI button on the same object.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Schema.h"

namespace SoundSystem {

class StandartButtonSound : public engine::Behaviour {
    ENGINE_COMPONENT(StandartButtonSound)
public:
    std::string soundName = "ButtonInterface1";
    /// No sound while set.
    bool off = false;

    void Awake() override;
    /// Plays `soundName` quietly on unscaled time (buttons work while game time is stopped).
    void OnClick();
};

}  // namespace SoundSystem
