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
#include "engine/tween/Tween.h"

namespace PellixScripts {

/// The fields and the call pattern the three share; each member names its own target and poses.
class TwoPoseTween : public engine::Behaviour {
public:
    /// The shared fields and `Animate`; a member lists its target and poses before them.
    static void describe(engine::Schema& s);

    engine::Ease ease = engine::Ease::Linear;
    /// Seconds per move.
    float time = 1;
    /// Kept for scene data; not used.
    bool returned = false;
    /// True: the next call goes to the "to" pose.
    bool atStart = false;
    /// Seconds to hold the "to" pose before going back by itself; 0 stays.
    float autoReturnTime = 0;
    bool locked = false;
    engine::SceneEvent<> onComplete;

    /// Ignored while an animation (or the hold before the way back) runs, unless `forced`.
    void Animate(bool forced);

protected:
    /// False, logged, when there is nothing to move.
    virtual bool HasTarget() const = 0;
    /// Starts the tween to the "to" pose (true) or the "from" pose (false).
    virtual engine::Tween StartTween(bool toPose) = 0;
    /// The hold before the way back runs on real time.
    virtual bool Unscaled() const { return false; }
    /// An accepted call, before the tween starts.
    virtual void Accepted() {}
};

class RotateByAnimation : public TwoPoseTween {
    ENGINE_COMPONENT(RotateByAnimation)
public:
    /// The object whose transform turns.
    engine::Ref<engine::GameObject> rotator;
    /// Local Euler angles of the two poses, degrees.
    engine::Vec3 localFrom{};
    engine::Vec3 localTo{};

protected:
    bool HasTarget() const override;
    engine::Tween StartTween(bool toPose) override;
};

class RotatePhys : public TwoPoseTween {
    ENGINE_COMPONENT(RotatePhys)
public:
    /// The body whose object turns.
    engine::Ref<engine::Rigidbody2D> rotator;
    engine::Vec3 localFrom{};
    engine::Vec3 localTo{};

protected:
    bool HasTarget() const override;
    engine::Tween StartTween(bool toPose) override;
    /// Logs each accepted call.
    void Accepted() override;
};

class ScaleByAnimation : public TwoPoseTween {
    ENGINE_COMPONENT(ScaleByAnimation)
public:
    /// The object whose transform scales.
    engine::Ref<engine::GameObject> scaled;
    /// Local scales of the two poses.
    engine::Vec3 from{1, 1, 1};
    engine::Vec3 to{1, 1, 1};
    /// The tween and the hold run on real time, also while the game is paused.
    bool unscaledTime = false;

protected:
    bool HasTarget() const override;
    engine::Tween StartTween(bool toPose) override;
    bool Unscaled() const override { return unscaledTime; }
};

}  // namespace PellixScripts
