/*
 * Chooses the next point of a list and carries an object to it over time. Path-following moves go
 * through MoveNext, which picks the point with GetNextPoint, turns distance into time and calls
 * MoveTo; that starts MoveRoutine, whose completion lets MoveLoop and MoveOnce ask for another
 * point. `lastPoint` is the point reached and changes on arrival; `targetPoint` is the one
 * MoveNext heads for, null when a run has no more points. `locked` holds MoveNext off from the
 * start of a move to the end of its pause, but does not hold off Stop or MoveTo.
 */
#include "game/level/devices/ItemMovedByPath.h"

#include <array>
#include <limits>
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody2D.h"

namespace PellixScripts {

namespace {
// World units. MoveTo and step mode share it, so they agree on what counts as arrived: 0.005 away
// is there, 0.02 is not.
constexpr float kArrived = 0.01f;

// `k` is not clamped, so a curve that overshoots carries the item past its target: from 2 to 6, k
// = 0.25 gives 3 and k = 1.1 gives 6.4.
engine::Vec3 EaseVector(engine::Ease e, engine::Vec3 from, engine::Vec3 to, float t) {
    const float k = engine::EasingFunction(e, t);
    return from + (to - from) * k;
}
}  // namespace


// ---- the point list ---------------------------------------------------------------------------

std::vector<ItemMovedByPath::Point>& ItemMovedByPath::GetPointsList() {
    // Filled on first use. Without a path, or with an empty one, the list stays empty and the next
    // call tries again.
    if (pointList.empty()) {
        if (Path* p = path.get())
            for (auto& point : p->GetPathPoints()) pointList.push_back({point, 0});
    }
    return pointList;
}

// The rebuild gives each point a pause of 0, so pauses entered in the old list are lost.
void ItemMovedByPath::ClearPointsList() {
    pointList.clear();
    GetPointsList();
}

// `lastPoint` is kept. If it is not on the new path its index is -1, so a forward move begins at
// -1 + 1 = 0, the first point.
void ItemMovedByPath::UpdatePath(Path* newPath) {
    if (path.get() == newPath) return;
    path.reset(newPath);
    ClearPointsList();
}

// An object listed twice is found at its first index: on a path A, B, A, an item standing on the
// final A counts as being at 0.
int ItemMovedByPath::GetPointIndex(const engine::GameObject* point) {
    if (!point) return -1;
    auto& list = GetPointsList();
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i].point.get() == point) return int(i);
    return -1;
}

float ItemMovedByPath::GetPauseValueByPoint(const engine::GameObject* point) {
    const int i = GetPointIndex(point);
    return i < 0 ? 0.0f : GetPointsList()[size_t(i)].pause;
}

engine::GameObject* ItemMovedByPath::GetNearestPoint() {
    const engine::Vec3 from = ReferencePosition();
    engine::GameObject* best = nullptr;
    float bestDistance = std::numeric_limits<float>::infinity();
    for (auto& p : GetPointsList()) {
        engine::GameObject* g = p.point.get();
        if (!g) continue;
        const float d = engine::Vec3::distance(g->transform()->position(), from);
        if (d < bestDistance) {  // the first of equal distances wins
            bestDistance = d;
            best = g;
        }
    }
    return best;
}

