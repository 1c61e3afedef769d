#pragma once
// Small UI animations that scenes bind to their own events: a canvas group's fade in and out, a
// glow that pulses three times, and a pointer that bobs along one direction.
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/SceneEvent.h"

namespace engine {
class CanvasGroup;
}

namespace PellixScripts {

class CanvasGroupAnimator : public engine::Behaviour {
    ENGINE_COMPONENT(CanvasGroupAnimator)
public:
    engine::Ref<engine::CanvasGroup> canvasGroup;
    /// Seconds.
    float defaultShowTime = 0;
    float defaultHideTime = 0;
    /// Fades run on real time.
    bool ignoreTimeScale = false;
    engine::SceneEvent<> onShowed;
    engine::SceneEvent<> onHidden;

    void Show() { Show(defaultShowTime); }
    /// Alpha from where it is to 1, linear, then onShowed.
    void Show(float time);
    void Hide() { Hide(defaultHideTime); }
    void Hide(float time);
};

}  // namespace PellixScripts

class ArrowAnimation : public engine::Behaviour {
    ENGINE_COMPONENT(ArrowAnimation)
public:
    /// The glow picture's group.
    engine::Ref<engine::CanvasGroup> whiteTrail;
    bool animate = false;
    /// Seconds of one pulse.
    float time = 0.5f;
    float maxScale = 1.2f;

    /// Three pulses on game time: the glow grows from 1 to maxScale while its alpha falls from
    /// 0.8 to 0; `onComplete` after the last.
    void Animate(std::function<void()> onComplete);
};

class PointerAnimation : public engine::Behaviour {
    ENGINE_COMPONENT(PointerAnimation)
public:
    engine::Vec3 initPos;
    bool animate = false;
    /// Radians per second.
    float freq = 10;
    /// Local units.
    float amp = 1;
    bool unscaledTime = false;
    /// Only its direction counts.
    engine::Vec3 offsetVector{1, 0, 0};

    void Start() override;
    void LateUpdate() override;
};
