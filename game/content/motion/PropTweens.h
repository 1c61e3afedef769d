#pragma once
// One-shot and looping tweens that scene events start on props: colour pulses and fades, a
// spring-loaded turn between two angles, a move to a point.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/SceneEvent.h"
#include "engine/core/Schema.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Easing.h"
#include "engine/tween/Tween.h"

/// A sprite that pulses its colour (for ever) or its size (three beats) on request.
class CustomAnimation : public engine::Behaviour {
    ENGINE_COMPONENT(CustomAnimation)
public:
    engine::Ref<engine::SpriteRenderer> spriteRenderer;
    engine::Color finishColor = engine::Color::white();
    /// Seconds of one colour swing.
    float time = 1;
    bool colorAtStart = false;

    void Start() override;
    /// Swings the sprite's colour to `finishColor` and back, without end.
    void ColorAnimation();
    /// Grows this object to 1.2 and back, three times.
    void Scale();
    /// Stops every tween on the sprite's object and shows it white.
    void Cancel();
};

namespace PellixScripts {

/// Fades a sprite between two colours, forward and back, telling when each way completes.
class AnimateSpriteColor : public engine::Behaviour {
    ENGINE_COMPONENT(AnimateSpriteColor)
public:
    engine::Ref<engine::SpriteRenderer> spriteRenderer;
    engine::Color startColor = engine::Color::white();
    engine::Color finishColor = engine::Color::white();
    engine::Ease ease = engine::Ease::Linear;
    float time = 0.5f;
    /// The sprite shows `startColor`; changes only when a fade completes.
    bool atStart = true;
    engine::SceneEvent<> onCompleteForward;
    engine::SceneEvent<> onCompleteBackward;

    void AnimateForward();
    void AnimateBackward();
    /// Forward while at the start colour, else back.
    void SwitchAnimation();

private:
    void Fade(engine::Color to, bool forward);
};

}  // namespace PellixScripts

/// Turns its object about z to `to`, then `from`, then `to`, ... one half-second turn per call.
class SpringRotator : public engine::Behaviour {
    ENGINE_COMPONENT(SpringRotator)
public:
    float from = 0;
    float to = 0;
    /// The next target angle.
    float angle = 0;

    void Start() override { angle = to; }
    void Rotate();
};

namespace PellixScripts {

/// Moves an object to a point over a set time, telling when the move starts and ends.
class MoveToPoint : public engine::Behaviour {
    ENGINE_COMPONENT(MoveToPoint)
public:
    engine::Ref<engine::GameObject> targetPoint;
    engine::Ref<engine::GameObject> movedObject;
    float movingTime = 1;
    engine::Ease ease = engine::Ease::Linear;
    engine::SceneEvent<> onStartMoving;
    engine::SceneEvent<> onEndMoving;

    void StartMoving();
};

}  // namespace PellixScripts
