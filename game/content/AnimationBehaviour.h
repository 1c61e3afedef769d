#pragma once
// A one-shot animation (dust, a puff, a flash) that hides its own object when its clip reports "End".
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Schema.h"

class AnimationBehaviour : public engine::Behaviour {
    ENGINE_COMPONENT(AnimationBehaviour)
public:
    /// Animation event target: "End" deactivates this object; any other text is ignored.
    void HandleAnimationEvent(std::string s);
};
