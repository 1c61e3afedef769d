#pragma once
// A tappable skeletal animation that steps through a list of animations: one step per tap, or
// the step a scene event names.
#include <string>
#include <vector>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Component.h"
#include "engine/core/SceneEvent.h"
#include "engine/core/Schema.h"
#include "game/level/IClicked.h"
#include "game/level/RigAnimation.h"

class RigAnimator : public engine::Behaviour, public IClicked {
    ENGINE_COMPONENT(RigAnimator)
public:
    /// A skeletal event of a step, relayed to a scene event.
    struct AnimationEvent {
        std::string eventName;
        engine::SceneEvent<> onAnimationEvent;
        static void describeRecord(engine::RecordSchema<AnimationEvent>& s);
    };

    /// One step.
    struct TouchEvent {
        std::string animationName;
        bool loop = false;
        /// Taps are ignored until this step's animation completes.
        bool waitForEnd = true;
        /// Start the next step when this one completes.
        bool autoexecuteNext = false;
        /// Game seconds from the start of the step to onAnimationStart.
        float delayBeforeEvent = 0;
        engine::SceneEvent<> onAnimationStart;
        engine::SceneEvent<> onAnimationEnd;
        std::vector<AnimationEvent> animationEvents;
        static void describeRecord(engine::RecordSchema<TouchEvent>& s);
    };

    /// The object that carries the skeleton (world or UI).
    engine::Ref<engine::GameObject> rigObject;
    /// The skeleton on `rigObject`; found at creation when the data leaves it out.
    engine::Ref<engine::SkeletonPlayback> animation;
    /// The steps, in order.
    std::vector<TouchEvent> events;
    /// After the last step, start again at step 0.
    bool resetOnEnd = false;
    /// Index of the next step.
    int currentClick = 0;
    bool waitingForEnd = false;
    /// Looping animation to play once a forced animation completes.
    std::string nextStaticAnimation;
    /// The handle of the animation last started.
    RigAnimation rigAnimation;
    /// Log the steps that scene events start.
    bool debug = false;
    /// This animator's touch layer among overlapping tappable objects.
    int touchLayer = 0;

    void Awake() override;

    // IClicked
    /// Starts the next step unless the current one is waited for.
    void OnClick(int fingerID) override;
    /// A lifting finger does nothing here.
    void OnRelease(int fingerID) override {}
    int TouchLayer() const override { return touchLayer; }

    /// Starts step `id` (a scene-event target); a waited-for step does not hold it back.
    void ExecuteEvent(int id);
    void SetCurrentIndex(int id);
    /// Silences the last handle, plays `animationName` once and, when it completes, the next static
    /// animation looping (if one is set, which is then cleared).
    void SetAnimationForced(std::string animationName);
    void SetNextStaticAnimation(std::string animationName);

    /// Starts step `currentClick`; nothing when no step is left.
    void OnTouch();

private:
    void FindAnimation();
};