// More than a query: a pingPong turn changes `moveDirection`. With 4 points, going forward from
// index 3, 3 + 1 = 4 is outside: pingPong turns and gives 2, loop gives 0, once gives -1. With a
// single point, pingPong finds 0 - 1 = -1 outside as well and gives -1. Direction none adds 0, so
// a valid index is its own successor.
int ItemMovedByPath::GetNextIndex(int currentIndex, int limit) {
    const int a = currentIndex + int(moveDirection);
    if (a >= 0 && a < limit) return a;
    switch (movingType) {
        case MovingType::pingPong: {
            engine::Log::Info("{0}", int(moveDirection));
            moveDirection = moveDirection == MoveDirection::forward ? MoveDirection::backward : MoveDirection::forward;
            const int back = currentIndex + int(moveDirection);
            return (back >= 0 && back < limit) ? back : -1;
        }
        case MovingType::once: return -1;
        case MovingType::loop:
            if (limit <= 0) return -1;
            // Going backward from 0, `a` is -1 and the last point follows.
            return a >= limit ? 0 : limit - 1;
        case MovingType::step: {
            // Stopped short of the point it was heading to: that point is still the next one.
            if (currentIndex < 0 || currentIndex >= limit) return -1;
            engine::GameObject* p = GetPointsList()[size_t(currentIndex)].point.get();
            if (p && engine::Vec3::distance(p->transform()->position(), ReferencePosition()) > kArrived)
                return currentIndex;
            return -1;
        }
        case MovingType::none: return -1;
    }
    return -1;
}

engine::GameObject* ItemMovedByPath::GetNextPoint() {
    // The nearest point is taken as already visited, so a first move normally heads for the one
    // after it.
    if (!lastPoint) lastPoint.reset(GetNearestPoint());
    auto& list = GetPointsList();
    const int next = GetNextIndex(GetPointIndex(lastPoint.get()), int(list.size()));
    if (next < 0 || size_t(next) >= list.size()) return nullptr;
    return list[size_t(next)].point.get();
}

float ItemMovedByPath::GetTimeBySpeed(engine::Vec3 p1, engine::Vec3 p2) const {
    // Written as a negation so that a NaN speed is caught too. Otherwise a distance of 6 at speed
    // 2 takes 3 seconds.
    if (!(speed > 0)) {
        engine::Log::Error("ItemMovedByPath {0}: speed {1} is not above 0; the move is made at once", name(), speed);
        return 0;
    }
    return engine::Vec3::distance(p1, p2) / speed;
}

// ---- positions ------------------------------------------------------------------------------

bool ItemMovedByPath::BodyMode() const { return !moveWithTransform && movedRb.get() != nullptr; }

// In transform mode without a `movedTransform`, the body's object is moved through its transform
// instead.
engine::GameObject* ItemMovedByPath::MovedObject() const {
    if (BodyMode()) return movedRb->gameObject();
    if (engine::GameObject* g = movedTransform.get()) return g;
    if (engine::Rigidbody2D* rb = movedRb.get()) return rb->gameObject();
    return nullptr;
}

engine::Vec3 ItemMovedByPath::ReferencePosition() const {
    if (engine::GameObject* g = movedTransform.get()) return g->transform()->position();
    if (engine::Rigidbody2D* rb = movedRb.get()) return rb->transform()->position();
    return transform()->position();
}

engine::Vec3 ItemMovedByPath::CurrentPosition() const {
    engine::GameObject* g = MovedObject();
    if (!g) return {};
    if (uselocalPosition) return g->transform()->localPosition();
    if (BodyMode()) return engine::Vec3(movedRb->position());
    return g->transform()->position();
}

// `target` must not be null. A local position is relative to its own parent, so with
// `uselocalPosition` the item and the points need a common parent space to line up.
engine::Vec3 ItemMovedByPath::TargetPosition(const engine::GameObject* target) const {
    return uselocalPosition ? target->transform()->localPosition() : target->transform()->position();
}

void ItemMovedByPath::Place(engine::Vec3 pos) {
    engine::GameObject* g = MovedObject();
    if (!g) return;
    if (BodyMode()) {
        // The body lives in world space: a local position is taken through the parent first.
        if (uselocalPosition)
            if (engine::Transform* parent = g->transform()->parent()) pos = parent->TransformPoint(pos);
        movedRb->MovePosition(pos.xy());
    } else if (uselocalPosition) {
        g->transform()->setLocalPosition(pos);
    } else {
        g->transform()->setPosition(pos);
    }
}

// Works on `movedTransform` alone, whatever the mode, and does nothing without one.
void ItemMovedByPath::SetPosition(engine::Vec3 pos) {
    engine::GameObject* g = movedTransform.get();
    if (!g) return;
    if (uselocalPosition) g->transform()->setLocalPosition(pos);
    else g->transform()->setPosition(pos);
}

