#pragma once
// Moves an object or a body from point to point along a `Path`, in one of several modes, with an
// easing curve per move and a pause at each point.
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/EnumNames.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneEvent.h"
#include "engine/core/Schema.h"
#include "engine/tween/Easing.h"
#include "game/level/devices/IMovedItemByPath.h"
#include "game/level/devices/Path.h"

namespace engine {
class Rigidbody2D;
}

namespace PellixScripts {

class ItemMovedByPath : public engine::Behaviour, public IMovedItemByPath {
    ENGINE_COMPONENT(ItemMovedByPath)
public:
    /// One stop on the path and the seconds of game time spent there after arriving.
    struct Point {
        engine::Ref<engine::GameObject> point;
        float pause = 0;
        static void describeRecord(engine::RecordSchema<Point>& s) {
            s.field("point", &Point::point).field("pause", &Point::pause);
        }
    };

    ENGINE_MEMBER_ENUM(MovingType, "", none = 0, loop = 1, pingPong = 2, once = 3, step = 4)
    ENGINE_MEMBER_ENUM(MoveDirection, "", none = 0, forward = 1, backward = -1)

    engine::Ref<Path> path;
    /// Moved in transform mode, and the reference for distances in both modes.
    engine::Ref<engine::GameObject> movedTransform;
    /// Moved in body mode.
    engine::Ref<engine::Rigidbody2D> movedRb;
    /// A move, or the pause after it, is running.
    bool locked = false;
    engine::Ref<engine::GameObject> lastPoint;
    engine::Ref<engine::GameObject> targetPoint;
    MoveDirection moveDirection = MoveDirection::forward;
    MovingType movingType = MovingType::loop;
    engine::Ease ease = engine::Ease::Linear;
    /// World units per second.
    float speed = 1;
    /// Points with their pauses; when empty it is built from the path, with no pauses.
    std::vector<Point> pointList;
    /// True: move `movedTransform` every frame; false: move `movedRb` after every physics step.
    bool moveWithTransform = false;
    /// Follow a target that moves while the item travels to it.
    bool updatePointsPositionOnMoving = false;
    bool uselocalPosition = false;
    engine::SceneEvent<> onStartMove;
    engine::SceneEvent<> onEndMove;

    // IMovedItemByPath.
    /// loop and pingPong run until stopped (the completion is not used); once runs to an end of
    /// the path and completes there; step makes one move.
    void Move(MoveCompletion onComplete) override;
    /// Ignored while a move runs. Without a next point it completes at once.
    void MoveNext(MoveCompletion onComplete) override;
    void MoveForward(MoveCompletion onComplete) override;
    void MoveBackward(MoveCompletion onComplete) override;
    void Stop() override;
    /// Takes another path and rebuilds the point list; the same path changes nothing.
    void UpdatePath(Path* newPath) override;

    /// Moves to `target` over `time` seconds of game time. Already on it (closer than 0.01): the
    /// item takes that point as its last and completes at once, with no move and no pause.
    virtual void MoveTo(engine::GameObject* target, engine::Ease moveEase, float time, MoveCompletion onComplete);

    void MoveOnce(MoveCompletion onComplete);
    void MoveLoop();
    /// The point after `lastPoint` (the nearest point when there is none yet), or null.
    engine::GameObject* GetNextPoint();
    /// The index after `currentIndex` in a list of `limit` points under the moving type; -1 for none.
    int GetNextIndex(int currentIndex, int limit);
    /// -1 when absent.
    int GetPointIndex(const engine::GameObject* point);
    engine::GameObject* GetNearestPoint();
    std::vector<Point>& GetPointsList();
    void ClearPointsList();
    float GetTimeBySpeed(engine::Vec3 p1, engine::Vec3 p2) const;
    float GetPauseValueByPoint(const engine::GameObject* point);
    /// Takes `point` as the last point and puts the moved object on it at once.
    void SetAsCurrent(engine::GameObject* point);
    void SetPosition(engine::Vec3 pos);
    void SetLastPoint(engine::GameObject* point);
    /// Stops and moves to whichever of the first two points it is not heading to.
    void SwitchTwoPoints();
    /// Stops and goes at once to the point at `index`.
    void SetToPointIndex(int index);

    void SetMoveDirection(int direction);
    void SetSpeed(float value);
    void SetEaseFunction(engine::Ease value);
    void SetMovingType(MovingType type);

    /// A deactivated object loses its running move; the mover must not stay locked for good.
    void OnDisable() override;

protected:
    /// World position of the object distances are measured from.
    engine::Vec3 ReferencePosition() const;
    /// The routine of the running move, ended by Stop and by a new move.
    engine::RoutineHandle moveRoutine;
    /// A running move was ended early.
    virtual void OnMoveStopped() {}

private:
    engine::Routine MoveRoutine(engine::Ref<engine::GameObject> target, engine::Ease moveEase, float time,
                                MoveCompletion onComplete);
    bool BodyMode() const;
    engine::Vec3 CurrentPosition() const;
    engine::Vec3 TargetPosition(const engine::GameObject* target) const;
    void Place(engine::Vec3 pos);
    engine::GameObject* MovedObject() const;
};

}  // namespace PellixScripts
