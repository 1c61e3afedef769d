#pragma once
// Motion computed afresh every frame from a clock: a swing, cyclic wobbles, a float and a
// scrolling texture. Each does a fixed amount of work per frame and allocates nothing.
#include "engine/core/EnumNames.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Schema.h"
#include "engine/render/SpriteRenderer.h"

/// Swings `trans` about z on a sine; a touch boosts the swing and leaves it livelier.
class SinePhase : public engine::Behaviour {
    ENGINE_COMPONENT(SinePhase)
public:
    static constexpr float kTwoPi = 6.2831855f;

    /// Degrees.
    float amplitude = 2;
    /// Wanted angular frequency, radians per second.
    float frequency = 0.5f;
    /// The frequency in use; a change of `frequency` is taken over without a jump in the angle.
    float _frequency = 0.5f;
    /// Radians.
    float phase = 0;
    engine::Ref<engine::GameObject> trans;
    float boostFreq = 3;
    float boostAmp = 5;
    float boostFreqTime = 1;
    float boostAmpTime = 1;
    /// Game seconds since start.
    float timer = 0;
    /// A boost is under way.
    bool noTouch = false;

    void Start() override;
    void Update() override;
    /// Boosts the swing unless a boost is already under way.
    void OnTouch();
    /// The angle, degrees, at the current timer.
    float Angle() const;
};

/// A short cyclic wobble: rest, a few sine waves of motion, rest again.
class SimpleAnimations : public engine::Behaviour {
    ENGINE_COMPONENT(SimpleAnimations)
public:
    ENGINE_MEMBER_ENUM(Style, "", None = 0, Rotating = 1, Shaking = 2, Squeezing = 3, SqueezingX = 4)
    static constexpr float kPi = 3.1415927f;

    Style animationStyle = Style::None;
    int waveCount = 2;
    /// Seconds of motion in a cycle.
    float duration = 0.5f;
    float pauseBefore = 0.5f;
    float pauseAfter = 2;
    /// Degrees (rotating), units (shaking) or the peak scale factor (squeezing).
    float amplitude = 1;
    float animationTime = 0;
    /// Progress of the motion, 0..1.
    float animationValue = 0;
    /// Scale factor of the squeezing styles.
    float tempValue = 0;
    engine::Vec3 initialPosition;
    engine::Vec3 initialScale{1, 1, 1};
    engine::Quat initialRotation;
    bool unscaledTime = false;

    void Start() override;
    void Update() override;
};

bool enumFromName(std::string_view name, SimpleAnimations::Style& out);

/// Floats an object: per-axis sines on its position, rotation and scale about its rest pose.
class SimpleFloating : public engine::Behaviour {
    ENGINE_COMPONENT(SimpleFloating)
public:
    bool animPos = true;
    engine::Vec3 posAmplitude{1, 1, 1};
    engine::Vec3 posSpeed{1, 1, 1};
    bool animRot = true;
    engine::Vec3 rotAmplitude{20, 20, 20};
    engine::Vec3 rotSpeed{1, 1, 1};
    bool animScale = false;
    engine::Vec3 scaleAmplitude{0.1f, 0.1f, 0.1f};
    engine::Vec3 scaleSpeed{1, 1, 1};
    engine::Vec3 origPos, origRot, origScale{1, 1, 1};
    /// Radians, shared by every axis; drawn at random when the object is made.
    float startAnimOffset = 0;

    void Awake() override;
    void Update() override;
    void SetAnimOffset(float offset) { startAnimOffset = offset; }
    /// Applies the pose for game time `t`.
    void Apply(float t);
};

namespace PellixScripts {

/// Scrolls a sprite's image inside its quad at a steady speed.
class TextureOffsetAnimator : public engine::Behaviour {
    ENGINE_COMPONENT(TextureOffsetAnimator)
public:
    engine::Ref<engine::SpriteRenderer> renderer;
    /// Texture widths and heights per second.
    float speedX = 0;
    float speedY = 0;

    void Start() override;
    void Update() override;
};

}  // namespace PellixScripts
