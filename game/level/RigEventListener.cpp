#include "game/level/RigEventListener.h"

void RigEventListener::describe(engine::Schema& s) {
    s.field("skeletonGraphic", &RigEventListener::skeletonGraphic)
        .field("eventName", &RigEventListener::eventName)
        .field("onEvent", &RigEventListener::onEvent);
}
ENGINE_REGISTER(RigEventListener)

void RigEventListener::OnEnable() { Subscribe(); }

void RigEventListener::Start() { Subscribe(); }

void RigEventListener::Subscribe() {
    if (setup) return;
    engine::SkeletonAnimation* skeleton = skeletonGraphic.get();
    if (!skeleton) return;
    token_ = skeleton->state().Event.add(this, [this](const engine::TrackEntryPtr&, const engine::SkeletonEvent& e) {
        if (e.name == eventName) onEvent.Invoke();
    });
    subscribedTo_ = skeletonGraphic;
    setup = true;
}

void RigEventListener::OnDisable() {
    if (auto* skeleton = subscribedTo_.get()) skeleton->state().Event.remove(token_);
    subscribedTo_.reset();
    token_ = 0;
    setup = false;
}
