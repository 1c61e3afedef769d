#pragma once
#include <string>
#include <vector>

#include "game/level/AnimationEvent.h"

/// A frame animator driven by parameters, calling back on the animation's named events.
class IAnimationController {
public:
    virtual ~IAnimationController() = default;
    virtual void SetTrigger(const std::string& triggerName, std::vector<PellixScripts::AnimationEvent> animationEvents) = 0;
    virtual void SetBool(const std::string& boolName, bool turn, std::vector<PellixScripts::AnimationEvent> animationEvents) = 0;
};
