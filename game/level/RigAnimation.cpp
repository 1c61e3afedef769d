#include "game/level/RigAnimation.h"

#include "engine/core/Log.h"

RigAnimation::RigAnimation() : state_(std::make_shared<State>()) {}

RigAnimation::RigAnimation(engine::SkeletonPlayback* skeleton, std::string animationName, bool loop) : RigAnimation() {
    state_->skeleton.reset(skeleton);
    state_->animationName = std::move(animationName);
    state_->loop = loop;
    if (auto* s = animationState()) s->SetEmptyAnimation(0, 0);
}

engine::AnimationState* RigAnimation::animationState() const {
    engine::SkeletonPlayback* s = state_->skeleton.get();
    return s ? &s->state() : nullptr;
}

RigAnimation& RigAnimation::Play(engine::SkeletonPlayback* skeleton, std::string animationName, bool loop) {
    state_->skeleton.reset(skeleton);
    state_->animationName = std::move(animationName);
    state_->loop = loop;
    return Play();
}

RigAnimation& RigAnimation::Play() {
    engine::AnimationState* s = animationState();
    if (!s) {
        if (!state_->animationName.empty())
            engine::Log::Error("RigAnimation: no skeleton to play \"{0}\" on", state_->animationName);
        return *this;
    }
    s->SetAnimation(0, state_->animationName, state_->loop);  // an unknown name is logged there
    return *this;
}

RigAnimation& RigAnimation::SetOnComplete(std::function<void()> callback) {
    state_->onComplete = std::move(callback);
    engine::AnimationState* s = animationState();
    if (!s) return *this;
    ++state_->pendingCompletes;
    // The token is known only after add returns; the handler reads it through this cell. The
    // handler holds the handle, so an armed handle lives on with nothing else referring to it.
    auto token = std::make_shared<engine::EventToken>(0);
    std::shared_ptr<State> st = state_;
    engine::Ref<engine::SkeletonPlayback> skeleton = state_->skeleton;
    *token = s->Complete.add([st, token, skeleton](const engine::TrackEntryPtr&) {
        if (auto* sk = skeleton.get()) sk->state().Complete.remove(*token);
        std::function<void()> fn = st->onComplete;
        // With no subscription left the callback is dropped, so one that refers to its own handle
        // does not keep it alive for good.
        if (--st->pendingCompletes <= 0) {
            st->pendingCompletes = 0;
            st->onComplete = nullptr;
        }
        if (!st->turnedOff && fn) fn();
    });
    return *this;
}

RigAnimation& RigAnimation::SetOnEvent(const std::string& eventName, std::function<void()> callback) {
    engine::AnimationState* s = animationState();
    if (!s) return *this;
    auto token = std::make_shared<engine::EventToken>(0);
    std::shared_ptr<State> st = state_;
    engine::Ref<engine::SkeletonPlayback> skeleton = state_->skeleton;
    *token = s->Event.add([st, token, skeleton, eventName, callback = std::move(callback)](
                              const engine::TrackEntryPtr&, const engine::SkeletonEvent& ev) {
        if (ev.name != eventName || st->turnedOff) return;
        if (auto* sk = skeleton.get()) sk->state().Event.remove(*token);
        if (callback) callback();
    });
    return *this;
}

void RigAnimation::SetTurnedOff() { state_->turnedOff = true; }
