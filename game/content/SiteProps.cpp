/*
 * Animates three props with tweens and timed routines. The sign folds its front away, unfolds its
 * back and then makes the star tappable; the lever lock swings about its rest pose; the face
 * repeats a timed round of animator states. Delayed steps hold a reference to their component and
 * check it again when they run, since the prop may be gone by then.
 */
#include "game/content/SiteProps.h"

#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tween.h"
#include "game/level/ClickedObject.h"

// ---- SignBehaviour -------------------------------------------------------------------------------

void SignBehaviour::RotateSign() {
    // The turn is faked by scaling x: the front narrows to 0 in 0.3 s, and only then do the back
    // and centre widen to 1 in another 0.3 s.
    if (engine::GameObject* front = signFront.get()) engine::DOScaleX(*front->transform(), 0, 0.3f);
    engine::Ref<SignBehaviour> self(this);
    engine::Tweens::DelayedCall(this, 0.3f, [self] {
        if (!self) return;
        if (engine::GameObject* back = self->signBack.get()) engine::DOScaleX(*back->transform(), 1, 0.3f);
        if (engine::GameObject* center = self->signCenter.get()) engine::DOScaleX(*center->transform(), 1, 0.3f);
    });
    if (engine::GameObject* s = star.get()) {
        // Two yoyo legs of 0.3 s narrow the star and widen it again, so it finishes together with
        // the sign at 0.6 s and only then accepts a touch.
        engine::DOScaleX(*s->transform(), 0, 0.3f).SetLoops(2, engine::LoopType::Yoyo).SetLink(this).OnComplete([self] {
            if (self) self->EnableStar();
        });
    }
    // Disabling the click component at once keeps a second tap from starting the turn again.
    if (auto* clicked = gameObject()->GetComponent<ClickedObject>()) clicked->setEnabled(false);
}

void SignBehaviour::EnableStar() {
    engine::GameObject* s = star.get();
    if (!s) return;
    if (engine::Transform* touch = s->transform()->Find("touch")) touch->gameObject()->SetActive(true);
}

void SignBehaviour::describe(engine::Schema& s) {
    s.field("signFront", &SignBehaviour::signFront)
        .field("signBack", &SignBehaviour::signBack)
        .field("signCenter", &SignBehaviour::signCenter)
        .field("star", &SignBehaviour::star)
        .method("RotateSign", &SignBehaviour::RotateSign)
        .method("EnableStar", &SignBehaviour::EnableStar);
}
ENGINE_REGISTER(SignBehaviour)

// ---- LeverLockAnimation --------------------------------------------------------------------------

void LeverLockAnimation::Animate() {
    // The rest pose is read anew at each start, so a call during a swing would take a tilted pose
    // for rest; the flag turns such calls away.
    if (animationProcess) return;
    engine::GameObject* r = root.get();
    if (!r) return;
    animationProcess = true;
    const engine::Quat rest = r->transform()->localRotation();
    engine::Ref<engine::GameObject> target(r);
    auto turnBy = [target, rest](float degrees) {
        if (target) target->transform()->setLocalRotation(rest * engine::Quat::euler(0, 0, degrees));
    };
    // -angle, then across to +angle, then back to rest.
    engine::Sequence seq = engine::Tweens::NewSequence(this);
    // The angles are measured from rest, not added up. With the defaults the lock goes to -10
    // degrees in 0.05 s, to +10 in 0.1 s and back to 0 in 0.05 s; the middle leg covers twice the
    // angle in twice the time, so the speed stays even.
    seq.Append(engine::Tweens::Float(this, 0, -angle, time, turnBy))
        .Append(engine::Tweens::Float(this, -angle, angle, 2 * time, turnBy))
        .Append(engine::Tweens::Float(this, angle, 0, time, turnBy));
    engine::Ref<LeverLockAnimation> self(this);
    // The flag is cleared by its own 0.5 s timer, so after the default 0.2 s swing the lock rests
    // a further 0.3 s before it can be tried again.
    engine::Tweens::DelayedCall(this, 0.5f, [self] { if (self) self->animationProcess = false; });
}

void LeverLockAnimation::describe(engine::Schema& s) {
    s.field("root", &LeverLockAnimation::root)
        .field("angle", &LeverLockAnimation::angle)
        .field("time", &LeverLockAnimation::time)
        .method("Animate", &LeverLockAnimation::Animate);
}
ENGINE_REGISTER(LeverLockAnimation)

// ---- AnimationPellixSite -------------------------------------------------------------------------

void AnimationPellixSite::Start() { StartCoroutine(Loop()); }

engine::Routine AnimationPellixSite::Loop() {
    auto play = [](engine::Ref<engine::Animator>& a, const char* state) {
        if (engine::Animator* anim = a.get()) anim->Play(state, 0, 0);
    };
    co_await engine::Seconds(2);
    // One round lasts 11.2 s: a side glance at 0, a blink at 4, eyes and mouth at 6, the eyes
    // again at 7.2 and a second blink at 9.2. The 2 s wait before the loop is not repeated.
    for (;;) {
        play(eyesAnimator, "eyesSide");
        co_await engine::Seconds(4);
        play(eyelidsAnimator, "eyelids");
        co_await engine::Seconds(2);
        play(eyesAnimator, "eyes");
        play(mouthAnimator, "mouth");
        co_await engine::Seconds(1.2);
        play(eyesAnimator, "eyes2");
        co_await engine::Seconds(2);
        play(eyelidsAnimator, "eyelids");
        co_await engine::Seconds(2);
    }
}

void AnimationPellixSite::describe(engine::Schema& s) {
    s.field("eyesAnimator", &AnimationPellixSite::eyesAnimator)
        .field("eyelidsAnimator", &AnimationPellixSite::eyelidsAnimator)
        .field("mouthAnimator", &AnimationPellixSite::mouthAnimator)
        .field("rootAnimator", &AnimationPellixSite::rootAnimator);
}
ENGINE_REGISTER(AnimationPellixSite)