// Null forgets the last point and moves nothing; the next move then starts its search from the
// nearest point.
void ItemMovedByPath::SetAsCurrent(engine::GameObject* point) {
    lastPoint.reset(point);
    if (point) SetPosition(TargetPosition(point));
}

void ItemMovedByPath::SetLastPoint(engine::GameObject* point) { lastPoint.reset(point); }

// ---- moves ----------------------------------------------------------------------------------

void ItemMovedByPath::Move(MoveCompletion onComplete) {
    engine::Log::Info("{0}", enumName(movingType));
    // Under none nothing starts and `onComplete` is not called.
    switch (movingType) {
        case MovingType::loop:
        case MovingType::pingPong: MoveLoop(); break;
        case MovingType::once: MoveOnce(std::move(onComplete)); break;
        case MovingType::step: MoveNext(std::move(onComplete)); break;
        case MovingType::none: break;
    }
}

void ItemMovedByPath::MoveLoop() {
    // A move that completes inside MoveNext (no next point, or already standing on it) must not
    // start the next one from inside its own call: on an empty path, or on points that all
    // coincide, that would never return. Such completions are taken here, in a bounded loop.
    engine::Ref<ItemMovedByPath> self(this);
    const size_t tries = GetPointsList().size() + 1;
    for (size_t i = 0; i < tries; ++i) {
        // The flags are shared because the completion can run long after this function's locals
        // are gone.
        auto inCall = std::make_shared<bool>(true);
        auto completedInCall = std::make_shared<bool>(false);
        MoveNext([self, inCall, completedInCall] {
            if (*inCall) {
                *completedInCall = true;
                return;
            }
            // By now the MoveNext that started this move has returned, so the new call does not
            // nest inside the loop.
            if (ItemMovedByPath* m = self.get()) m->MoveLoop();
        });
        *inCall = false;
        if (!*completedInCall) return;  // a move runs, or one was already running
        if (!self || !targetPoint) return;  // no next point: the run ends here
    }
}

// Repeats MoveNext until an end is reached: going forward from index 1 of 4, it visits 2, then 3,
// and completes. Index 0 ends it too, which a backward run needs. A call made while locked is
// dropped together with its completion.
void ItemMovedByPath::MoveOnce(MoveCompletion onComplete) {
    engine::Ref<ItemMovedByPath> self(this);
    MoveNext([self, onComplete] {
        ItemMovedByPath* m = self.get();
        if (!m) return;
        const int reached = m->GetPointIndex(m->targetPoint.get());
        const int last = int(m->GetPointsList().size()) - 1;
        if (!m->targetPoint || reached == 0 || reached == last) {
            if (onComplete) onComplete();
        } else {
            m->MoveOnce(onComplete);
        }
    });
}

void ItemMovedByPath::MoveNext(MoveCompletion onComplete) {
    if (locked) return;
    // Stays null when there is no next point; MoveLoop and MoveOnce read that as the end of the
    // run.
    targetPoint.reset(GetNextPoint());
    if (engine::GameObject* target = targetPoint.get()) {
        MoveTo(target, ease, GetTimeBySpeed(ReferencePosition(), target->transform()->position()),
               std::move(onComplete));
    } else {
        Stop();
        if (onComplete) onComplete();
    }
}

void ItemMovedByPath::MoveForward(MoveCompletion onComplete) {
    // Stays set even if MoveNext is refused, and then applies to the next move.
    moveDirection = MoveDirection::forward;
    MoveNext(std::move(onComplete));
}

void ItemMovedByPath::MoveBackward(MoveCompletion onComplete) {
    moveDirection = MoveDirection::backward;
    MoveNext(std::move(onComplete));
}

