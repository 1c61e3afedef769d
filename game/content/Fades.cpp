/*
 * Animates the alpha of sprites, a UI spotlight and the camera position over time. In the alpha
 * group the timed changes go through FadeSpriteAlpha, which drives SetAlpha step by step and keeps
 * the running tween in process so that a new fade can replace it. MaskSpot stores the targets of
 * its last calls, so AnimateSize and AnimAlpha can replay them. CameraShake runs as a coroutine
 * and restarts it for a new shake.
 */
#include "game/content/Fades.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/UITweens.h"

// ---- SpriteRendererAlphaGroup --------------------------------------------------------------------

namespace {
// Recursion stops at an inactive object, so an active child beneath an inactive parent keeps its
// old alpha.
void setAlphaBelow(engine::GameObject& g, float a) {
    if (!g.activeSelf()) return;
    for (engine::SpriteRenderer* r : g.GetComponents<engine::SpriteRenderer>()) r->color.a = a;
    engine::Transform* t = g.transform();
    for (int i = 0; i < t->childCount(); ++i) setAlphaBelow(*t->GetChild(i)->gameObject(), a);
}
}  // namespace

void SpriteRendererAlphaGroup::SetAlpha(float value) {
    alpha = std::clamp(value, 0.0f, 1.0f);
    // The group's own object skips the activeSelf test that its descendants get, so its sprites
    // are written even while it is inactive.
    for (engine::SpriteRenderer* r : gameObject()->GetComponents<engine::SpriteRenderer>()) r->color.a = alpha;
    engine::Transform* t = transform();
    for (int i = 0; i < t->childCount(); ++i) setAlphaBelow(*t->GetChild(i)->gameObject(), alpha);
}

// Starts from the current alpha, so replacing a fade halfway causes no jump. A refused call
// returns before touching the running fade, and its onComplete is dropped.
void SpriteRendererAlphaGroup::FadeSpriteAlpha(float to, float time, std::function<void()> onComplete) {
    if (turnedOff) return;
    if (process.IsActive()) process.Kill();
    process = engine::Tween();
    engine::Ref<SpriteRendererAlphaGroup> self(this);
    process = engine::Tweens::Float(this, alpha, to, time, [self](float v) { if (self) self->SetAlpha(v); })
                  .OnComplete([self, onComplete = std::move(onComplete)] {
                      if (!self) return;
                      // Cleared before the callback: onComplete may start another fade, and
                      // clearing afterwards would discard the handle of that new tween.
                      self->process = engine::Tween();
                      if (onComplete) onComplete();
                  });
}

// The event waits for the fade to reach its end, so a fade that replaces this one also suppresses
// onShow; Hide treats onHide the same way.
void SpriteRendererAlphaGroup::Show(float time) {
    engine::Ref<SpriteRendererAlphaGroup> self(this);
    FadeSpriteAlpha(maxAlpha, time, [self] { if (self) self->onShow.Invoke(); });
}

void SpriteRendererAlphaGroup::Hide(float time) {
    engine::Ref<SpriteRendererAlphaGroup> self(this);
    FadeSpriteAlpha(0, time, [self] { if (self) self->onHide.Invoke(); });
}

void SpriteRendererAlphaGroup::HideOff(float time) {
    FadeSpriteAlpha(0, time);
    // Set after the fade starts, because FadeSpriteAlpha refuses while it is true; the running
    // tween does not look at the flag and carries on.
    turnedOff = true;
}

// If the group is already switched off, the fade is refused and the object is not deactivated by
// this call.
void SpriteRendererAlphaGroup::HideGameObjectOff(float time) {
    engine::Ref<engine::GameObject> go(gameObject());
    FadeSpriteAlpha(0, time, [go] { if (go) go->SetActive(false); });
    turnedOff = true;
}

