#pragma once
// Tweens: values driven over time by an easing curve, and the handles that control them.
//
//   auto t = engine::DOLocalMoveY(*transform(), 2.0f, 0.5f).SetEase(engine::Ease::OutBack).SetLink(this);
//   t.OnComplete([this] { ... });
//   engine::Tweens::DelayedCall(this, 1.5f, [this] { ... });
//
// A tween starts on the frame after it is made (after Update, with routines and delayed calls),
// reads its start value when its delay is over, and is removed when it completes or is killed.
// Two tweens on one property both run, in the order they were made. A tween linked to an owner
// dies silently (no callback at all) with that owner; a tween with a target stops silently when
// the target is gone. Killing never completes unless asked: Kill(true) jumps to the end first.
#include <functional>
#include <memory>
#include <string>
#include <variant>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/tween/Easing.h"

namespace engine {

namespace detail {
struct TweenCore;
struct SequenceCore;
}  // namespace detail

/// How loops after the first run: from the start again, back and forth, or each from the last end.
enum class LoopType : int { Restart = 0, Yoyo = 1, Incremental = 2 };

/// How a rotation tween goes to its end angles: each Euler angle the short way round (at most
/// 180 degrees), or by the whole difference (a turn to 720 spins twice).
enum class RotateMode : int { Fast = 0, FastBeyond360 = 1 };

/// A tween's id: none, a number or a text.
using TweenId = std::variant<std::monostate, int, std::string>;

/// A weak handle to a tween; every call on a handle whose tween is gone does nothing.
class Tween {
public:
    Tween() = default;

    /// True until the tween completes or is killed.
    bool IsActive() const;
    /// Active and not paused (the delay counts as playing).
    bool IsPlaying() const;
    /// Seconds of one loop, without the delay.
    float Duration() const;
    /// Seconds played since the delay ended, over all loops.
    float Elapsed() const;
    int CompletedLoops() const;

    /// One of the easing kinds (the default is Linear).
    Tween& SetEase(Ease ease);
    /// A curve of its own: the eased fraction for a fraction 0..1.
    Tween& SetEase(std::function<float(float)> curve);
    /// Seconds before the first loop starts; the start value is read when it ends. Negative reads as 0.
    Tween& SetDelay(float seconds);
    /// Number of runs; -1 loops for ever. 0 reads as 1.
    Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
    /// True: runs on unscaled time and keeps going while the time scale is 0.
    Tween& SetUnscaled(bool unscaled = true);
    Tween& SetId(int id);
    Tween& SetId(std::string id);
    /// What the tween works on, held weakly: KillTweensOf(target) finds it, and it stops silently
    /// once the target is destroyed.
    Tween& SetTarget(Object* target);
    /// Binds the tween to `owner`: it dies silently with the owner.
    Tween& SetLink(Object* owner);
    /// The end value is an offset from the start value.
    Tween& SetRelative(bool relative = true);

    /// Once, when the delay is over and the start value has been read.
    Tween& OnStart(std::function<void()> fn);
    /// After every update that wrote a value.
    Tween& OnUpdate(std::function<void()> fn);
    /// At the end of each loop.
    Tween& OnStepComplete(std::function<void()> fn);
    /// Once, when the last loop ends (or on Complete / Kill(true)).
    Tween& OnComplete(std::function<void()> fn);
    /// When the tween is removed by completion or by a kill; never when its owner or target dies.
    Tween& OnKill(std::function<void()> fn);

    /// Removes the tween; with `complete`, it first jumps to its end and completes.
    void Kill(bool complete = false);
    void Pause();
    void Play();
    /// Jumps to the end (an endless tween: the end of the current loop), completes, and is removed.
    void Complete();
    /// Jumps to `seconds` after the delay (over all loops) and pauses unless `andPlay`.
    void Goto(float seconds, bool andPlay = false);

    bool operator==(const Tween& o) const { return core() == o.core(); }

protected:
    friend struct Tweens;
    friend class Sequence;
    friend class TweenSystem;
    explicit Tween(std::weak_ptr<detail::TweenCore> core) : core_(std::move(core)) {}
    std::shared_ptr<detail::TweenCore> core() const { return core_.lock(); }

private:
    std::weak_ptr<detail::TweenCore> core_;
};

/// Tweens and callbacks laid out on one timeline. A tween put in a sequence is driven by it alone
/// (its own delay and loops count inside the sequence; endless loops count once) and can no longer be
/// paused or killed by itself. Build the sequence before it starts; later changes are ignored.
class Sequence : public Tween {
public:
    Sequence() = default;
    /// At the end of the timeline.
    Sequence& Append(const Tween& t);
    /// At the start of the last tween appended, joined or inserted.
    Sequence& Join(const Tween& t);
    /// At `atSeconds` from the start of the timeline.
    Sequence& Insert(float atSeconds, const Tween& t);
    /// An empty wait of `seconds` at the end.
    Sequence& AppendInterval(float seconds);
    /// Moves everything later by `seconds`.
    Sequence& PrependInterval(float seconds);
    /// A call at the current end of the timeline (played forward only).
    Sequence& AppendCallback(std::function<void()> fn);
    Sequence& InsertCallback(float atSeconds, std::function<void()> fn);

private:
    friend struct Tweens;
    explicit Sequence(std::weak_ptr<detail::TweenCore> core) : Tween(std::move(core)) {}
    std::shared_ptr<detail::SequenceCore> seq() const;
};

/// Making and finding tweens.
struct Tweens {
    /// Drives a value from what `get` answers (read at the start) to `to` over `seconds`, writing it
    /// through `set`. The tween is linked to `owner` and targets it; with a null owner it is unbound,
    /// and `get`/`set` must hold only weak references. T is float, Vec2, Vec3 or Color, named at the
    /// call: `Tweens::To<float>(this, get, set, 1, 0.5f)`.
    template <class T>
    static Tween To(Object* owner, std::function<T()> get, std::function<void(T)> set, T to, float seconds);
    /// Calls `onUpdate` with a value going from `from` to `to` over `seconds`; linked to `owner`.
    static Tween Float(Object* owner, float from, float to, float seconds, std::function<void(float)> onUpdate);
    /// Calls `fn` after `seconds` (scaled unless `unscaled`); linked to `owner`. A delay of 0 runs on the
    /// next frame's tween update, never inside this call.
    static Tween DelayedCall(Object* owner, float seconds, std::function<void()> fn, bool unscaled = false);
    /// An empty sequence, linked to `owner` (may be null).
    static Sequence NewSequence(Object* owner = nullptr);

    /// Kills every tween with this id; returns how many.
    static int Kill(const TweenId& id, bool complete = false);
    /// Kills every tween whose target is `target` or, for a game object, one of its components.
    static int KillTweensOf(const Object* target, bool complete = false);
    static void KillAll(bool complete = false);
    static bool IsTweening(const TweenId& id);
    static bool IsTweening(const Object* target);
    /// Active tweens, not counting those inside sequences.
    static int ActiveCount();
};

}  // namespace engine
