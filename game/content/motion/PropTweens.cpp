#include "game/content/motion/PropTweens.h"

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"

namespace {

/// The colour of a sprite renderer, tweened on the renderer's object.
engine::Tween spriteColorTween(engine::SpriteRenderer& r, engine::Color to, float seconds) {
    engine::Ref<engine::SpriteRenderer> ref(&r);
    return engine::Tweens::To<engine::Color>(
               r.gameObject(), [ref] { return ref ? ref->color : engine::Color::white(); },
               [ref](engine::Color c) { if (ref) ref->color = c; }, to, seconds)
        .SetTarget(r.gameObject());
}

}  // namespace

// ---- CustomAnimation -----------------------------------------------------------------------------

void CustomAnimation::Start() {
    if (colorAtStart) ColorAnimation();
}

void CustomAnimation::ColorAnimation() {
    engine::SpriteRenderer* r = spriteRenderer.get();
    if (!r) {
        engine::Log::Error("CustomAnimation \"{0}\": no sprite renderer to colour", name());
        return;
    }
    spriteColorTween(*r, finishColor, time).SetLoops(-1, engine::LoopType::Yoyo);
}

void CustomAnimation::Scale() {
    engine::DOScale(*transform(), 1.2f, 0.2f).SetLoops(6, engine::LoopType::Yoyo);
}

void CustomAnimation::Cancel() {
    engine::SpriteRenderer* r = spriteRenderer.get();
    if (!r) return;
    engine::Tweens::KillTweensOf(r->gameObject());
    r->color = engine::Color::white();
}

void CustomAnimation::describe(engine::Schema& s) {
    s.field("spriteRenderer", &CustomAnimation::spriteRenderer)
        .field("finishColor", &CustomAnimation::finishColor)
        .field("time", &CustomAnimation::time)
        .field("colorAtStart", &CustomAnimation::colorAtStart)
        .method("ColorAnimation", &CustomAnimation::ColorAnimation)
        .method("Scale", &CustomAnimation::Scale)
        .method("Cancel", &CustomAnimation::Cancel);
}
ENGINE_REGISTER(CustomAnimation)

// ---- AnimateSpriteColor --------------------------------------------------------------------------

namespace PellixScripts {

void AnimateSpriteColor::Fade(engine::Color to, bool forward) {
    engine::SpriteRenderer* r = spriteRenderer.get();
    if (!r) {
        engine::Log::Error("AnimateSpriteColor \"{0}\": no sprite renderer to colour", name());
        return;
    }
    engine::Ref<AnimateSpriteColor> self(this);
    spriteColorTween(*r, to, time).SetEase(ease).SetLink(this).OnComplete([self, forward] {
        if (!self) return;
        self->atStart = !forward;
        if (forward) self->onCompleteForward.Invoke();
        else self->onCompleteBackward.Invoke();
    });
}

void AnimateSpriteColor::AnimateForward() { Fade(finishColor, true); }
void AnimateSpriteColor::AnimateBackward() { Fade(startColor, false); }

void AnimateSpriteColor::SwitchAnimation() {
    if (atStart) AnimateForward();
    else AnimateBackward();
}

void AnimateSpriteColor::describe(engine::Schema& s) {
    s.field("spriteRenderer", &AnimateSpriteColor::spriteRenderer)
        .field("startColor", &AnimateSpriteColor::startColor)
        .field("finishColor", &AnimateSpriteColor::finishColor)
        .field("ease", &AnimateSpriteColor::ease)
        .field("time", &AnimateSpriteColor::time)
        .field("atStart", &AnimateSpriteColor::atStart)
        .field("onCompleteForward", &AnimateSpriteColor::onCompleteForward)
        .field("onCompleteBackward", &AnimateSpriteColor::onCompleteBackward)
        .method("AnimateForward", &AnimateSpriteColor::AnimateForward)
        .method("AnimateBackward", &AnimateSpriteColor::AnimateBackward)
        .method("SwitchAnimation", &AnimateSpriteColor::SwitchAnimation);
}
ENGINE_REGISTER(AnimateSpriteColor)

}  // namespace PellixScripts

// ---- SpringRotator -------------------------------------------------------------------------------

void SpringRotator::Rotate() {
    engine::Vec3 e = transform()->eulerAngles();
    e.z = angle;
    engine::DORotate(*transform(), e, 0.5f);
    angle = angle == from ? to : from;
}

void SpringRotator::describe(engine::Schema& s) {
    s.field("from", &SpringRotator::from).field("to", &SpringRotator::to).method("Rotate", &SpringRotator::Rotate);
}
ENGINE_REGISTER(SpringRotator)

// ---- MoveToPoint ---------------------------------------------------------------------------------

namespace PellixScripts {

void MoveToPoint::StartMoving() {
    engine::GameObject* moved = movedObject.get();
    engine::GameObject* target = targetPoint.get();
    if (!moved || !target) {
        engine::Log::Error("MoveToPoint \"{0}\": needs the moved object and the target point", name());
        return;
    }
    onStartMoving.Invoke();
    engine::Ref<MoveToPoint> self(this);
    engine::DOMove(*moved->transform(), target->transform()->position(), movingTime).SetEase(ease).SetLink(this).OnComplete([self] {
        if (self) self->onEndMoving.Invoke();
    });
}

void MoveToPoint::describe(engine::Schema& s) {
    s.field("targetPoint", &MoveToPoint::targetPoint)
        .field("movedObject", &MoveToPoint::movedObject)
        .field("movingTime", &MoveToPoint::movingTime)
        .field("ease", &MoveToPoint::ease)
        .field("onStartMoving", &MoveToPoint::onStartMoving)
        .field("onEndMoving", &MoveToPoint::onEndMoving)
        .method("StartMoving", &MoveToPoint::StartMoving);
}
ENGINE_REGISTER(MoveToPoint)

}  // namespace PellixScripts
