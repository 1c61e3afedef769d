/*
 * Advances tweens along their timelines, writes the eased values and runs the callbacks, both for
 * single tweens and for sequences that drive other tweens. Each frame onAfterUpdate passes a
 * tween's new elapsed time to gotoTime, which works out the loop and fraction and hands them to
 * the virtual render; jumps, completion and sequences go through gotoTime too. The system's list
 * owns the standalone cores, a sequence owns its children, and handles hold weak references.
 * Killing only marks a core, and prune drops it later, so code must test killed after anything
 * that can run a callback.
 */
#include "engine/tween/Tween.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <exception>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/tween/TweenSystem.h"

namespace engine {

namespace detail {

namespace {
// Frame times are floats summed in doubles: a loop that ends within this of a frame ends on it.
constexpr double kTimeEpsilon = 1e-6;

// Overloads that give ValueCore one spelling for its four value types. k is not clamped, so a
// curve that leaves 0..1 overshoots the end value, and Incremental loops can pass k above 1.
float addScaled(float s, float c, float k) { return s + c * k; }
Vec2 addScaled(Vec2 s, Vec2 c, float k) { return s + c * k; }
Vec3 addScaled(Vec3 s, Vec3 c, float k) { return s + c * k; }
Color addScaled(Color s, Color c, float k) { return {s.r + c.r * k, s.g + c.g * k, s.b + c.b * k, s.a + c.a * k}; }
float add(float a, float b) { return a + b; }
Vec2 add(Vec2 a, Vec2 b) { return a + b; }
Vec3 add(Vec3 a, Vec3 b) { return a + b; }
Color add(Color a, Color b) { return {a.r + b.r, a.g + b.g, a.b + b.b, a.a + b.a}; }
float sub(float a, float b) { return a - b; }
Vec2 sub(Vec2 a, Vec2 b) { return a - b; }
Vec3 sub(Vec3 a, Vec3 b) { return a - b; }
Color sub(Color a, Color b) { return {a.r - b.r, a.g - b.g, a.b - b.b, a.a - b.a}; }
}  // namespace

// A custom curve takes precedence over the easing kind. If it throws, the raw fraction is used, so
// the tween carries on linearly for that step instead of being removed.
float TweenCore::easeAt(float fraction) const {
    if (curve) {
        try {
            return curve(fraction);
        } catch (const std::exception& e) {
            Log::Error("Tween easing curve failed: {0}", e.what());
            return fraction;
        }
    }
    return EasingFunction(ease, fraction);
}

// Swallows std::exception here so that a failing callback is only logged. If it reached the catch
// in gotoTime, the whole tween would be removed.
void TweenCore::fire(const std::function<void()>& fn, const char* what) {
    if (!fn) return;
    try {
        fn();
    } catch (const std::exception& e) {
        Log::Error("Tween {0} failed: {1}", what, e.what());
    }
}

// The one place where time turns into a value. It may move forwards or backwards, and it ignores
// paused, so Goto and Complete also work on a paused tween.
void TweenCore::gotoTime(double t) {
    if (killed) return;
    elapsed = std::max(0.0, t);
    // Only stops the write; the next onAfterUpdate finds the dead binding and kills the tween
    // silently.
    if (!bindingsAlive()) return;
    // A tween that has already started passes even when moved back into its delay, so that a
    // rewinding sequence can put the start value back.
    if (elapsed + kTimeEpsilon < delay && !started) return;
    try {
        if (!started) {
            // Set before startup and OnStart, so a callback that moves this same tween does not
            // start it a second time.
            started = true;
            startup();
            fire(onStart, "OnStart");
            // Any callback may kill the tween, hence this test after the calls that can run one.
            if (killed) return;
        }
        const double tt = std::max(0.0, elapsed - delay);
        const int n = loopCount();
        int loop = 0;
        float fraction = 1;
        bool done = false;
        // Without a length there is no fraction to compute: the tween is at its end as soon as the
        // delay is over. DelayedCall relies on this.
        if (duration <= 0) {
            loop = endless() ? 0 : n - 1;
            done = true;
        } else {
            // Example with duration 0.5 and 3 loops: at tt 1.2, l is 2 and the fraction is (1.2 -
            // 1.0) / 0.5 = 0.4. At tt 1.5, l is 3, so the last loop (index 2) is rendered at
            // fraction 1 and the tween is done.
            double l = std::floor((tt + kTimeEpsilon) / duration);
            if (!endless() && l >= n) {
                loop = n - 1;
                done = true;
            } else {
                // The cap keeps the conversion to int in range when an endless tween has run
                // through a huge number of loops. The fraction below still uses the uncapped l.
                loop = int(std::min(l, double(INT_MAX / 2)));
                // The epsilon can round l up while tt is still just short of the loop boundary,
                // which would give a slightly negative fraction; the clamp turns it into 0.
                fraction = float(std::clamp((tt - l * duration) / duration, 0.0, 1.0));
            }
        }
        // Odd loops of a Yoyo run backwards, so a Yoyo with 2 loops ends on loop 1 with fraction 1
        // mirrored to 0, back at its start value.
        const float mirrored = (loopType == LoopType::Yoyo && loop % 2 == 1) ? 1 - fraction : fraction;
        render(mirrored, loop);
        if (killed) return;
        fire(onUpdate, "OnUpdate");
        const int nowCompleted = done ? n : loop;
        // One step can cross several loops: a jump from loop 0 into loop 3 runs OnStepComplete
        // three times. The loop stops if one of those calls kills the tween.
        while (completedLoops < nowCompleted && !killed) {
            ++completedLoops;
            fire(onStepComplete, "OnStepComplete");
        }
        // After a move backwards the count drops to the loop now playing, so the loops played
        // again report their end again.
        completedLoops = std::min(completedLoops, nowCompleted);
        if (!done) {
            // Moving back from the end re-arms completion. This matters for nested tweens, which
            // outlive their completion and can be replayed by their sequence.
            completed = false;
        } else if (!completed && !killed) {
            completed = true;
            fire(onComplete, "OnComplete");
            // A nested tween stays alive after completing because its sequence may still rewind
            // it; a standalone one is removed, with OnKill after OnComplete.
            if (!nested) kill(false);
        }
    } catch (const std::exception& e) {
        Log::Error("Tween failed and was removed: {0}", e.what());
        kill(true);
    }
}

// A finite tween simply jumps to its total time, so gotoTime reports the remaining loops and
// completes it. An endless one has no such time and is finished by hand below.
void TweenCore::completeNow() {
    if (killed) return;
    if (!bindingsAlive()) { kill(true); return; }
    if (!endless()) {
        gotoTime(totalSeconds());
        return;
    }
    if (!started) {
        started = true;
        startup();
        fire(onStart, "OnStart");
    }
    // Example with duration 2, no delay and elapsed 5: the current loop is floor(2.5) = 2, shown
    // at its end. An odd Yoyo loop ends at fraction 0 instead.
    const int loop = duration > 0 ? int(std::min(std::floor(std::max(0.0, elapsed - delay) / duration), double(INT_MAX / 2))) : 0;
    render(loopType == LoopType::Yoyo && loop % 2 == 1 ? 0.0f : 1.0f, loop);
    fire(onUpdate, "OnUpdate");
    if (killed) return;
    completed = true;
    fire(onComplete, "OnComplete");
    if (!nested) kill(false);
}

// The flag is set before anything else, so a kill from inside OnKill returns at once and OnKill
// runs at most once.
void TweenCore::kill(bool silently) {
    if (killed) return;
    killed = true;
    killChildren();
    if (!silently) fire(onKill, "OnKill");
}

// ---- value tweens ------------------------------------------------------------------------------

template <class T>
struct ValueCore : TweenCore {
    std::function<T()> get;
    std::function<void(T)> set;
    std::function<void(T& start, T& change)> adjust;
    T end{}, start{}, change{};

