#pragma once
// Two-pose animators driven by tweens: a transform's local rotation (`RotateByAnimation`), a
// body's object's local rotation (`RotatePhys`) and a transform's local scale
// (`ScaleByAnimation`). Each call of `Animate` goes to the other pose; `atStart` flips when the
// pose is reached, and with `autoReturnTime` the "to" pose is held that long and left again.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/SceneEvent.h"
#include "engine/core/Schema.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/tween/Easing.h"

namespace PellixScripts {

class RotateByAnimation : public engine::Behaviour {
    ENGINE_COMPONENT(RotateByAnimation)
public:
    /// The object whose transform turns.
    engine::Ref<engine::GameObject> rotator;
    engine::Ease ease = engine::Ease::Linear;
    float time = 1;
    /// Local Euler angles of the two poses, degrees.
    engine::Vec3 localFrom{};
    engine::Vec3 localTo{};
    /// Kept for scene data; not used.
    bool returned = false;
    /// True: the next call goes to `localTo`.
    bool atStart = false;
    /// Seconds to hold `localTo` before turning back by itself; 0 stays.
    float autoReturnTime = 0;
    bool locked = false;
    engine::SceneEvent<> onComplete;

    /// Ignored while an animation (or the hold before the way back) runs, unless `forced`.
    void Animate(bool forced);
};

class RotatePhys : public engine::Behaviour {
    ENGINE_COMPONENT(RotatePhys)
public:
    /// The body whose object turns.
    engine::Ref<engine::Rigidbody2D> rotator;
    engine::Ease ease = engine::Ease::Linear;
    float time = 1;
    engine::Vec3 localFrom{};
    engine::Vec3 localTo{};
    bool returned = false;
    bool atStart = false;
    float autoReturnTime = 0;
    bool locked = false;
    engine::SceneEvent<> onComplete;

    /// As `RotateByAnimation::Animate`; logs each accepted call.
    void Animate(bool forced);
};

class ScaleByAnimation : public engine::Behaviour {
    ENGINE_COMPONENT(ScaleByAnimation)
public:
    /// The object whose transform scales.
    engine::Ref<engine::GameObject> scaled;
    engine::Ease ease = engine::Ease::Linear;
    float time = 1;
    /// Local scales of the two poses.
    engine::Vec3 from{1, 1, 1};
    engine::Vec3 to{1, 1, 1};
    bool returned = false;
    bool atStart = false;
    float autoReturnTime = 0;
    /// The tween and the hold run on real time, also while the game is paused.
    bool unscaledTime = false;
    bool locked = false;
    engine::SceneEvent<> onComplete;

    void Animate(bool forced);
};

}  // namespace PellixScripts
