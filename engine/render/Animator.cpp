/*
 * Plays sprite, transform and activation curves from a controller's states, fires clip events and
 * moves between states. AnimatorSystem calls Advance in the animation phase; it moves time_ on,
 * fires the events passed, applies the curves and then takes at most one transition. Parameters
 * set from outside wait in values_ until a transition tests them. bind() must succeed before
 * states or values are used, since it rebuilds them when the controller changes. Events and curves
 * can run code that disables, restarts or destroys the animator, so Advance checks its state again
 * after both.
 */
#include "engine/render/Animator.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace engine {
namespace {

// Advances every enabled animator on an active object, in scene order, in the animation phase.
class AnimatorSystem : public EngineSystem {
public:
    void onAnimate() override {
        // Advancing one animator can destroy others, so the list holds Refs, which then read as
        // null, and the enabled test is made just before the call. Animators created during the
        // loop wait for the next pass.
        std::vector<Ref<Animator>> all;
        for (Animator* a : FindObjectsOfType<Animator>()) all.emplace_back(a);
        for (auto& r : all) {
            Animator* a = r.get();
            if (!a || !a->isActiveAndEnabled()) continue;
            a->Advance(a->updateMode == AnimatorUpdateMode::UnscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime());
        }
    }
};

constexpr int kMaxLoopsPerAdvance = 1000;

// A state without a clip counts as one second long, so exit times and normalized time still work
// for it.
float clipLength(const AnimatorStateDef& s) { return s.clip ? s.clip->duration : 1.0f; }

// The index of the last key at or before t (0 when t is before the first).
size_t keyAt(const AnimationCurve& c, float t) {
    size_t i = 0;
    while (i + 1 < c.keys.size() && c.keys[i + 1].time <= t) ++i;
    return i;
}

// Values hold before the first key and after the last; constant curves step instead of blending.
// Keys of 0 at 0 s and 4 at 2 s give 1 at 0.5 s. The curve must have a key, which applyCurves
// checks.
Vec3 sampleVector(const AnimationCurve& c, float t) {
    size_t i = keyAt(c, t);
    const auto& a = c.keys[i];
    if (c.constant || i + 1 >= c.keys.size() || t <= a.time) return a.vector;
    const auto& b = c.keys[i + 1];
    float span = b.time - a.time;
    return span > 0 ? Vec3::lerp(a.vector, b.vector, clamp01((t - a.time) / span)) : b.vector;
}

// Bits 1, 2 and 4 select x, y and z. An axis without its bit keeps the current value, so a curve
// for x alone leaves y and z to other code.
Vec3 withAxes(Vec3 current, Vec3 value, unsigned axes) {
    if (axes & 1) current.x = value.x;
    if (axes & 2) current.y = value.y;
    if (axes & 4) current.z = value.z;
    return current;
}

}  // namespace

// An unknown name returns false and leaves out unchanged.
bool enumFromName(std::string_view name, AnimatorUpdateMode& out) {
    if (name == "Normal") out = AnimatorUpdateMode::Normal;
    else if (name == "UnscaledTime") out = AnimatorUpdateMode::UnscaledTime;
    else return false;
    return true;
}

// Binds lazily: callers run it first, and it costs one comparison while the controller stays the
// same. A different controller discards parameters, cached targets and the current state, because
// their indices and paths belong to the old one. Returns false without a controller.
bool Animator::bind() {
    if (controller == bound_) return bound_ != nullptr;
    bound_ = controller;
    values_.clear();
    targets_.clear();
    state_ = -1;
    time_ = 0;
    fresh_ = true;
    if (!bound_) return false;
    // values_ runs parallel to the controller's parameters, so an index from findParameter fits
    // both.
    for (const auto& p : bound_->parameters) values_.push_back(p.defaultValue);
    state_ = bound_->defaultState;
    return true;
}

void Animator::OnEnable() {
    Engine::current().system<AnimatorSystem>();
    if (resetOnEnable_) {
        resetOnEnable_ = false;
        // Dropping bound_ makes the next bind() see a change and start over from the default state
        // and parameter values.
        bound_.reset();
        state_ = -1;
    }
}

void Animator::OnDisable() {
    // Deactivating the object or an ancestor asks for a restart; disabling just this component
    // keeps the state, time and parameters.
    if (!gameObject()->activeInHierarchy()) resetOnEnable_ = true;
}

