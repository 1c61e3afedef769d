#pragma once
// A character whose skeletal animations advance one entry per tap: on the world skeleton when it
// has one, else on the UI skeleton.
#include <string>
#include <vector>

#include "engine/anim/AnimationState.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonGraphic.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/SceneEvent.h"
#include "engine/core/Schema.h"
#include "engine/physics/Collider2D.h"
#include "game/level/RigAnimation.h"

class ItemAnimatedCharacters : public engine::Behaviour {
    ENGINE_COMPONENT(ItemAnimatedCharacters)
public:
    /// One tap's entry.
    struct TouchEvent {
        std::string animationName;
        bool loop = false;
        /// Taps are ignored until this animation completes.
        bool waitForEnd = true;
        /// The next entry starts when this one's animation completes.
        bool autoexecuteNext = false;
        /// Seconds from the start of the entry to `onEvent`.
        float delayBeforeEvent = 0;
        engine::SceneEvent<> onEvent;
        engine::SceneEvent<> onAnimationEnd;
        static void describeRecord(engine::RecordSchema<TouchEvent>& s);
    };

    engine::Ref<engine::SkeletonAnimation> _animation;
    /// Used when there is no world skeleton.
    engine::Ref<engine::SkeletonGraphic> _animationUI;
    /// The touch area; the taps are routed to `OnTouch` from outside.
    engine::Ref<engine::Collider2D> TouchCollider;
    /// After the last entry, start again at the first.
    bool resetOnEnd = false;
    std::vector<TouchEvent> events;
    /// The next entry.
    int currentClick = 0;
    bool waitingForEnd = false;
    /// Looped animation to play once a forced one completes.
    std::string nextStaticAnimation;
    /// The handle of the animation started last.
    RigAnimation rigAnimation;

    /// Plays the next entry, unless none is left or the running one is waited for.
    void OnTouch();
    /// Plays entry `id`.
    void ExecuteEvent(int id);
    /// Chooses the next entry.
    void SetCurrentIndex(int id);
    /// Silences the last handle and plays `animationName` once, then the next static animation
    /// looped (when one is set; it is then cleared).
    void SetAnimationForced(std::string animationName);
    void SetNextStaticAnimation(std::string animationName);
    /// Playback speed of whichever skeletons are set.
    void SetTimeScale(float timeScale);
    /// The skeleton's data has an animation of that name.
    bool CheckAnimation(const std::string& animationName);
    /// The world skeleton's state, else the UI skeleton's; null without a skeleton.
    engine::AnimationState* GetAnimationState();

private:
    engine::SkeletonPlayback* Playback();
};
