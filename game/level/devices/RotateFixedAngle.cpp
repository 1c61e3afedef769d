/*
 * Each of the three rotators writes its rotation in a different way: one multiplies a small turn
 * onto its own local rotation in an endless coroutine, one overwrites a target's local rotation
 * from a sine of elapsed time, and one restores in LateUpdate the world rotation it read in Start.
 */
#include "game/level/devices/RotateFixedAngle.h"

#include <cmath>

#include "engine/core/Time.h"

void RotateFixedAngle::OnEnable() {
    if (autoStart) Rotate();
}

// Routines add up: two calls with no Stop between them turn the object by `angle` twice per pause.
void RotateFixedAngle::Rotate() { StartCoroutine(Rotation()); }

void RotateFixedAngle::Stop() { StopAllCoroutines(); }

engine::Routine RotateFixedAngle::Rotation() {
    for (;;) {
        engine::Transform* t = transform();
        // The turn comes before the wait, so the first tick is not delayed by `pause`.
        t->setLocalRotation(t->localRotation() * engine::Quat::euler(0, 0, angle));
        if (ignoreTimeScale) co_await engine::SecondsRealtime(pause);
        else co_await engine::Seconds(pause);
    }
}

void RotateFixedAngle::describe(engine::Schema& s) {
    s.field("angle", &RotateFixedAngle::angle)
        .field("pause", &RotateFixedAngle::pause)
        .field("ignoreTimeScale", &RotateFixedAngle::ignoreTimeScale)
        .field("autoStart", &RotateFixedAngle::autoStart)
        .field("rotator", &RotateFixedAngle::rotator)
        .method("Rotate", &RotateFixedAngle::Rotate)
        .method("Stop", &RotateFixedAngle::Stop);
}
ENGINE_REGISTER(RotateFixedAngle)

namespace PellixScripts {

void RotateByPeriod::Start() { startTime_ = engine::Time::time(); }

void RotateByPeriod::Update() {
    engine::GameObject* target = rotator.get();
    if (!target) return;
    const double elapsed = engine::Time::time() - startTime_;
    // With amplitude 30 and freq 2, 0.25 s after the start gives sin(0.5) x 30, about 14.4
    // degrees. The result replaces the local rotation, so the swing centres on zero.
    const float z = float(std::sin(elapsed * double(freq))) * amplitude;
    target->transform()->setLocalRotation(engine::Quat::euler(0, 0, z));
}

void RotateByPeriod::describe(engine::Schema& s) {
    s.field("rotator", &RotateByPeriod::rotator).field("amplitude", &RotateByPeriod::amplitude).field("freq", &RotateByPeriod::freq);
}
ENGINE_REGISTER(RotateByPeriod)

}  // namespace PellixScripts

void RotationLocker::Start() { initRot = transform()->rotation(); }

void RotationLocker::LateUpdate() { transform()->setRotation(initRot); }

void RotationLocker::describe(engine::Schema&) {}
ENGINE_REGISTER(RotationLocker)