void SpriteRendererAlphaGroup::describe(engine::Schema& s) {
    s.field("alpha", &SpriteRendererAlphaGroup::alpha)
        .field("maxAlpha", &SpriteRendererAlphaGroup::maxAlpha)
        .field("turnedOff", &SpriteRendererAlphaGroup::turnedOff)
        .field("onShow", &SpriteRendererAlphaGroup::onShow)
        .field("onHide", &SpriteRendererAlphaGroup::onHide)
        .method("SetAlpha", &SpriteRendererAlphaGroup::SetAlpha)
        .method("Show", &SpriteRendererAlphaGroup::Show)
        .method("Hide", &SpriteRendererAlphaGroup::Hide)
        .method("HideOff", &SpriteRendererAlphaGroup::HideOff)
        .method("HideGameObjectOff", &SpriteRendererAlphaGroup::HideGameObjectOff)
        .method("TurnOn", &SpriteRendererAlphaGroup::TurnOn)
        .method("TurnOff", &SpriteRendererAlphaGroup::TurnOff);
}
ENGINE_REGISTER(SpriteRendererAlphaGroup)

// ---- MaskSpot ------------------------------------------------------------------------------------

namespace PellixScripts {

void MaskSpot::SetAlpha(float to, float time, std::function<void()> onComplete) {
    // Stored before the group is checked, so AnimAlpha can repeat the request even if this call
    // finds no group.
    fadeTime = time;
    targetAlpha = to;
    engine::CanvasGroup* group = maskSpotFade.get();
    if (!group) {
        // No tween starts on this path, so onComplete is not called.
        engine::Log::Error("MaskSpot \"{0}\": no canvas group to fade", name());
        return;
    }
    engine::DOFade(*group, to, time).SetEase(ease).OnComplete([onComplete = std::move(onComplete)] {
        if (onComplete) onComplete();
    });
}

// Remembers both values for AnimateSize. SetAlpha writes the same fadeTime, so the latest call of
// either sets the duration of both replays.
void MaskSpot::SetSize(float to, float time, std::function<void()> onComplete) {
    targetSize = to;
    fadeTime = time;
    engine::DOScale(*transform(), to, time).SetEase(ease).SetLink(this).OnComplete([onComplete = std::move(onComplete)] {
        if (onComplete) onComplete();
    });
}

void MaskSpot::describe(engine::Schema& s) {
    s.field("ease", &MaskSpot::ease)
        .field("maskSpotFade", &MaskSpot::maskSpotFade)
        .field("targetAlpha", &MaskSpot::targetAlpha)
        .field("targetSize", &MaskSpot::targetSize)
        .field("fadeTime", &MaskSpot::fadeTime)
        .method("SetTargetAlpha", &MaskSpot::SetTargetAlpha)
        .method("SetTargetSize", &MaskSpot::SetTargetSize)
        .method("SetFadeTime", &MaskSpot::SetFadeTime)
        .method("AnimateSize", &MaskSpot::AnimateSize)
        .method("AnimAlpha", &MaskSpot::AnimAlpha);
}
ENGINE_REGISTER(MaskSpot)

}  // namespace PellixScripts

// ---- CameraShake ---------------------------------------------------------------------------------

void CameraShake::Shake(float duration, float amount) {
    StopAllCoroutines();
    StartCoroutine(Run(duration, amount));
}

engine::Routine CameraShake::Run(float duration, float magnitude) {
    // Taken before the first offset is written, so the last line can put the camera back.
    const engine::Vec3 rest = transform()->position();
    float elapsed = 0;
    // A zero or negative duration skips the loop, which also keeps the division below away from
    // zero.
    while (elapsed < duration) {
        const float rx = engine::Random::Range(-1.0f, 1.0f);
        const float ry = engine::Random::Range(-1.0f, 1.0f);
        // Falls linearly from 1 towards 0: with a duration of 0.5, an elapsed time of 0.25 and a
        // magnitude of 2, the offset stays within 1 unit on each axis.
        const float fade = 1 - elapsed / duration;
        transform()->setPosition({fade * rx * magnitude, fade * ry * magnitude, -10});
        elapsed += engine::Time::deltaTime();
        co_await engine::NextFrame();
    }
    transform()->setPosition(rest);
}

// Shake takes two arguments, so only code calls it.
void CameraShake::describe(engine::Schema&) {}
ENGINE_REGISTER(CameraShake)