// `lastPoint` is left alone: stopped between points 1 and 2, it still names 1, so the next forward
// move heads for 2 again. `locked` must be cleared here because a stopped routine never reaches
// the line that does it.
void ItemMovedByPath::Stop() {
    if (moveRoutine.running()) {
        StopCoroutine(moveRoutine);
        OnMoveStopped();
    }
    moveRoutine = {};
    locked = false;
}

// Leaves `targetPoint` to the caller. With nothing to move, `onComplete` is not called. A replaced
// move loses its completion, and OnMoveStopped is not called for it, unlike in Stop.
void ItemMovedByPath::MoveTo(engine::GameObject* target, engine::Ease moveEase, float time, MoveCompletion onComplete) {
    if (!target) return;
    engine::GameObject* moved = MovedObject();
    if (!moved) {
        engine::Log::Error("ItemMovedByPath {0}: nothing to move (no movedTransform or movedRb)", name());
        return;
    }
    if (!moveWithTransform && !movedRb)
        engine::Log::Error("ItemMovedByPath {0}: no movedRb for a body move; moving movedTransform instead", name());
    if (engine::Vec3::distance(moved->transform()->position(), target->transform()->position()) < kArrived) {
        // Already there: no move, but the caller still hears that the item has arrived.
        lastPoint.reset(target);
        if (onComplete) onComplete();
        return;
    }
    // One move at a time: a move started over a running one replaces it.
    if (moveRoutine.running()) StopCoroutine(moveRoutine);
    moveRoutine = StartCoroutine(MoveRoutine(engine::Ref<engine::GameObject>(target), moveEase, time, std::move(onComplete)));
}

// The arguments are taken by value because the coroutine outlives the call that starts it. If the
// target is destroyed on the way, the item ends at the last position read from it, `lastPoint`
// becomes null and the pause is 0.
engine::Routine ItemMovedByPath::MoveRoutine(engine::Ref<engine::GameObject> target, engine::Ease moveEase, float time,
                                             MoveCompletion onComplete) {
    onStartMove.Invoke();
    locked = true;
    const bool bodyMode = BodyMode();
    const engine::Vec3 start = CurrentPosition();
    engine::Vec3 end = target ? TargetPosition(target.get()) : start;
    if (time > 0) {
        float t = 0;
        // With `time` 0.25 and steps of 0.1 second, t takes the values 0, 0.4 and 0.8, and the
        // loop ends at 1.2.
        while (t <= 1) {
            if (updatePointsPositionOnMoving && target) end = TargetPosition(target.get());
            Place(EaseVector(moveEase, start, end, t));
            if (bodyMode) co_await engine::NextFixedStep();
            else co_await engine::NextFrame();
            t += engine::Time::deltaTime() / time;
        }
    }
    if (updatePointsPositionOnMoving && target) end = TargetPosition(target.get());
    // The loop seldom has a pass at exactly t = 1, so the end position is set here. With a time of
    // 0 this is the whole move.
    Place(end);
    lastPoint = target;
    onEndMove.Invoke();
    co_await engine::Seconds(GetPauseValueByPoint(target.get()));
    // Cleared before the completion, which may call MoveNext; that would be refused while locked.
    locked = false;
    if (onComplete) onComplete();
}

// Repeated calls alternate: with no target yet and the item nearest to point 0, it goes to 1, and
// the next call sends it back to 0. A target that is neither of the two leads to 0.
void ItemMovedByPath::SwitchTwoPoints() {
    auto& list = GetPointsList();
    if (list.size() < 2) return;
    if (!targetPoint) targetPoint.reset(GetNearestPoint());
    Stop();
    engine::GameObject* next = targetPoint.get() == list[0].point.get() ? list[1].point.get() : list[0].point.get();
    if (!next) return;
    targetPoint.reset(next);
    MoveTo(next, ease, GetTimeBySpeed(ReferencePosition(), next->transform()->position()), nullptr);
}

