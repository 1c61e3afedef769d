#include "game/content/motion/PeriodicMotion.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"

// ---- SinePhase -----------------------------------------------------------------------------------

void SinePhase::Start() { _frequency = frequency; }

float SinePhase::Angle() const { return std::sin(timer * _frequency + phase) * amplitude; }

void SinePhase::Update() {
    timer += engine::Time::deltaTime();
    if (frequency != _frequency) {
        // Continue from the old wave's angle into the new wave.
        phase = std::fmod(timer * _frequency + phase, kTwoPi) - std::fmod(timer * frequency, kTwoPi);
        _frequency = frequency;
    }
    engine::GameObject* t = trans.get();
    if (!t) return;
    engine::Vec3 e = t->transform()->localEulerAngles();
    e.z = Angle();
    t->transform()->setLocalEulerAngles(e);
}

void SinePhase::OnTouch() {
    if (noTouch) return;
    noTouch = true;
    engine::Ref<SinePhase> self(this);
    engine::Tweens::Float(this, 3, boostAmp, boostAmpTime * 0.5f, [self](float v) { if (self) self->amplitude = v; })
        .SetEase(engine::Ease::OutCubic)
        .OnComplete([self] {
            if (!self) return;
            engine::Tweens::Float(self.get(), self->boostAmp, 3, self->boostAmpTime, [self](float v) { if (self) self->amplitude = v; })
                .SetEase(engine::Ease::OutSine)
                .OnComplete([self] { if (self) self->noTouch = false; });
        });
    engine::Tweens::Float(this, boostFreq, 2, boostFreqTime, [self](float v) { if (self) self->frequency = v; })
        .SetEase(engine::Ease::OutCubic);
}

void SinePhase::describe(engine::Schema& s) {
    s.field("amplitude", &SinePhase::amplitude)
        .field("frequency", &SinePhase::frequency)
        .field("phase", &SinePhase::phase)
        .field("trans", &SinePhase::trans)
        .field("boostFreq", &SinePhase::boostFreq)
        .field("boostAmp", &SinePhase::boostAmp)
        .field("boostFreqTime", &SinePhase::boostFreqTime)
        .field("boostAmpTime", &SinePhase::boostAmpTime)
        .method("OnTouch", &SinePhase::OnTouch);
}
ENGINE_REGISTER(SinePhase)

// ---- SimpleAnimations ----------------------------------------------------------------------------

void SimpleAnimations::Start() {
    initialPosition = transform()->localPosition();
    initialRotation = transform()->localRotation();
    initialScale = transform()->localScale();
}

void SimpleAnimations::Update() {
    animationTime += unscaledTime ? engine::Time::unscaledDeltaTime() : engine::Time::deltaTime();
    float v = duration > 0 ? (animationTime - pauseBefore) / duration : 1.0f;
    if (animationTime > pauseBefore + duration + pauseAfter) {
        animationTime = 0;
        v = 0;
    }
    animationValue = std::clamp(v, 0.0f, 1.0f);
    const float s = std::sin(animationValue * float(waveCount) * 2 * kPi);
    engine::Transform& t = *transform();
    switch (animationStyle) {
        case Style::Rotating: t.setLocalRotation(initialRotation * engine::Quat::euler(0, 0, s * amplitude)); break;
        case Style::Shaking: t.setLocalPosition(initialPosition + engine::Vec3{s * amplitude, 0, 0}); break;
        case Style::Squeezing:
            tempValue = 1 + s * (amplitude - 1);
            t.setLocalScale({initialScale.x * tempValue, tempValue != 0 ? initialScale.y / tempValue : initialScale.y, initialScale.z});
            break;
        case Style::SqueezingX:
            tempValue = 1 + s * (amplitude - 1);
            t.setLocalScale({initialScale.x * tempValue, initialScale.y, initialScale.z});
            break;
        case Style::None: break;
    }
}

void SimpleAnimations::describe(engine::Schema& s) {
    s.field("animationStyle", &SimpleAnimations::animationStyle)
        .field("waveCount", &SimpleAnimations::waveCount)
        .field("duration", &SimpleAnimations::duration)
        .field("pauseBefore", &SimpleAnimations::pauseBefore)
        .field("pauseAfter", &SimpleAnimations::pauseAfter)
        .field("amplitude", &SimpleAnimations::amplitude)
        .field("unscaledTime", &SimpleAnimations::unscaledTime);
}
ENGINE_REGISTER(SimpleAnimations)

// ---- SimpleFloating ------------------------------------------------------------------------------

void SimpleFloating::Awake() {
    origPos = transform()->localPosition();
    origRot = transform()->eulerAngles();
    origScale = transform()->localScale();
    startAnimOffset = engine::Random::Range(0.0f, 540.0f);
}

void SimpleFloating::Update() { Apply(float(engine::Time::time())); }

void SimpleFloating::Apply(float t) {
    const float o = startAnimOffset;
    auto wave = [t, o](engine::Vec3 base, engine::Vec3 amp, engine::Vec3 speed) {
        return engine::Vec3{base.x + amp.x * std::sin(speed.x * t + o), base.y + amp.y * std::sin(speed.y * t + o),
                            base.z + amp.z * std::sin(speed.z * t + o)};
    };
    engine::Transform& tr = *transform();
    if (animPos) tr.setLocalPosition(wave(origPos, posAmplitude, posSpeed));
    if (animRot) tr.setEulerAngles(wave(origRot, rotAmplitude, rotSpeed));
    if (animScale) {
        const engine::Vec3 f = wave({1, 1, 1}, scaleAmplitude, scaleSpeed);
        tr.setLocalScale({origScale.x * f.x, origScale.y * f.y, origScale.z * f.z});
    }
}

void SimpleFloating::describe(engine::Schema& s) {
    s.field("animPos", &SimpleFloating::animPos)
        .field("posAmplitude", &SimpleFloating::posAmplitude)
        .field("posSpeed", &SimpleFloating::posSpeed)
        .field("animRot", &SimpleFloating::animRot)
        .field("rotAmplitude", &SimpleFloating::rotAmplitude)
        .field("rotSpeed", &SimpleFloating::rotSpeed)
        .field("animScale", &SimpleFloating::animScale)
        .field("scaleAmplitude", &SimpleFloating::scaleAmplitude)
        .field("scaleSpeed", &SimpleFloating::scaleSpeed)
        .method("SetAnimOffset", &SimpleFloating::SetAnimOffset);
}
ENGINE_REGISTER(SimpleFloating)

// ---- TextureOffsetAnimator -----------------------------------------------------------------------

namespace PellixScripts {

void TextureOffsetAnimator::Start() {
    if (!renderer) engine::Log::Error("TextureOffsetAnimator \"{0}\": no sprite renderer to scroll", name());
}

void TextureOffsetAnimator::Update() {
    engine::SpriteRenderer* r = renderer.get();
    if (!r) return;
    const float dt = engine::Time::deltaTime();
    engine::Vec2 o = r->textureOffset + engine::Vec2{speedX * dt, speedY * dt};
    // Kept within one turn, so a long run does not lose precision.
    o.x -= std::floor(o.x);
    o.y -= std::floor(o.y);
    r->textureOffset = o;
}

void TextureOffsetAnimator::describe(engine::Schema& s) {
    s.field("renderer", &TextureOffsetAnimator::renderer)
        .field("speedX", &TextureOffsetAnimator::speedX)
        .field("speedY", &TextureOffsetAnimator::speedY);
}
ENGINE_REGISTER(TextureOffsetAnimator)

}  // namespace PellixScripts
