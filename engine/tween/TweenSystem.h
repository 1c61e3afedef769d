#pragma once
// The engine system that runs every tween once per frame after the delayed calls, and the tween
// state behind the handles. Game code uses Tween.h and TransformTweens.h.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/tween/Tween.h"

namespace engine {

namespace detail {

struct TweenCore {
    virtual ~TweenCore() = default;

    int64_t createdFrame = 0;
    float delay = 0;
    float duration = 0;  ///< one loop, seconds
    int loops = 1;       ///< -1: endless
    LoopType loopType = LoopType::Restart;
    Ease ease = Ease::Linear;
    std::function<float(float)> curve;
    bool unscaled = false;
    bool relative = false;
    TweenId id;
    Ref<Object> target;
    bool hasTarget = false;
    Ref<Object> link;
    bool linked = false;

    bool paused = false;
    bool killed = false;
    bool started = false;
    bool completed = false;
    bool nested = false;    ///< driven by a sequence
    double elapsed = 0;     ///< seconds since creation's first update, delay included
    int completedLoops = 0;

    std::function<void()> onStart, onUpdate, onStepComplete, onComplete, onKill;

    /// False once the owner or the target is gone: nothing may be written then.
    bool bindingsAlive() const { return (!linked || link) && (!hasTarget || target); }
    bool endless() const { return loops < 0; }
    int loopCount() const { return loops == 0 ? 1 : loops; }
    /// Delay plus every loop; endless tweens count one loop.
    double totalSeconds() const { return delay + double(duration) * (endless() ? 1 : loopCount()); }
    float easeAt(float fraction) const;

    /// Moves to `t` seconds (delay included), writing the value and firing callbacks.
    void gotoTime(double t);
    /// Jumps to the end (of the current loop when endless) and completes.
    void completeNow();
    /// Removes the tween; OnKill runs unless `silently`.
    void kill(bool silently);

    /// Reads the start value.
    virtual void startup() {}
    /// Writes the value at `fraction` (0..1 of a loop, already mirrored for yoyo) of loop `loop`.
    virtual void render(float fraction, int loop) {}
    /// A sequence kills what it holds.
    virtual void killChildren() {}

protected:
    void fire(const std::function<void()>& fn, const char* what);

private:
    void finish();
};

/// A tween of a value read by `get` at the start and written through `set`; `adjust` may change
/// the start value and the change once they are read (rotations take the short way round).
template <class T>
std::shared_ptr<TweenCore> makeValue(std::function<T()> get, std::function<void(T)> set, T to, float seconds,
                                     std::function<void(T&, T&)> adjust = {});

}  // namespace detail

class TweenSystem : public EngineSystem {
public:
    ~TweenSystem() override;
    void onAfterUpdate() override;
    void onObjectDestroying(GameObject& go) override;

    /// Takes a new tween; it starts on the next frame.
    Tween add(std::shared_ptr<detail::TweenCore> core);

    template <class F>
    void forEach(F&& fn) {
        auto snapshot = tweens_;
        for (auto& t : snapshot)
            if (!t->killed && !t->nested) fn(*t);
    }
    int activeCount() const;

private:
    void prune();
    std::vector<std::shared_ptr<detail::TweenCore>> tweens_;
};

}  // namespace engine
