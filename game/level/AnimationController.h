#pragma once
// A frame animator with callbacks on its clips' named events.
//
// Each call that takes events arms them: the armed list becomes a copy of the given events (what
// was armed before is dropped), and each armed event fires once, when the animator reports its
// name, then leaves the list. A call with no events leaves the armed list as it was.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/core/Schema.h"
#include "engine/render/Animator.h"
#include "game/level/AnimEventController.h"
#include "game/level/AnimationEvent.h"
#include "game/level/IAnimationController.h"

class AnimationController : public engine::Behaviour, public IAnimationController {
    ENGINE_COMPONENT(AnimationController)
public:
    engine::Ref<engine::Animator> animator;
    engine::Ref<AnimEventController> animEventController;
    /// The armed callbacks.
    std::vector<PellixScripts::AnimationEvent> animationEvents;

    /// Arms the events and plays the animator's state of that name.
    void PlayAnimation(const std::string& animationName, std::vector<PellixScripts::AnimationEvent> events);
    void SetTrigger(const std::string& triggerName, std::vector<PellixScripts::AnimationEvent> events) override;
    void SetBool(const std::string& boolName, bool turn, std::vector<PellixScripts::AnimationEvent> events) override;
    engine::Animator* GetAnimator() const { return animator.get(); }

    /// Fires the first armed event of that name.
    void WaitForEvent(const std::string& eventName);

    void OnDestroy() override;

private:
    void Arm(std::vector<PellixScripts::AnimationEvent> events);
    void Unsubscribe();
    // One subscription while events are armed; re-arming reuses it.
    engine::Ref<AnimEventController> subscribedTo_;
    engine::EventToken token_ = 0;
};
