/*
 * Fades canvas groups, pulses a glow and bobs a pointer, with the timing values registered as
 * fields. The fades and the pulse are tweens linked to their component, while the pointer computes
 * its position anew each frame from the place it had at Start.
 */
#include "game/menus/UIAnimations.h"

#include <cmath>

#include "engine/core/Schema.h"
#include "engine/core/Time.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/UITweens.h"
#include "engine/ui/Canvas.h"

namespace PellixScripts {

void CanvasGroupAnimator::describe(engine::Schema& s) {
    // Show and Hide are overloaded, so the casts pick the versions without arguments; a call by
    // name therefore uses the default times.
    s.field("canvasGroup", &CanvasGroupAnimator::canvasGroup)
        .field("defaultShowTime", &CanvasGroupAnimator::defaultShowTime)
        .field("defaultHideTime", &CanvasGroupAnimator::defaultHideTime)
        .field("ignoreTimeScale", &CanvasGroupAnimator::ignoreTimeScale)
        .field("onShowed", &CanvasGroupAnimator::onShowed)
        .field("onHidden", &CanvasGroupAnimator::onHidden)
        .method("Show", static_cast<void (CanvasGroupAnimator::*)()>(&CanvasGroupAnimator::Show))
        .method("Hide", static_cast<void (CanvasGroupAnimator::*)()>(&CanvasGroupAnimator::Hide));
}
ENGINE_REGISTER(CanvasGroupAnimator)

void CanvasGroupAnimator::Show(float time) {
    engine::CanvasGroup* group = canvasGroup.get();
    // Without a group nothing fades and onShowed is not raised, so a listener must not count on
    // it.
    if (!group) return;
    engine::Ref<CanvasGroupAnimator> self(this);
    engine::DOFade(*group, 1, time).SetUnscaled(ignoreTimeScale).SetLink(this).OnComplete([self] {
        if (auto* a = self.get()) a->onShowed.Invoke();
    });
}

void CanvasGroupAnimator::Hide(float time) {
    engine::CanvasGroup* group = canvasGroup.get();
    if (!group) return;
    engine::Ref<CanvasGroupAnimator> self(this);
    // Starts from the present alpha, so a Hide during a half-finished Show does not jump to full
    // first.
    engine::DOFade(*group, 0, time).SetUnscaled(ignoreTimeScale).SetLink(this).OnComplete([self] {
        if (auto* a = self.get()) a->onHidden.Invoke();
    });
}

}  // namespace PellixScripts

void ArrowAnimation::describe(engine::Schema& s) {
    s.field("whiteTrail", &ArrowAnimation::whiteTrail)
        .field("animate", &ArrowAnimation::animate)
        .field("time", &ArrowAnimation::time)
        .field("maxScale", &ArrowAnimation::maxScale);
}
ENGINE_REGISTER(ArrowAnimation)

void ArrowAnimation::Animate(std::function<void()> onComplete) {
    engine::CanvasGroup* glow = whiteTrail.get();
    // Without a glow the call ends here and onComplete is never run.
    if (!glow) return;
    engine::Transform& t = *glow->transform();
    // Scale and alpha are set back first, since an earlier run leaves the glow enlarged and
    // invisible.
    t.setLocalScale({1, 1, 1});
    engine::DOScale(t, engine::Vec3{maxScale, maxScale, maxScale}, time).SetEase(engine::Ease::OutSine).SetLoops(3).SetLink(this);
    glow->alpha = 0.8f;
    // Both tweens have the same length and loop count, so only this one carries the callback: with
    // the default time it comes after 3 x 0.5 = 1.5 seconds.
    engine::DOFade(*glow, 0, time).SetEase(engine::Ease::OutQuart).SetLoops(3).SetLink(this).OnComplete(std::move(onComplete));
}

void PointerAnimation::describe(engine::Schema& s) {
    s.field("animate", &PointerAnimation::animate)
        .field("freq", &PointerAnimation::freq)
        .field("amp", &PointerAnimation::amp)
        .field("unscaledTime", &PointerAnimation::unscaledTime)
        .field("offsetVector", &PointerAnimation::offsetVector);
}
ENGINE_REGISTER(PointerAnimation)

void PointerAnimation::Start() { initPos = transform()->localPosition(); }

void PointerAnimation::LateUpdate() {
    // Switching animate off leaves the pointer where the last frame put it.
    if (!animate) return;
    const double t = unscaledTime ? engine::Time::realtimeSinceStartup() : engine::Time::time();
    const float len = std::sqrt(offsetVector.x * offsetVector.x + offsetVector.y * offsetVector.y + offsetVector.z * offsetVector.z);
    // A zero vector has no direction and would divide by zero below.
    if (len <= 0) return;
    // Dividing by the length makes amp the whole swing. With offsetVector (3, 4, 0) and amp 10 the
    // length is 5, so at the sine's peak k is 2 and the shift (6, 8, 0), which is 10 long.
    const float k = float(std::sin(t * freq)) * amp / len;
    transform()->setLocalPosition({initPos.x + offsetVector.x * k, initPos.y + offsetVector.y * k, initPos.z + offsetVector.z * k});
}
