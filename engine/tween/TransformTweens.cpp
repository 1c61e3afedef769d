/*
 * Builds tweens out of a getter and a setter on a game object's transform. The public functions
 * pick a space or axis and pass through a few helpers; detail::makeValue wraps the two callbacks
 * with the end value and duration, and targeted ties the result to the object and adds it to the
 * current engine's TweenSystem. Callbacks outlive the call that made them, so they hold a Ref to
 * the game object, not the Transform reference, and test it on each use: with the object gone,
 * reads give zero and writes do nothing.
 */
#include "engine/tween/TransformTweens.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/tween/TweenSystem.h"

namespace engine {

namespace {

enum class Space { World, Local };

Vec3 readPosition(GameObject& g, Space s) { return s == Space::World ? g.transform()->position() : g.transform()->localPosition(); }
void writePosition(GameObject& g, Space s, Vec3 v) {
    if (s == Space::World) g.transform()->setPosition(v);
    else g.transform()->setLocalPosition(v);
}

// Returns a reference into v, so assigning through it changes that component. An axis other than 0
// or 1 means z.
float& axisOf(Vec3& v, int axis) { return axis == 0 ? v.x : (axis == 1 ? v.y : v.z); }

Tween targeted(Transform& t, std::shared_ptr<detail::TweenCore> core) {
    GameObject* go = t.gameObject();
    // The target is filled in before add, because the core is handed over there.
    core->target.reset(go);
    core->hasTarget = true;
    return Engine::current().system<TweenSystem>().add(std::move(core));
}

Tween move(Transform& t, Space s, Vec3 to, float seconds) {
    Ref<GameObject> g(t.gameObject());
    return targeted(t, detail::makeValue<Vec3>([g, s] { return g ? readPosition(*g, s) : Vec3{}; },
                                               [g, s](Vec3 v) { if (g) writePosition(*g, s, v); }, to, seconds));
}

Tween moveAxis(Transform& t, Space s, int axis, float to, float seconds) {
    Ref<GameObject> g(t.gameObject());
    return targeted(t, detail::makeValue<float>(
                           [g, s, axis] {
                               if (!g) return 0.0f;
                               // The named copy is needed: axisOf takes a non-const reference,
                               // which cannot bind to a returned temporary.
                               Vec3 p = readPosition(*g, s);
                               return axisOf(p, axis);
                           },
                           [g, s, axis](float v) {
                               if (!g) return;
                               // The position is read afresh on each write and only one component
                               // replaced, so tweens on different axes of one object can run
                               // together. Writing x = 5 at (1, 2, 3) gives (5, 2, 3), whatever
                               // moved y and z meanwhile.
                               Vec3 p = readPosition(*g, s);
                               axisOf(p, axis) = v;
                               writePosition(*g, s, p);
                           },
                           to, seconds));
}

// The short way round: each angle's change within [-180, 180], keeping the sign of a half turn.
float shortTurn(float d) {
    // fmod keeps the sign and leaves a value within (-360, 360), so one correction is enough: 350
    // becomes -10, -190 becomes 170, and 540 becomes 180. The strict comparisons leave 180 and
    // -180 as they are.
    d = std::fmod(d, 360.0f);
    if (d > 180) d -= 360;
    if (d < -180) d += 360;
    return d;
}

Tween rotate(Transform& t, Space s, Vec3 to, float seconds, RotateMode mode) {
    Ref<GameObject> g(t.gameObject());
    // Stays empty unless the mode is Fast, so the other modes keep the whole change and can make
    // full turns. In Fast mode, going from 350 to 10 is a change of -340, which shortTurn makes
    // 20.
    std::function<void(Vec3&, Vec3&)> adjust;
    if (mode == RotateMode::Fast)
        adjust = [](Vec3&, Vec3& change) { change = {shortTurn(change.x), shortTurn(change.y), shortTurn(change.z)}; };
    return targeted(t, detail::makeValue<Vec3>(
                           [g, s] {
                               // Angles are read and written as a triple in one space; mixing
                               // world reads with local writes would make a parented object jump.
                               if (!g) return Vec3{};
                               return s == Space::World ? g->transform()->eulerAngles() : g->transform()->localEulerAngles();
                           },
                           [g, s](Vec3 e) {
                               if (!g) return;
                               if (s == Space::World) g->transform()->setEulerAngles(e);
                               else g->transform()->setLocalEulerAngles(e);
                           },
                           to, seconds, std::move(adjust)));
}

// Works as moveAxis does, re-reading the scale on each write so that the other two components keep
// their current values.
Tween scaleAxis(Transform& t, int axis, float to, float seconds) {
    Ref<GameObject> g(t.gameObject());
    return targeted(t, detail::makeValue<float>(
                           [g, axis] {
                               if (!g) return 0.0f;
                               Vec3 v = g->transform()->localScale();
                               return axisOf(v, axis);
                           },
                           [g, axis](float f) {
                               if (!g) return;
                               Vec3 v = g->transform()->localScale();
                               axisOf(v, axis) = f;
                               g->transform()->setLocalScale(v);
                           },
                           to, seconds));
}

}  // namespace

Tween DOMove(Transform& t, Vec3 to, float seconds) { return move(t, Space::World, to, seconds); }
Tween DOMoveX(Transform& t, float to, float seconds) { return moveAxis(t, Space::World, 0, to, seconds); }
Tween DOMoveY(Transform& t, float to, float seconds) { return moveAxis(t, Space::World, 1, to, seconds); }
Tween DOMoveZ(Transform& t, float to, float seconds) { return moveAxis(t, Space::World, 2, to, seconds); }
Tween DOLocalMove(Transform& t, Vec3 to, float seconds) { return move(t, Space::Local, to, seconds); }
Tween DOLocalMoveX(Transform& t, float to, float seconds) { return moveAxis(t, Space::Local, 0, to, seconds); }
Tween DOLocalMoveY(Transform& t, float to, float seconds) { return moveAxis(t, Space::Local, 1, to, seconds); }
Tween DOLocalMoveZ(Transform& t, float to, float seconds) { return moveAxis(t, Space::Local, 2, to, seconds); }

Tween DORotate(Transform& t, Vec3 toEuler, float seconds, RotateMode mode) {
    return rotate(t, Space::World, toEuler, seconds, mode);
}
Tween DOLocalRotate(Transform& t, Vec3 toEuler, float seconds, RotateMode mode) {
    return rotate(t, Space::Local, toEuler, seconds, mode);
}

// Writes all three components each time, so a single-axis scale tween running on the same object
// competes with it and the later write in a frame wins.
Tween DOScale(Transform& t, Vec3 to, float seconds) {
    Ref<GameObject> g(t.gameObject());
    return targeted(t, detail::makeValue<Vec3>([g] { return g ? g->transform()->localScale() : Vec3{}; },
                                               [g](Vec3 v) { if (g) g->transform()->setLocalScale(v); }, to, seconds));
}
// Each axis runs from its own current scale to the same number, so proportions are not kept: (1,
// 2, 3) scaled to 2 ends at (2, 2, 2).
Tween DOScale(Transform& t, float to, float seconds) { return DOScale(t, Vec3{to, to, to}, seconds); }
Tween DOScaleX(Transform& t, float to, float seconds) { return scaleAxis(t, 0, to, seconds); }
Tween DOScaleY(Transform& t, float to, float seconds) { return scaleAxis(t, 1, to, seconds); }
Tween DOScaleZ(Transform& t, float to, float seconds) { return scaleAxis(t, 2, to, seconds); }

}  // namespace engine
