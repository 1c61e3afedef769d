#pragma once
#include "game/core/windows/Win_Basic.h"

namespace engine {
class RectTransform;
}

/// The curtains cover: the curtains drop, a platform rises and the hero walks in; on hide they
/// leave in the opposite order. Each move takes 0.3 s of unscaled time.
class Win_Loading : public WindowsSystem::Win_Basic {
    ENGINE_COMPONENT(Win_Loading)
public:
    engine::Ref<engine::RectTransform> curtains;
    engine::Ref<engine::RectTransform> platform;
    engine::Ref<engine::RectTransform> pellix;

    void Show(WindowsSystem::Action onComplete) override;
    void Hide(WindowsSystem::Action onComplete) override;
};
