/*
 * Starts animations on an animator and runs the callbacks waiting for the clips' named events.
 * Each starting call goes through Arm, which stores the list and subscribes to the relay's
 * Complete; the relay's texts then reach WaitForEvent, which fires and removes one match at a
 * time. The subscription ends when the list runs empty or the component is destroyed.
 */
#include "game/level/AnimationController.h"

#include "engine/core/Log.h"

void AnimationController::describe(engine::Schema& s) {
    s.field("animator", &AnimationController::animator).field("animEventController", &AnimationController::animEventController);
}
ENGINE_REGISTER(AnimationController)

void AnimationController::PlayAnimation(const std::string& animationName, std::vector<PellixScripts::AnimationEvent> events) {
    // Arming comes before the animator is touched, so an event reported as soon as the state
    // starts already finds its callback.
    Arm(std::move(events));
    if (auto* a = animator.get()) a->Play(animationName);
    else engine::Log::Error("{0}: AnimationController has no animator to play \"{1}\"", name(), animationName);
}

void AnimationController::SetTrigger(const std::string& triggerName, std::vector<PellixScripts::AnimationEvent> events) {
    Arm(std::move(events));
    if (auto* a = animator.get()) a->SetTrigger(triggerName);
    else engine::Log::Error("{0}: AnimationController has no animator for the trigger \"{1}\"", name(), triggerName);
}

void AnimationController::SetBool(const std::string& boolName, bool turn, std::vector<PellixScripts::AnimationEvent> events) {
    Arm(std::move(events));
    if (auto* a = animator.get()) a->SetBool(boolName, turn);
    else engine::Log::Error("{0}: AnimationController has no animator for the bool \"{1}\"", name(), boolName);
}

void AnimationController::Arm(std::vector<PellixScripts::AnimationEvent> events) {
    if (events.empty()) return;
    animationEvents = std::move(events);
    AnimEventController* relay = animEventController.get();
    if (!relay) {
        engine::Log::Error("{0}: AnimationController has no AnimEventController; its events never fire", name());
        return;
    }
    // A token of 0 means no subscription. Without this check, arming twice on the same relay would
    // move the subscription for nothing; a different relay falls through and replaces the old one.
    if (subscribedTo_.get() == relay && token_ != 0) return;
    Unsubscribe();
    engine::Ref<AnimationController> self(this);
    token_ = relay->Complete.add(this, [self](std::string eventName) {
        if (auto* c = self.get()) c->WaitForEvent(eventName);
    });
    subscribedTo_.reset(relay);
}

void AnimationController::WaitForEvent(const std::string& eventName) {
    for (size_t i = 0; i < animationEvents.size(); ++i) {
        if (animationEvents[i].eventName != eventName) continue;
        // The callback is moved out and its entry erased before it runs, because it may itself arm
        // a new list and so invalidate this index. With two entries of the same name, one report
        // fires the first and the next report fires the second.
        auto fn = std::move(animationEvents[i].onEvent);
        animationEvents.erase(animationEvents.begin() + long(i));
        if (animationEvents.empty()) Unsubscribe();
        if (fn) fn();
        return;
    }
}

void AnimationController::Unsubscribe() {
    if (auto* relay = subscribedTo_.get(); relay && token_ != 0) relay->Complete.remove(token_);
    subscribedTo_.reset();
    token_ = 0;
}

void AnimationController::OnDestroy() { Unsubscribe(); }
