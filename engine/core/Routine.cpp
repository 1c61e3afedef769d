/*
 * Drives coroutines and delayed calls from the engine's clock. An awaiter records in the
 * coroutine's promise what it waits for; on each pass the scheduler asks Routine::ready whether
 * that wait is over and, if so, lets Routine::advance resume the innermost routine first. Stopping
 * a routine or killing a call only sets a flag, and the entry is removed at the end of a pass,
 * because the request may come from code that is running inside that same pass. Owners are watched
 * through their life token, so work bound to a destroyed owner is dropped without being run.
 */
#include "engine/core/Routine.h"

#include <algorithm>
#include <exception>

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace engine {
namespace {
// Tolerance in seconds for rounding in summed frame times: a wait until 2.5 ends on a frame at
// 2.4999995 instead of one frame later.
constexpr double kTimeEpsilon = 1e-6;
}

// Rethrows the current exception to read its message. Returning normally takes the coroutine to
// its final suspend point, so it counts as done and an awaiting parent carries on.
void Routine::promise_type::unhandled_exception() {
    failed = true;
    try {
        throw;
    } catch (const std::exception& e) {
        Log::Error("Routine stopped by an exception: {0}", e.what());
    } catch (...) {
        Log::Error("Routine stopped by an unknown exception");
    }
}

void detail::WaitAwaiter::await_suspend(Routine::Handle h) {
    auto& p = h.promise();
    auto& t = Engine::current().time();
    p.wait = kind;
    // The frame and step of suspension are kept so that a wait cannot end in the frame or step it
    // began in; this is what makes Seconds(0) last one frame.
    p.suspendFrame = t.frameCount;
    p.suspendStep = t.fixedStepCount;
    p.predicate = std::move(predicate);
    if (kind == WaitKind::Seconds) p.until = t.time + amount;
    else if (kind == WaitKind::SecondsRealtime) p.until = t.unscaledTime + amount;
}

bool Routine::await_suspend(Handle parent) {
    // From here on the child's frame must be destroyed by hand: below if it finishes at once,
    // otherwise through the parent's promise.
    Handle child = release();
    if (!child) return false;
    child.resume();
    if (child.done()) {
        child.destroy();
        // Returning false resumes the parent immediately, so a child that never waits costs no
        // frame.
        return false;
    }
    parent.promise().wait = WaitKind::Child;
    parent.promise().child = child;
    return true;
}

// Called with false in the frame pass and true after a physics step. Each kind of wait answers in
// just one of the two passes, so a NextFixedStep wait is not ended by a frame.
bool Routine::ready(Handle h, bool afterFixedStep) {
    auto& p = h.promise();
    auto& t = Engine::current().time();
    switch (p.wait) {
        case WaitKind::None: return !afterFixedStep;
        // The child's own wait decides, down to the innermost routine, so a child may wait for a
        // physics step while its parent is a frame routine.
        case WaitKind::Child: return !p.child || p.child.done() || ready(p.child, afterFixedStep);
        case WaitKind::NextFrame: return !afterFixedStep && t.frameCount > p.suspendFrame;
        case WaitKind::Seconds:
            return !afterFixedStep && t.frameCount > p.suspendFrame && t.time + kTimeEpsilon >= p.until;
        case WaitKind::SecondsRealtime:
            return !afterFixedStep && t.frameCount > p.suspendFrame && t.unscaledTime + kTimeEpsilon >= p.until;
        case WaitKind::NextFixedStep: return afterFixedStep && t.fixedStepCount > p.suspendStep;
        case WaitKind::Until: {
            if (afterFixedStep || t.frameCount <= p.suspendFrame) return false;
            if (!p.predicate) return true;
            try {
                return p.predicate();
            } catch (const std::exception& e) {
                Log::Error("Routine wait condition failed: {0}", e.what());
                // A condition that throws counts as met; otherwise it would fail and be logged
                // again every frame.
                return true;
            }
        }
    }
    return true;
}

bool Routine::advance(Handle h) {
    auto& p = h.promise();
    if (p.wait == WaitKind::Child && p.child && !p.child.done()) {
        // While the child has more to do the parent stays suspended. Once it finishes, the parent
        // goes on in this same call.
        if (advance(p.child)) return true;
    }
    if (p.child) {
        p.child.destroy();
        p.child = {};
    }
    // Cleared before resuming, since the body sets its next wait during `resume`.
    p.wait = WaitKind::None;
    p.predicate = nullptr;
    h.resume();
    return !h.done();
}

bool RoutineHandle::running() const {
    return valid() && Engine::exists() && Engine::current().routines().running(id_);
}

RoutineHandle RoutineScheduler::start(Behaviour* owner, Routine routine) {
    if (!routine.valid()) return {};
    if (owner && owner->gameObject() && !owner->gameObject()->activeInHierarchy()) {
        Log::Error("Routine not started: the object \"{0}\" is inactive", owner->gameObject()->name());
        return {};
    }
    auto e = std::make_unique<Entry>();
    e->id = nextId_++;
    e->owner = owner;
    if (owner) e->life = owner->life();
    e->h = routine.release();
    Entry* raw = e.get();
    // The entry is listed before its first step runs, so that step can already be stopped through
    // its owner. `raw` stays valid if the step starts more routines, because the vector holds
    // pointers to entries.
    entries_.push_back(std::move(e));
    raw->running = true;
    raw->h.resume();
    raw->running = false;
    if (raw->h.done()) raw->stopped = true;
    return RoutineHandle(raw->id);
}

void RoutineScheduler::stop(uint64_t id) {
    for (auto& e : entries_)
        if (e->id == id) e->stopped = true;
}

void RoutineScheduler::stopAll(const Object* owner) {
    for (auto& e : entries_)
        if (e->owner == owner) e->stopped = true;
}

bool RoutineScheduler::running(uint64_t id) const {
    for (auto& e : entries_)
        if (e->id == id) return !e->stopped && !e->h.done();
    return false;
}

void RoutineScheduler::resume(bool afterFixedStep) {
    // Routines started during the pass lie beyond `n` and are first checked in the next one.
    const size_t n = entries_.size();
    for (size_t i = 0; i < n; ++i) {
        Entry* e = entries_[i].get();
        // A running entry is one further up the call stack; resuming a coroutine that is not
        // suspended is undefined.
        if (e->stopped || e->running) continue;
        if (e->life && !e->life->alive) { e->stopped = true; continue; }
        if (!Routine::ready(e->h, afterFixedStep)) continue;
        e->running = true;
        bool more = Routine::advance(e->h);
        e->running = false;
        if (!more) e->stopped = true;
    }
    compact();
}

void RoutineScheduler::resumeFrame() { resume(false); }
void RoutineScheduler::resumeAfterFixedStep() { resume(true); }

void RoutineScheduler::compact() {
    // Only entries that are not on the call stack may go.
    for (auto& e : entries_)
        if (e->running) return;
    // Handles do not free their coroutine, so the frame is destroyed here; its promise destroys
    // any awaited child with it.
    auto it = std::remove_if(entries_.begin(), entries_.end(), [](const std::unique_ptr<Entry>& e) {
        if (!e->stopped) return false;
        e->h.destroy();
        return true;
    });
    entries_.erase(it, entries_.end());
}

void RoutineScheduler::clear() {
    for (auto& e : entries_) e->h.destroy();
    entries_.clear();
}

uint64_t DelayedCalls::add(const Object* owner, double delay, std::function<void()> fn, bool unscaled) {
    auto& t = Engine::current().time();
    Call c;
    c.id = nextId_++;
    c.owner = owner;
    // Tells a call without an owner, which runs regardless, from one whose owner has to be alive.
    c.bound = owner != nullptr;
    if (owner) c.life = owner->life();
    c.unscaled = unscaled;
    // A negative delay counts as 0.
    c.at = (unscaled ? t.unscaledTime : t.time) + std::max(0.0, delay);
    c.frame = t.frameCount;
    c.fn = std::move(fn);
    calls_.push_back(std::move(c));
    return calls_.back().id;
}

void DelayedCalls::kill(uint64_t id) {
    for (auto& c : calls_)
        if (c.id == id) c.dead = true;
}

void DelayedCalls::killAll(const Object* owner) {
    for (auto& c : calls_)
        if (c.owner == owner) c.dead = true;
}

bool DelayedCalls::pending(uint64_t id) const {
    for (auto& c : calls_)
        if (c.id == id) return !c.dead && (!c.bound || (c.life && c.life->alive));
    return false;
}

void DelayedCalls::update() {
    auto& t = Engine::current().time();
    const size_t n = calls_.size();
    for (size_t i = 0; i < n; ++i) {
        Call& c = calls_[i];
        if (c.dead) continue;
        if (c.bound && !(c.life && c.life->alive)) { c.dead = true; continue; }
        if (t.frameCount <= c.frame) continue;
        double now = c.unscaled ? t.unscaledTime : t.time;
        if (now + kTimeEpsilon < c.at) continue;
        // Marked before the call runs, so `pending` is already false inside the callback and a
        // nested update cannot run it twice.
        c.dead = true;
        auto fn = std::move(c.fn);  // calls_ may grow while fn runs
        try {
            if (fn) fn();
        } catch (const std::exception& e) {
            Log::Error("Delayed call failed: {0}", e.what());
        }
    }
    calls_.erase(std::remove_if(calls_.begin(), calls_.end(), [](const Call& c) { return c.dead; }), calls_.end());
}

uint64_t DelayedCall(const Object* owner, double seconds, std::function<void()> fn, bool unscaled) {
    return Engine::current().delayed().add(owner, seconds, std::move(fn), unscaled);
}

void KillDelayedCall(uint64_t id) {
    if (Engine::exists()) Engine::current().delayed().kill(id);
}

}  // namespace engine
