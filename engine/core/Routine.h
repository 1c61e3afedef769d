#pragma once
// Routines: C++20 coroutines owned by a behaviour and resumed by the frame loop.
//
//   engine::Routine Blink() {
//       co_await engine::Seconds(0.5f);   // scaled time; 0 still waits one frame
//       co_await engine::NextFrame();
//       co_await engine::Until([this] { return ready; });
//   }
//   StartCoroutine(Blink());
//
// The first step runs inside StartCoroutine. Waits are checked once per frame after Update
// (NextFixedStep: after the next physics step). A routine stops when stopped by handle, when its
// owner stops all, when its owner is destroyed or its object deactivated; a routine that stops
// itself runs on to its next wait and ends there.
//
// With GCC 12, a lambda written inside the co_await expression (`co_await Until([p] {...})`) that
// captures an owning value (a shared_ptr) is destroyed twice; name the predicate first:
//   auto done = [p] { return p->ready; };
//   co_await engine::Until(done);
#include <coroutine>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Object.h"

namespace engine {

class Behaviour;

enum class WaitKind { None, NextFrame, Seconds, SecondsRealtime, NextFixedStep, Until, Child };

class Routine {
public:
    struct promise_type {
        WaitKind wait = WaitKind::None;
        double until = 0;
        int64_t suspendFrame = 0;
        int64_t suspendStep = 0;
        std::function<bool()> predicate;
        std::coroutine_handle<promise_type> child;  // an awaited routine, owned here
        bool failed = false;

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
        ~promise_type() { if (child) child.destroy(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : h_(h) {}
    Routine(Routine&& o) noexcept : h_(o.h_) { o.h_ = {}; }
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) { reset(); h_ = o.h_; o.h_ = {}; }
        return *this;
    }
    ~Routine() { reset(); }

    bool valid() const { return bool(h_); }
    bool done() const { return !h_ || h_.done(); }
    Handle release() { Handle h = h_; h_ = {}; return h; }

    /// Awaiting a routine runs it as a step of this one: its first step at once, the rest in turn.
    bool await_ready() const noexcept { return false; }
    bool await_suspend(Handle parent);
    void await_resume() const noexcept {}

    /// Advances a routine whose wait is over; true while it has more to do.
    static bool advance(Handle h);
    /// True when the routine's current wait (or its child's) is over.
    static bool ready(Handle h, bool afterFixedStep);

private:
    void reset() { if (h_) { h_.destroy(); h_ = {}; } }
    Handle h_;
};

namespace detail {
struct WaitAwaiter {
    WaitKind kind;
    double amount = 0;
    std::function<bool()> predicate;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h);
    void await_resume() const noexcept {}
};
}  // namespace detail

/// Waits until the next frame.
inline detail::WaitAwaiter NextFrame() { return {WaitKind::NextFrame, 0, {}}; }
/// Waits `seconds` of scaled time (at least one frame).
inline detail::WaitAwaiter Seconds(double seconds) { return {WaitKind::Seconds, seconds, {}}; }
/// Waits `seconds` of unscaled time (at least one frame).
inline detail::WaitAwaiter SecondsRealtime(double seconds) { return {WaitKind::SecondsRealtime, seconds, {}}; }
/// Waits until after the next physics step.
inline detail::WaitAwaiter NextFixedStep() { return {WaitKind::NextFixedStep, 0, {}}; }
/// Waits until `pred` holds, checked once per frame from the next frame on.
inline detail::WaitAwaiter Until(std::function<bool()> pred) { return {WaitKind::Until, 0, std::move(pred)}; }

/// Names one started routine; stopping a finished one does nothing.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(uint64_t id) : id_(id) {}
    uint64_t id() const { return id_; }
    bool valid() const { return id_ != 0; }
    /// True while the routine has not finished or been stopped.
    bool running() const;
    bool operator==(const RoutineHandle&) const = default;

private:
    uint64_t id_ = 0;
};

class RoutineScheduler {
public:
    RoutineHandle start(Behaviour* owner, Routine routine);
    void stop(uint64_t id);
    void stopAll(const Object* owner);
    bool running(uint64_t id) const;
    /// Phase work: frame routines after Update, or step routines after a physics step.
    void resumeFrame();
    void resumeAfterFixedStep();
    size_t count() const { return entries_.size(); }
    void clear();
    ~RoutineScheduler() { clear(); }

private:
    struct Entry {
        uint64_t id;
        const Object* owner;
        std::shared_ptr<LifeToken> life;
        Routine::Handle h;
        bool stopped = false;
        bool running = false;
    };
    void resume(bool afterFixedStep);
    void compact();
    std::vector<std::unique_ptr<Entry>> entries_;
    uint64_t nextId_ = 1;
};

/// Calls that run after a delay, bound to an owner whose destruction cancels them silently.
class DelayedCalls {
public:
    /// A 0 delay runs on a later frame's update, never inside this call.
    uint64_t add(const Object* owner, double delaySeconds, std::function<void()> fn, bool unscaled = false);
    void kill(uint64_t id);
    void killAll(const Object* owner);
    bool pending(uint64_t id) const;
    void update();
    size_t count() const { return calls_.size(); }
    void clear() { calls_.clear(); }

private:
    struct Call {
        uint64_t id;
        const Object* owner;
        std::shared_ptr<LifeToken> life;
        bool bound;
        bool unscaled;
        double at;
        int64_t frame;
        std::function<void()> fn;
        bool dead = false;
    };
    std::vector<Call> calls_;
    uint64_t nextId_ = 1;
};

/// Runs `fn` after `seconds` (scaled unless `unscaled`); cancelled silently with `owner`.
uint64_t DelayedCall(const Object* owner, double seconds, std::function<void()> fn, bool unscaled = false);
void KillDelayedCall(uint64_t id);

}  // namespace engine
