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

    void Awake() override;
    /// Scene-event targets.
    void Show();
    void Hide();

private:
    /// The height the text stands at when shown (its anchored height on a canvas): each hide sinks
    /// from it and each show rises back to it, so that repeated shows do not walk the text down.
    float restY_ = 0;
    float HeightNow();
    void SetHeight(float y);
    /// Tweens the height to `y` over `seconds` of game time.
    void MoveTo(float y, float seconds);
};