    // Runs once, after the delay, so the start value is the one in force at that moment. With
    // start 2 and end 5, change is 3, or 5 when relative. adjust comes last because it needs both
    // results.
    void startup() override {
        start = get ? get() : T{};
        change = sub(relative ? add(start, end) : end, start);
        if (adjust) adjust(start, change);
    }
    // Incremental adds whole changes for the loops already played: start 2, change 3, loop 2 and a
    // linear fraction 0.5 give k = 2.5 and the value 9.5.
    void render(float fraction, int loop) override {
        const float k = easeAt(fraction) + float(loopType == LoopType::Incremental ? loop : 0);
        if (set) set(addScaled(start, change, k));
    }
};

// The body is in this source file, so other sources can link only against the four instantiations
// below. A new value type needs one there, as well as its add, sub and addScaled.
template <class T>
std::shared_ptr<TweenCore> makeValue(std::function<T()> get, std::function<void(T)> set, T to, float seconds,
                                     std::function<void(T&, T&)> adjust) {
    auto c = std::make_shared<ValueCore<T>>();
    c->get = std::move(get);
    c->set = std::move(set);
    c->end = to;
    c->adjust = std::move(adjust);
    c->duration = std::max(0.0f, seconds);
    return c;
}

template std::shared_ptr<TweenCore> makeValue<float>(std::function<float()>, std::function<void(float)>, float, float,
                                                     std::function<void(float&, float&)>);
template std::shared_ptr<TweenCore> makeValue<Vec2>(std::function<Vec2()>, std::function<void(Vec2)>, Vec2, float,
                                                    std::function<void(Vec2&, Vec2&)>);
template std::shared_ptr<TweenCore> makeValue<Vec3>(std::function<Vec3()>, std::function<void(Vec3)>, Vec3, float,
                                                    std::function<void(Vec3&, Vec3&)>);
template std::shared_ptr<TweenCore> makeValue<Color>(std::function<Color()>, std::function<void(Color)>, Color, float,
                                                     std::function<void(Color&, Color&)>);

// ---- sequences ---------------------------------------------------------------------------------

struct SequenceCore : TweenCore {
    // One entry on the timeline, holding either a tween or a callback. A callback has no length,
    // so its end is its start.
    struct Item {
        double start = 0;
        std::shared_ptr<TweenCore> tween;  // or a callback
        std::function<void()> call;
        double end() const { return tween ? start + tween->totalSeconds() : start; }
    };
    std::vector<Item> items;
    double lastStart = 0;
    // Below 0 so that a callback placed at time 0 passes the "after a" test in the first moveTo.
    double lastPos = -1;  // nothing played yet
    // -1 means no loop has been rendered yet, so the first render has no earlier loop to finish.
    int lastLoop = -1;

