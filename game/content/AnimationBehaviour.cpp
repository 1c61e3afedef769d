/*
 * Switches the object off on an animation event whose text is exactly "End"; "end" leaves it
 * active.
 */
#include "game/content/AnimationBehaviour.h"

#include "engine/core/GameObject.h"

void AnimationBehaviour::HandleAnimationEvent(std::string s) {
    if (s == "End") gameObject()->SetActive(false);
}

void AnimationBehaviour::describe(engine::Schema& s) {
    s.method("HandleAnimationEvent", &AnimationBehaviour::HandleAnimationEvent);
}
ENGINE_REGISTER(AnimationBehaviour)
