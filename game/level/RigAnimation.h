#pragma once
// A chainable handle that plays one skeletal animation on track 0 and calls back once on a
// completion and once per armed named event:
//
//   RigAnimation(skeleton, "Jump", false).Play().SetOnComplete([] { ... });
//
// Copies share one handle: turning a copy off turns them all off. The skeleton's animation state
// holds the subscriptions until they fire; a handle whose skeleton is gone does nothing.
#include <functional>
#include <memory>
#include <string>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Object.h"

class RigAnimation {
public:
    /// An empty handle.
    RigAnimation();
    /// Remembers the three and clears track 0 of the skeleton's state at once (no mixing); does
    /// not play.
    RigAnimation(engine::SkeletonPlayback* skeleton, std::string animationName, bool loop);

    /// Remembers the three and sets that animation on track 0, replacing what track 0 played.
    RigAnimation& Play(engine::SkeletonPlayback* skeleton, std::string animationName, bool loop);
    /// Sets the remembered animation on track 0 of the remembered skeleton.
    RigAnimation& Play();
    /// Keeps `callback` and subscribes to the completion report of the whole state: the first
    /// completion of any track after this call ends the subscription and calls the newest callback.
    /// Two calls make two subscriptions, so the newest callback then runs twice.
    RigAnimation& SetOnComplete(std::function<void()> callback);
    /// A one-shot listener for the named event (exact name). While the handle is turned off such an
    /// event is ignored and the listener stays armed.
    RigAnimation& SetOnEvent(const std::string& eventName, std::function<void()> callback);
    /// No callback of this handle fires any more; final.
    void SetTurnedOff();

    engine::SkeletonPlayback* skeleton() const { return state_->skeleton.get(); }
    /// The state it plays on; null while it has no live skeleton.
    engine::AnimationState* animationState() const;
    const std::string& animationName() const { return state_->animationName; }
    bool loop() const { return state_->loop; }
    bool turnedOff() const { return state_->turnedOff; }
    /// Both name the same handle.
    bool sameAs(const RigAnimation& other) const { return state_ == other.state_; }

private:
    struct State {
        engine::Ref<engine::SkeletonPlayback> skeleton;
        std::string animationName;
        bool loop = false;
        bool turnedOff = false;
        std::function<void()> onComplete;
        int pendingCompletes = 0;  // completion subscriptions not yet fired
    };
    std::shared_ptr<State> state_;
};