// Needs a successful bind() and a valid index. The time is in clip lengths: 0.5 of a 2 s clip
// starts at 1 s, and negatives start at 0. Setting fresh_ lets events at the start time fire and
// tells a running Advance that the state was restarted, even if it is the same one.
void Animator::enter(int state, float normalizedTime) {
    state_ = state;
    time_ = std::max(0.0f, normalizedTime) * clipLength(bound_->states[size_t(state)]);
    fresh_ = true;
}

void Animator::Play(std::string stateName) { Play(stateName, 0, 0); }

void Animator::Play(const std::string& stateName, int layer, float normalizedTime) {
    if (!bind()) {
        Log::Error("Animator on \"{0}\" has no controller; Play(\"{1}\") ignored", name(), stateName);
        return;
    }
    if (layer != 0 && layer != -1) {
        Log::Error("Animator on \"{0}\" has one layer; Play(\"{1}\", {2}) ignored", name(), stateName, layer);
        return;
    }
    int s = stateName.empty() ? -1 : bound_->findState(stateName);
    if (s < 0) {
        Log::Error("Animator on \"{0}\": no state \"{1}\" in \"{2}\"", name(), stateName, bound_->path());
        return;
    }
    // Only the state and time change here; the new pose is applied by the next Advance.
    enter(s, normalizedTime);
}

bool Animator::HasState(const std::string& stateName) const {
    // Looks in controller rather than bound_, so the question does not trigger a rebind.
    const auto& c = controller;
    return c && c->findState(stateName) >= 0;
}

void Animator::SetBool(const std::string& param, bool value) {
    if (!bind()) {
        Log::Error("Animator on \"{0}\" has no controller; SetBool(\"{1}\") ignored", name(), param);
        return;
    }
    int i = bound_->findParameter(param);
    if (i < 0 || bound_->parameters[size_t(i)].type != AnimatorParameter::Type::Bool) {
        Log::Error("Animator on \"{0}\": no bool parameter \"{1}\"", name(), param);
        return;
    }
    values_[size_t(i)] = value;
}

bool Animator::GetBool(const std::string& param) const {
    // The cast is needed because a read may be the first use after a controller change, and bind()
    // then fills values_.
    if (!const_cast<Animator*>(this)->bind()) return false;
    int i = bound_->findParameter(param);
    if (i < 0 || bound_->parameters[size_t(i)].type != AnimatorParameter::Type::Bool) {
        Log::Error("Animator on \"{0}\": no bool parameter \"{1}\"", name(), param);
        return false;
    }
    return values_[size_t(i)];
}

void Animator::SetTrigger(std::string param) {
    if (!bind()) {
        Log::Error("Animator on \"{0}\" has no controller; SetTrigger(\"{1}\") ignored", name(), param);
        return;
    }
    int i = bound_->findParameter(param);
    if (i < 0 || bound_->parameters[size_t(i)].type != AnimatorParameter::Type::Trigger) {
        Log::Error("Animator on \"{0}\": no trigger \"{1}\"", name(), param);
        return;
    }
    // The trigger stays set until a transition that tests it is taken, ResetTrigger clears it or
    // bind() rebuilds the values.
    values_[size_t(i)] = true;
}

void Animator::ResetTrigger(std::string param) {
    if (!bind()) return;
    int i = bound_->findParameter(param);
    if (i < 0 || bound_->parameters[size_t(i)].type != AnimatorParameter::Type::Trigger) {
        Log::Error("Animator on \"{0}\": no trigger \"{1}\"", name(), param);
        return;
    }
    values_[size_t(i)] = false;
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int) const {
    AnimatorStateInfo info;
    if (!const_cast<Animator*>(this)->bind() || state_ < 0) return info;
    const auto& s = bound_->states[size_t(state_)];
    info.name = s.name;
    info.length = clipLength(s);
    info.loop = s.clip && s.clip->loop;
    // time_ is not wrapped on looping clips, so 5 s into a 2 s clip reads 2.5: two full loops and
    // half of the third.
    info.normalizedTime = time_ / info.length;
    return info;
}

