#pragma once
// Raises a scene event on one named event of a world skeleton.
#include <string>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/SceneEvent.h"

class RigEventListener : public engine::Behaviour {
    ENGINE_COMPONENT(RigEventListener)
public:
    engine::Ref<engine::SkeletonAnimation> skeletonGraphic;
    /// Exact name of the skeletal event.
    std::string eventName;
    engine::SceneEvent<> onEvent;
    /// Subscribed to the skeleton's events.
    bool setup = false;

    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

private:
    void Subscribe();
    engine::EventToken token_ = 0;
    engine::Ref<engine::SkeletonAnimation> subscribedTo_;
};
