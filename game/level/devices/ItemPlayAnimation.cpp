/*
 * Starts the configured animator state on request, or logs an error when there is no animator.
 */
#include "game/level/devices/ItemPlayAnimation.h"

#include "engine/core/Log.h"

namespace PellixScripts {

void ItemPlayAnimation::PlayAnimation() {
    engine::Animator* a = animator.get();
    if (!a) {
        // The message carries both the component's name and the state asked for, to find the scene
        // entry at fault.
        engine::Log::Error("ItemPlayAnimation \"{0}\": no animator to play \"{1}\"", name(), animationName);
        return;
    }
    a->Play(animationName, -1, 0);
}

void ItemPlayAnimation::describe(engine::Schema& s) {
    s.field("animator", &ItemPlayAnimation::animator)
        .field("animationName", &ItemPlayAnimation::animationName)
        .method("PlayAnimation", &ItemPlayAnimation::PlayAnimation);
}
ENGINE_REGISTER(ItemPlayAnimation)

}  // namespace PellixScripts
