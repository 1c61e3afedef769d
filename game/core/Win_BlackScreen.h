#pragma once
// The black cover of a scene change: a full-screen black that fades in and out on unscaled time.
#include "game/core/windows/Win_Basic.h"

namespace engine {
class CanvasGroup;
}

class Win_BlackScreen : public WindowsSystem::Win_Basic {
    ENGINE_COMPONENT(Win_BlackScreen)
public:
    /// The alpha group of the full-screen black image.
    engine::Ref<engine::CanvasGroup> black;
    float fadeInTime = 1;
    float fadeOutTime = 1;
    /// Kept for its writers; the fades do not use it.
    float delay = 1;

    void Setup(float fadeInTime, float fadeOutTime, float delay);
    /// Fills the parent's rectangle and fades the black from 0 to 1 over fadeInTime.
    void Show(WindowsSystem::Action onComplete) override;
    /// Fades the black to 0 over fadeOutTime.
    void Hide(WindowsSystem::Action onComplete) override;
};