void ItemMovedByPath::SetToPointIndex(int index) {
    auto& list = GetPointsList();
    if (index < 0 || size_t(index) >= list.size() || !list[size_t(index)].point) {
        engine::Log::Error("ItemMovedByPath {0}: no point {1} to go to", name(), index);
        return;
    }
    Stop();
    // A time of 0 skips the travel loop, but the events and the point's pause still take place. No
    // completion is given, so a looping run does not resume.
    MoveTo(list[size_t(index)].point.get(), engine::Ease::Linear, 0, nullptr);
}

void ItemMovedByPath::OnDisable() {
    // Disabling just this component, with its object still active, does not stop the move here.
    if (!gameObject()->activeInHierarchy()) Stop();
}

// ---- setters for scene events ---------------------------------------------------------------

void ItemMovedByPath::SetMoveDirection(int direction) {
    // 0 is accepted and means none: the item's current point is then also its next.
    if (direction < -1 || direction > 1) {
        engine::Log::Error("ItemMovedByPath {0}: {1} is not a direction", name(), direction);
        return;
    }
    moveDirection = MoveDirection(direction);
}

// Counts from the next move on; a running one already has its time worked out.
void ItemMovedByPath::SetSpeed(float value) { speed = value; }

void ItemMovedByPath::SetEaseFunction(engine::Ease value) {
    if (int(value) < 0 || int(value) >= engine::kEaseCount) {
        engine::Log::Error("ItemMovedByPath {0}: {1} is not an easing curve", name(), int(value));
        return;
    }
    // A running move keeps the curve it was started with.
    ease = value;
}

// A running loop is not cut short: it uses the new type when it next chooses a point, so one
// switched to once ends at the end of the path.
void ItemMovedByPath::SetMovingType(MovingType type) {
    if (enumName(type).empty()) {
        engine::Log::Error("ItemMovedByPath {0}: {1} is not a moving type", name(), int(type));
        return;
    }
    movingType = type;
}

void ItemMovedByPath::describe(engine::Schema& s) {
    s.field("path", &ItemMovedByPath::path)
        .field("movedTransform", &ItemMovedByPath::movedTransform)
        .field("movedRb", &ItemMovedByPath::movedRb)
        .field("locked", &ItemMovedByPath::locked)
        .field("lastPoint", &ItemMovedByPath::lastPoint)
        .field("targetPoint", &ItemMovedByPath::targetPoint)
        .field("moveDirection", &ItemMovedByPath::moveDirection)
        .field("movingType", &ItemMovedByPath::movingType)
        .field("ease", &ItemMovedByPath::ease)
        .field("speed", &ItemMovedByPath::speed)
        .field("pointList", &ItemMovedByPath::pointList)
        .field("moveWithTransform", &ItemMovedByPath::moveWithTransform)
        .field("updatePointsPositionOnMoving", &ItemMovedByPath::updatePointsPositionOnMoving)
        .field("uselocalPosition", &ItemMovedByPath::uselocalPosition)
        .field("onStartMove", &ItemMovedByPath::onStartMove)
        .field("onEndMove", &ItemMovedByPath::onEndMove)
        .method("Stop", &ItemMovedByPath::Stop)
        .method("MoveLoop", &ItemMovedByPath::MoveLoop)
        .method("ClearPointsList", &ItemMovedByPath::ClearPointsList)
        .method("SetAsCurrent", &ItemMovedByPath::SetAsCurrent)
        .method("SetLastPoint", &ItemMovedByPath::SetLastPoint)
        .method("SwitchTwoPoints", &ItemMovedByPath::SwitchTwoPoints)
        .method("SetToPointIndex", &ItemMovedByPath::SetToPointIndex)
        .method("SetMoveDirection", &ItemMovedByPath::SetMoveDirection)
        .method("SetSpeed", &ItemMovedByPath::SetSpeed)
        .method("SetEaseFunction", &ItemMovedByPath::SetEaseFunction)
        .method("SetMovingType", &ItemMovedByPath::SetMovingType)
        .method("UpdatePath", &ItemMovedByPath::UpdatePath);
}
ENGINE_REGISTER(ItemMovedByPath)

}  // namespace PellixScripts
