#pragma once
// One alpha for a whole group of sprites with fades, a UI spotlight that grows and fades, and a
// camera shake.
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneEvent.h"
#include "engine/core/Schema.h"
#include "engine/tween/Easing.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"

/// Sets one alpha on every sprite of its object and of its active descendants, and fades it.
class SpriteRendererAlphaGroup : public engine::Behaviour {
    ENGINE_COMPONENT(SpriteRendererAlphaGroup)
public:
    /// Always within 0..1; write it through SetAlpha.
    float alpha = 0;
    /// The alpha that Show fades to.
    float maxAlpha = 1;
    /// While true, fades are refused.
    bool turnedOff = false;
    engine::SceneEvent<> onShow;
    engine::SceneEvent<> onHide;
    /// The fade in progress, if any.
    engine::Tween process;

    float Alpha() const { return alpha; }
    /// Clamps to 0..1 and writes the alpha channel of every sprite in the group.
    void SetAlpha(float value);
    /// Fades to `to` over `time` seconds of game time, replacing a fade in progress (whose completion
    /// then never runs); refused while switched off.
    void FadeSpriteAlpha(float to, float time, std::function<void()> onComplete = {});
    void Show(float time);
    void Hide(float time);
    /// Fades out and refuses later fades until switched on.
    void HideOff(float time);
    /// Fades out, then deactivates this object; refuses later fades until switched on.
    void HideGameObjectOff(float time);
    void TurnOn() { turnedOff = false; }
    void TurnOff() { turnedOff = true; }
};

namespace PellixScripts {

/// A UI spotlight: grows or shrinks by its scale and fades by a canvas group.
class MaskSpot : public engine::Behaviour {
    ENGINE_COMPONENT(MaskSpot)
public:
    engine::Ease ease = engine::Ease::Linear;
    /// Whose alpha the spot fades.
    engine::Ref<engine::CanvasGroup> maskSpotFade;
    float targetAlpha = 0;
    float targetSize = 0;
    float fadeTime = 0;

    void SetAlpha(float to, float time, std::function<void()> onComplete = {});
    void SetSize(float to, float time, std::function<void()> onComplete = {});
    void SetTargetAlpha(float v) { targetAlpha = v; }
    void SetTargetSize(float v) { targetSize = v; }
    void SetFadeTime(float v) { fadeTime = v; }
    void AnimateSize() { SetSize(targetSize, fadeTime); }
    void AnimAlpha() { SetAlpha(targetAlpha, fadeTime); }
};

}  // namespace PellixScripts

/// Shakes the camera about the world origin, fading out over the shake.
class CameraShake : public engine::Behaviour {
    ENGINE_COMPONENT(CameraShake)
public:
    /// Stops a shake under way where it is and starts a new one from there.
    void Shake(float duration, float amount);

private:
    engine::Routine Run(float duration, float magnitude);
};