    // Starts from the present duration and therefore never shrinks it. That keeps the waits added
    // by AppendInterval, which have no item of their own.
    void refreshDuration() {
        double d = duration;
        for (auto& i : items) d = std::max(d, i.end());
        duration = float(d);
    }

    // Plays everything between the last position and b. The new position is stored before any item
    // runs.
    void moveTo(double b) {
        const double a = lastPos;
        if (b == a) return;
        lastPos = b;
        if (b > a) {
            for (size_t i = 0; i < items.size() && !killed; ++i) {
                Item& it = items[i];
                if (!it.tween) {
                    // The range excludes a and includes b, so a callback is not repeated by the
                    // next step that begins where this one ended.
                    if (it.start > a + kTimeEpsilon && it.start <= b + kTimeEpsilon) fire(it.call, "sequence callback");
                } else if (it.start <= b + kTimeEpsilon && it.end() >= a) {
                    it.tween->gotoTime(std::clamp(b - it.start, 0.0, it.tween->totalSeconds()));
                }
            }
        } else {
            // Rewinds in reverse order, so where two tweens write the same property, the earlier
            // item writes last and its start value remains. Callbacks are not run backwards, and
            // tweens that never started have nothing to undo.
            for (size_t i = items.size(); i-- > 0 && !killed;) {
                Item& it = items[i];
                if (it.tween && it.tween->started && it.start <= a && it.end() >= b)
                    it.tween->gotoTime(std::clamp(b - it.start, 0.0, it.tween->totalSeconds()));
            }
        }
    }

