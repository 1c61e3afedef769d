#pragma once
// A small hint text that fades in while it rises into place, and fades out while it sinks.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {
class CanvasGroup;
}

class HintTextCanvas : public engine::Behaviour {
    ENGINE_COMPONENT(HintTextCanvas)
public:
    engine::Ref<engine::CanvasGroup> canvasGroup;
    /// How far below its place the text starts and ends, in local units.
    float offsetY = 10;
    /// Seconds of game time of the show, and of the sinking on hide.
    float showTime = 1;
    /// Seconds of game time of the fade on hide.
    float hideTime = 0.5f;

    /// Scene-event targets.
    void Show();
    void Hide();

private:
    /// Where the text stands when shown: each hide sinks from it and each show rises back to it,
    /// so that repeated shows do not walk the text down.
    engine::Vec3 restPosition_{};
    bool restKnown_ = false;
    void KeepRestPosition();
};