// Caches lookups by path, with the empty path meaning the animator's own object. An entry whose
// object is missing or destroyed is searched for again on the next use, so children added later
// are found.
GameObject* Animator::target(const std::string& path) {
    if (path.empty()) return gameObject();
    for (auto& t : targets_)
        if (t.path == path) {
            if (!t.object) {
                Transform* found = transform()->Find(path);
                t.object.reset(found ? found->gameObject() : nullptr);
            }
            return t.object.get();
        }
    Transform* found = transform()->Find(path);
    targets_.push_back({path, Ref<GameObject>(found ? found->gameObject() : nullptr)});
    return targets_.back().object.get();
}

void Animator::fireEvents(const AnimationClip& clip, float from, float to, bool includeFrom) {
    Ref<Animator> self(this);
    const int state = state_;
    auto fire = [&](const AnimationEvent& e) {
        if (Registry::sendMessage(*gameObject(), e.function, e.argument) == 0)
            Log::Error("Animation event \"{0}\" of clip \"{1}\" on \"{2}\": no component has that method", e.function,
                       clip.name, name());
        // A call may deactivate, disable or restart this animator; the rest of this advance is then void.
        return self && isActiveAndEnabled() && state_ == state && !fresh_ && bound_ == controller;
    };
    const float d = clip.duration;
    // The window excludes from and includes to, so an event on the boundary between two advances
    // fires once. A fresh state includes from as well, or an event at time 0 would be lost.
    auto due = [&](float at) { return (includeFrom ? at >= from : at > from) && at <= to; };
    if (!clip.loop) {
        for (const auto& e : clip.events)
            if (e.time <= d && due(e.time) && !fire(e)) return;
        return;
    }
    // Walks the loops the window touches. With d = 1, from 0.9 and to 1.1, k runs over 0 and 1,
    // and an event at 0 falls due at 1.0.
    long first = long(std::floor(from / d)), last = long(std::floor(to / d));
    // Bounds the work when a huge step meets a very short clip; events in later loops are dropped.
    last = std::min(last, first + kMaxLoopsPerAdvance);
    for (long k = first; k <= last; ++k)
        for (const auto& e : clip.events) {
            if (e.time > d) continue;
            if (due(float(k) * d + e.time) && !fire(e)) return;
        }
}

void Animator::applyCurves(const AnimationClip& clip, float t) {
    // Looping clips wrap, so 2.5 s into a 1 s clip samples 0.5; others hold their last pose.
    float local = clip.loop ? std::fmod(t, clip.duration) : std::min(t, clip.duration);
    for (const AnimationCurve& c : clip.curves) {
        GameObject* g = target(c.path);
        if (!g || c.keys.empty()) continue;
        Transform* tr = g->transform();
        switch (c.property) {
            case CurveProperty::Sprite:
                if (auto* h = g->GetComponent<ISpriteHolder>()) h->SetAnimatedSprite(c.keys[keyAt(c, local)].sprite);
                break;
            case CurveProperty::Active: {
                bool v = c.keys[keyAt(c, local)].flag;
                // May run enable and disable callbacks, even on this animator; Advance tests for
                // that once the curves are done.
                if (g->activeSelf() != v) g->SetActive(v);
                break;
            }
            case CurveProperty::Enabled: {
                bool v = c.keys[keyAt(c, local)].flag;
                for (auto& comp : g->components())
                    if (c.component == comp->typeName()) {
                        if (comp->enabled() != v) comp->setEnabled(v);
                        break;
                    }
                break;
            }
            case CurveProperty::Position: {
                Vec3 cur = tr->localPosition(), v = withAxes(cur, sampleVector(c, local), c.axes);
                // Equal values are not written, so a still pose does not mark the transform as
                // changed and move a physics body that follows it.
                if (!(v == cur)) tr->setLocalPosition(v);
                break;
            }
            case CurveProperty::Scale: {
                Vec3 cur = tr->localScale(), v = withAxes(cur, sampleVector(c, local), c.axes);
                if (!(v == cur)) tr->setLocalScale(v);
                break;
            }
            case CurveProperty::Rotation: {
                // With all three axes animated the current angles would be overwritten, so they
                // are not read.
                Vec3 cur = c.axes == 7 ? Vec3{} : tr->localEulerAngles();
                Quat q = Quat::euler(withAxes(cur, sampleVector(c, local), c.axes));
                // Compared as orientations, since different Euler angles can describe the same
                // rotation.
                if (Quat::angle(q, tr->localRotation()) > 1e-4f) tr->setLocalRotation(q);
                break;
            }
        }
    }
}