    void render(float fraction, int loop) override {
        if (lastLoop >= 0 && loop != lastLoop) {
            // Finish the loop that was playing, then rewind unless the next one plays backwards.
            const bool wasForward = !(loopType == LoopType::Yoyo && lastLoop % 2 == 1);
            // With duration 2 and Restart, a frame that goes from 1.9 to 0.1 of the next loop
            // moves to 2, then 0, then 0.1. Without the stop at 2, the tweens near the end would
            // miss their final values.
            moveTo(wasForward ? duration : 0.0);
            if (loopType != LoopType::Yoyo) moveTo(0.0);
        }
        lastLoop = loop;
        // The sequence's own easing bends the position on the timeline; each child then applies
        // its own easing to the time it receives.
        moveTo(double(easeAt(fraction)) * duration);
    }

    // Children are killed silently: only the sequence's own OnKill can run.
    void killChildren() override {
        for (auto& i : items)
            if (i.tween) i.tween->kill(true);
    }
};

}  // namespace detail

using detail::SequenceCore;
using detail::TweenCore;

namespace {
TweenSystem& tweens() { return Engine::current().system<TweenSystem>(); }

/// The core behind a handle when the handle may still change it (not inside a sequence).
std::shared_ptr<TweenCore> controllable(const std::shared_ptr<TweenCore>& c) {
    return (c && !c->killed && !c->nested) ? c : nullptr;
}
}  // namespace

// ---- the system --------------------------------------------------------------------------------

TweenSystem::~TweenSystem() {
    // Tweens may hold the last references to each other; their callbacks must not run now.
    for (auto& t : tweens_) t->killed = true;
}

// The list keeps the owning reference and the caller gets a weak handle. createdFrame makes
// onAfterUpdate skip the tween during the frame it was made in.
Tween TweenSystem::add(std::shared_ptr<TweenCore> core) {
    core->createdFrame = Engine::current().frameCount();
    tweens_.push_back(core);
    return Tween(core);
}

void TweenSystem::onAfterUpdate() {
    auto& time = Engine::current().time();
    const int64_t frame = time.frameCount;
    // Callbacks may add tweens and reallocate tweens_, so the loop walks a copy, which also keeps
    // each core alive while it runs.
    auto snapshot = tweens_;
    for (auto& t : snapshot) {
        // Tested here and not when copying, because an earlier tween's callback may have killed
        // this one or put it in a sequence.
        if (t->killed || t->nested) continue;
        // Comes before the pause test, so a paused tween whose owner is gone is removed as well.
        if (!t->bindingsAlive()) { t->kill(true); continue; }
        if (t->createdFrame >= frame || t->paused) continue;
        const double dt = t->unscaled ? time.unscaledDeltaTime : time.deltaTime;
        t->gotoTime(t->elapsed + dt);
    }
    prune();
}

// Silent kills run no callbacks and nothing is erased here, so the list can be walked without a
// copy. Only bindings to the game object itself match; bindings to its components are left to
// bindingsAlive.
void TweenSystem::onObjectDestroying(GameObject& go) {
    // Drop the closures of tweens bound to the object now rather than on the next update.
    for (auto& t : tweens_) {
        if (t->killed) continue;
        const Object* l = t->link.rawUnchecked();
        const Object* g = t->target.rawUnchecked();
        if ((t->linked && l == &go) || (t->hasTarget && g == &go)) t->kill(true);
    }
}

// Nested tweens leave the list too: their sequence holds them from then on.
void TweenSystem::prune() {
    tweens_.erase(std::remove_if(tweens_.begin(), tweens_.end(),
                                 [](const std::shared_ptr<TweenCore>& t) { return t->killed || t->nested; }),
                  tweens_.end());
}

// Counts instead of using the list's size, since killed and nested entries stay listed until the
// next prune.
int TweenSystem::activeCount() const {
    int n = 0;
    for (auto& t : tweens_)
        if (!t->killed && !t->nested) ++n;
    return n;
}

// ---- handles -----------------------------------------------------------------------------------

bool Tween::IsActive() const {
    auto c = core();
    // A killed core can still be locked until it is pruned, so a live pointer alone does not mean
    // the tween is active.
    return c && !c->killed;
}
bool Tween::IsPlaying() const {
    auto c = core();
    return c && !c->killed && !c->paused;
}
float Tween::Duration() const {
    auto c = core();
    return c ? c->duration : 0;
}
float Tween::Elapsed() const {
    auto c = core();
    return c ? float(std::max(0.0, c->elapsed - c->delay)) : 0;
}
int Tween::CompletedLoops() const {
    auto c = core();
    return c ? c->completedLoops : 0;
}

Tween& Tween::SetEase(Ease ease) {
    // The curve must be cleared, because easeAt prefers it over the easing kind.
    if (auto c = core()) { c->ease = ease; c->curve = nullptr; }
    return *this;
}
Tween& Tween::SetEase(std::function<float(float)> curve) {
    if (auto c = core()) c->curve = std::move(curve);
    return *this;
}
Tween& Tween::SetDelay(float seconds) {
    // Fixed once started: gotoTime subtracts the delay from elapsed, so a later change would make
    // the value jump.
    if (auto c = core(); c && !c->started) c->delay = std::max(0.0f, seconds);
    return *this;
}
Tween& Tween::SetLoops(int loops, LoopType type) {
    if (auto c = core()) {
        // Every negative count is stored as -1.
        c->loops = loops < 0 ? -1 : (loops == 0 ? 1 : loops);
        c->loopType = type;
    }
    return *this;
}
Tween& Tween::SetUnscaled(bool unscaled) {
    if (auto c = core()) c->unscaled = unscaled;
    return *this;
}
Tween& Tween::SetId(int id) {
    if (auto c = core()) c->id = id;
    return *this;
}
Tween& Tween::SetId(std::string id) {
    if (auto c = core()) c->id = std::move(id);
    return *this;
}
Tween& Tween::SetTarget(Object* target) {
    // The flag records that a target was set, which lets bindingsAlive tell "never bound" from
    // "bound and now gone". Passing null removes the binding.
    if (auto c = core()) { c->target.reset(target); c->hasTarget = target != nullptr; }
    return *this;
}
Tween& Tween::SetLink(Object* owner) {
    if (auto c = core()) { c->link.reset(owner); c->linked = owner != nullptr; }
    return *this;
}
Tween& Tween::SetRelative(bool relative) {
    // Only startup reads this flag, so it has no use after the start.
    if (auto c = core(); c && !c->started) c->relative = relative;
    return *this;
}
Tween& Tween::OnStart(std::function<void()> fn) {
    // Each event has a single slot: setting a callback again replaces the earlier one.
    if (auto c = core()) c->onStart = std::move(fn);
    return *this;
}
Tween& Tween::OnUpdate(std::function<void()> fn) {
    if (auto c = core()) c->onUpdate = std::move(fn);
    return *this;
}
Tween& Tween::OnStepComplete(std::function<void()> fn) {
    if (auto c = core()) c->onStepComplete = std::move(fn);
    return *this;
}
Tween& Tween::OnComplete(std::function<void()> fn) {
    if (auto c = core()) c->onComplete = std::move(fn);
    return *this;
}
Tween& Tween::OnKill(std::function<void()> fn) {
    if (auto c = core()) c->onKill = std::move(fn);
    return *this;
}

void Tween::Kill(bool complete) {
    auto c = controllable(core());
    if (!c) return;
    if (complete) c->completeNow();
    // Does nothing if completeNow has already removed the tween, so OnKill is not run twice.
    c->kill(false);
}
void Tween::Pause() {
    if (auto c = controllable(core())) c->paused = true;
}
void Tween::Play() {
    if (auto c = controllable(core())) c->paused = false;
}
void Tween::Complete() {
    if (auto c = controllable(core())) c->completeNow();
}
void Tween::Goto(float seconds, bool andPlay) {
    auto c = controllable(core());
    if (!c) return;
    // Elapsed time includes the delay: with a delay of 0.5, Goto(1) moves to 1.5. A tween still
    // waiting is started by this, and its callbacks run inside the call.
    c->gotoTime(double(c->delay) + std::max(0.0f, seconds));
    c->paused = !andPlay;
}

// ---- sequences ---------------------------------------------------------------------------------

std::shared_ptr<SequenceCore> Sequence::seq() const {
    // Every builder method goes through here, so an empty or killed handle, or one to a plain
    // tween, is ignored without a message, and a started sequence with a warning.
    auto s = std::dynamic_pointer_cast<SequenceCore>(core());
    if (!s || s->killed) return nullptr;
    if (s->started) {
        Log::Warning("A sequence cannot change once it has started");
        return nullptr;
    }
    return s;
}

namespace {
// Setting nested hands the tween over: the system stops updating it, and handles can no longer
// pause, kill or move it. A started tween is refused, as is the sequence itself.
std::shared_ptr<TweenCore> takeChild(SequenceCore& s, const Tween& t, const std::shared_ptr<TweenCore>& c) {
    if (!c || c->killed || c->nested || c->started || c.get() == &s) {
        Log::Warning("Only a new tween that is not in a sequence can join one");
        return nullptr;
    }
    if (c->endless()) Log::Warning("An endless tween in a sequence plays one loop");
    c->nested = true;
    return c;
}
}  // namespace

Sequence& Sequence::Append(const Tween& t) {
    if (auto s = seq())
        if (auto c = takeChild(*s, t, t.core())) {
            // Example: Append 1 s, Join 0.5 s, Append 2 s. The first two start at 0, the third at
            // 1, and the duration becomes 3.
            s->lastStart = s->duration;
            s->items.push_back({s->lastStart, c, nullptr});
            s->refreshDuration();
        }
    return *this;
}
Sequence& Sequence::Join(const Tween& t) {
    if (auto s = seq())
        if (auto c = takeChild(*s, t, t.core())) {
            s->items.push_back({s->lastStart, c, nullptr});
            s->refreshDuration();
        }
    return *this;
}
Sequence& Sequence::Insert(float atSeconds, const Tween& t) {
    if (auto s = seq())
        if (auto c = takeChild(*s, t, t.core())) {
            // Also moves the point that Join uses. Inserting 1 s at 5 into a 3 s sequence leaves a
            // gap and makes the duration 6.
            s->lastStart = std::max(0.0f, atSeconds);
            s->items.push_back({s->lastStart, c, nullptr});
            s->refreshDuration();
        }
    return *this;
}
Sequence& Sequence::AppendInterval(float seconds) {
    if (auto s = seq()) s->duration += std::max(0.0f, seconds);
    return *this;
}
Sequence& Sequence::PrependInterval(float seconds) {
    if (auto s = seq()) {
        const float d = std::max(0.0f, seconds);
        // All items move by the same amount as lastStart and the duration, so nothing needs
        // measuring again.
        for (auto& i : s->items) i.start += d;
        s->lastStart += d;
        s->duration += d;
    }
    return *this;
}
Sequence& Sequence::AppendCallback(std::function<void()> fn) {
    // Sits exactly at the end, so the duration is unchanged. lastStart stays too, and a following
    // Join still lines up with the last tween.
    if (auto s = seq()) s->items.push_back({double(s->duration), nullptr, std::move(fn)});
    return *this;
}
Sequence& Sequence::InsertCallback(float atSeconds, std::function<void()> fn) {
    if (auto s = seq()) {
        s->items.push_back({std::max(0.0, double(atSeconds)), nullptr, std::move(fn)});
        // A callback placed past the end lengthens the timeline, so that playback reaches it.
        s->refreshDuration();
    }
    return *this;
}

// ---- making and finding ------------------------------------------------------------------------

namespace {
void bindOwner(TweenCore& c, Object* owner) {
    // With no owner both flags stay false, and bindingsAlive never stops the tween.
    if (!owner) return;
    c.link.reset(owner);
    c.linked = true;
    c.target.reset(owner);
    c.hasTarget = true;
}

// A game object also matches tweens that target its components, but a component does not match a
// tween that targets its game object.
bool matchesTarget(const TweenCore& t, const Object* target) {
    const Object* got = t.target.get();
    if (!got || !target) return false;
    if (got == target) return true;
    if (auto* go = dynamic_cast<const GameObject*>(target))
        if (auto* comp = dynamic_cast<const Component*>(got)) return comp->gameObject() == go;
    return false;
}

// An empty id matches nothing; otherwise killing by it would hit every tween without an id. Type
// counts as well as value: the number 5 and the text "5" differ.
bool matchesId(const TweenCore& t, const TweenId& id) {
    return !std::holds_alternative<std::monostate>(id) && t.id == id;
}

template <class P>
int killWhere(P&& pred, bool complete) {
    int n = 0;
    // forEach walks a copy and skips killed and nested tweens, so callbacks run here may make or
    // kill others. One that an earlier callback killed is not counted.
    tweens().forEach([&](TweenCore& t) {
        if (!pred(t)) return;
        ++n;
        if (complete) t.completeNow();
        t.kill(false);
    });
    return n;
}
}  // namespace

template <class T>
Tween Tweens::To(Object* owner, std::function<T()> get, std::function<void(T)> set, T to, float seconds) {
    auto c = detail::makeValue<T>(std::move(get), std::move(set), to, seconds);
    bindOwner(*c, owner);
    return tweens().add(c);
}

template Tween Tweens::To<float>(Object*, std::function<float()>, std::function<void(float)>, float, float);
template Tween Tweens::To<Vec2>(Object*, std::function<Vec2()>, std::function<void(Vec2)>, Vec2, float);
template Tween Tweens::To<Vec3>(Object*, std::function<Vec3()>, std::function<void(Vec3)>, Vec3, float);
template Tween Tweens::To<Color>(Object*, std::function<Color()>, std::function<void(Color)>, Color, float);

Tween Tweens::Float(Object* owner, float from, float to, float seconds, std::function<void(float)> onUpdate) {
    // from is captured by value because it is read only at startup, after this call has returned.
    return To<float>(owner, [from] { return from; }, std::move(onUpdate), to, seconds);
}

Tween Tweens::DelayedCall(Object* owner, float seconds, std::function<void()> fn, bool unscaled) {
    // A bare core has no value to read or write and a duration of 0, so it only waits out its
    // delay and then completes, which runs fn.
    auto c = std::make_shared<TweenCore>();
    c->delay = std::max(0.0f, seconds);
    c->unscaled = unscaled;
    c->onComplete = std::move(fn);
    bindOwner(*c, owner);
    return tweens().add(c);
}

Sequence Tweens::NewSequence(Object* owner) {
    auto c = std::make_shared<SequenceCore>();
    // Only linked, not targeted, so KillTweensOf(owner) does not find the sequence unless
    // SetTarget is called. Left empty and without a delay, it completes on its first update.
    if (owner) { c->link.reset(owner); c->linked = true; }
    return Sequence(tweens().add(c).core_);
}

int Tweens::Kill(const TweenId& id, bool complete) {
    return killWhere([&](const TweenCore& t) { return matchesId(t, id); }, complete);
}
int Tweens::KillTweensOf(const Object* target, bool complete) {
    return killWhere([&](const TweenCore& t) { return matchesTarget(t, target); }, complete);
}
void Tweens::KillAll(bool complete) {
    killWhere([](const TweenCore&) { return true; }, complete);
}
bool Tweens::IsTweening(const TweenId& id) {
    bool found = false;
    // forEach cannot stop early, so an earlier match is carried through the remaining tweens.
    tweens().forEach([&](TweenCore& t) { found = found || matchesId(t, id); });
    return found;
}
bool Tweens::IsTweening(const Object* target) {
    bool found = false;
    tweens().forEach([&](TweenCore& t) { found = found || matchesTarget(t, target); });
    return found;
}
int Tweens::ActiveCount() { return tweens().activeCount(); }

}  // namespace engine
