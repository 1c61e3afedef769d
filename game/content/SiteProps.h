#pragma once
// Site props: a sign that turns over to uncover a star, a lever lock that jiggles, and the idle
// face of the hero's Site poster.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/Schema.h"
#include "engine/render/Animator.h"

/// A sign that turns over on a tap, uncovering a star behind it; it takes one tap only.
class SignBehaviour : public engine::Behaviour {
    ENGINE_COMPONENT(SignBehaviour)
public:
    engine::Ref<engine::GameObject> signFront;
    engine::Ref<engine::GameObject> signBack;
    engine::Ref<engine::GameObject> signCenter;
    engine::Ref<engine::GameObject> star;

    void RotateSign();
    /// Lets the uncovered star be tapped: activates its child "touch".
    void EnableStar();
};

/// A lever lock that jiggles about its forward axis when tried, and back where it began.
class LeverLockAnimation : public engine::Behaviour {
    ENGINE_COMPONENT(LeverLockAnimation)
public:
    engine::Ref<engine::GameObject> root;
    /// Degrees of the jiggle.
    float angle = 10;
    /// Seconds of each quarter of the jiggle.
    float time = 0.05f;
    bool animationProcess = false;

    void Animate();
};

/// The idle face of the hero's Site art: glances, blinks and smiles in a fixed loop.
class AnimationPellixSite : public engine::Behaviour {
    ENGINE_COMPONENT(AnimationPellixSite)
public:
    engine::Ref<engine::Animator> eyesAnimator;
    engine::Ref<engine::Animator> eyelidsAnimator;
    engine::Ref<engine::Animator> mouthAnimator;
    engine::Ref<engine::Animator> rootAnimator;

    void Start() override;

private:
    engine::Routine Loop();
};
