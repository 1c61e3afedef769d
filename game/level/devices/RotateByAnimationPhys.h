#pragma once
// A body turned between two angles on the physics steps, along one of the game's easing curves.
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneEvent.h"
#include "engine/core/Schema.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/tween/Easing.h"

namespace PellixScripts {

class RotateByAnimationPhys : public engine::Behaviour {
    ENGINE_COMPONENT(RotateByAnimationPhys)
public:
    engine::Ref<engine::Rigidbody2D> rotator;
    engine::Ease ease = engine::Ease::Linear;
    /// Seconds per turn.
    float time = 1;
    float from = 0;
    float to = 0;
    /// One call turns there and back.
    bool returned = false;
    /// True: the body stands at `from` and the next turn goes to `to`.
    bool atStart = false;
    /// Kept for scene data; this rotator never returns by itself.
    float autoReturnTime = 0;
    /// A turn is running.
    bool locked = false;
    /// Raised at the end of every turn.
    engine::SceneEvent<> onComplete;
    /// The way back of a `returned` call is running.
    bool returnedPhase = false;

    /// Starts one turn; ignored while a turn runs unless `forced`. A forced call replaces the
    /// running turn, which then never completes.
    void Animate(bool forced);
    /// One turn, resumed after every physics step; the body ends exactly at `toAngle`.
    engine::Routine Rotate(float fromAngle, float toAngle, float seconds, std::function<void()> done);

private:
    void TurnCompleted(bool nowAtStart);
    engine::RoutineHandle turn_;
};

}  // namespace PellixScripts
