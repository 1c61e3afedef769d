#pragma once
// Plays one frame-animator state from its start when a scene event asks.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Schema.h"
#include "engine/render/Animator.h"

namespace PellixScripts {

class ItemPlayAnimation : public engine::Behaviour {
    ENGINE_COMPONENT(ItemPlayAnimation)
public:
    engine::Ref<engine::Animator> animator;
    std::string animationName;

    void PlayAnimation();
};

}  // namespace PellixScripts