// Conditions are joined by AND, and an empty list holds. A trigger needs to be set, whatever
// c.value says. An exit time is an additional demand, not an alternative.
bool Animator::conditionsHold(const AnimatorTransition& t, float prevNorm, float norm, bool looping) const {
    for (const auto& c : t.conditions) {
        bool v = values_[size_t(c.parameter)];
        if (bound_->parameters[size_t(c.parameter)].type == AnimatorParameter::Type::Trigger) {
            if (!v) return false;
        } else if (v != c.value) {
            return false;
        }
    }
    if (!t.hasExitTime) return true;
    if (looping && t.exitTime < 1) {
        // Once per loop, on crossing the same point of the clip.
        float k = std::floor(norm - t.exitTime);
        // With exitTime 0.75, going from 1.7 to 1.8 gives k = 1 and 1.75 > 1.7, so it holds; from
        // 1.8 to 1.9 the point is already behind. A condition that turns true after the crossing
        // waits for the next loop.
        return k >= 0 && t.exitTime + k > prevNorm;
    }
    // Without looping, or with an exit time of 1 or more, this stays true once reached, so a later
    // parameter change can still start the transition.
    return norm >= t.exitTime;
}

void Animator::take(const AnimatorTransition& t) {
    // Uses up just the triggers this transition tested; others stay set for later transitions.
    for (const auto& c : t.conditions)
        if (bound_->parameters[size_t(c.parameter)].type == AnimatorParameter::Type::Trigger) values_[size_t(c.parameter)] = false;
    enter(t.to, 0);
    const auto& s = bound_->states[size_t(state_)];
    // Shows the first pose of the new state in the same frame. Its events at time 0 are left to
    // the next Advance, which finds fresh_ set.
    if (s.clip) applyCurves(*s.clip, 0);
}

void Animator::Advance(float dt) {
    if (!bind() || state_ < 0) return;
    // The rest of the function reads this local handle because an event may make bind() replace
    // bound_.
    AnimatorControllerPtr ctrl = bound_;
    const AnimatorStateDef& st = ctrl->states[size_t(state_)];
    const float length = clipLength(st);
    // Negative factors count as zero, so time stands still rather than running backwards. A dt of
    // 0.02 with speeds 2 and 0.5 advances 0.02.
    const float step = std::max(0.0f, dt) * std::max(0.0f, speed) * std::max(0.0f, st.speed);
    const float prev = time_;
    const int state = state_;
    time_ += step;
    const bool wasFresh = fresh_;
    // Cleared before events run, so finding it set afterwards means that one of them restarted a
    // state.
    fresh_ = false;
    if (st.clip) {
        Ref<Animator> self(this);
        fireEvents(*st.clip, prev, time_, wasFresh);
        // self is tested first because the other checks read members of an object that an event
        // may have destroyed.
        if (!self || !isActiveAndEnabled() || state_ != state || fresh_ || bound_ != ctrl) return;
        applyCurves(*st.clip, time_);
        if (!self || !isActiveAndEnabled() || state_ != state || fresh_ || bound_ != ctrl) return;
    }
    const bool looping = st.clip && st.clip->loop;
    const float prevNorm = prev / length, norm = time_ / length;
    // The first match wins, so list order is priority, and these transitions go before the state's
    // own. The self test stops a condition that stays true from restarting its target at each
    // advance.
    for (const auto& t : ctrl->anyState) {
        if (!t.canTransitionToSelf && t.to == state_) continue;
        if (conditionsHold(t, prevNorm, norm, looping)) return take(t);
    }
    for (const auto& t : st.transitions)
        if (conditionsHold(t, prevNorm, norm, looping)) return take(t);
}

// The cast picks the one-string overload of Play, which starts the named state from its beginning.
void Animator::describe(Schema& s) {
    s.field("controller", &Animator::controller)
        .field("speed", &Animator::speed)
        .field("updateMode", &Animator::updateMode)
        .method("Play", static_cast<void (Animator::*)(std::string)>(&Animator::Play))
        .method("SetTrigger", &Animator::SetTrigger)
        .method("ResetTrigger", &Animator::ResetTrigger);
}
ENGINE_REGISTER(Animator)

}  // namespace engine
