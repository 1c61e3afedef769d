#pragma once
#include <functional>
#include <string>
#include <utility>

namespace PellixScripts {

/// A callback waiting for an animation's named event.
struct AnimationEvent {
    std::string eventName;
    std::function<void()> onEvent;

    AnimationEvent() = default;
    AnimationEvent(std::string eventName, std::function<void()> onEvent)
        : eventName(std::move(eventName)), onEvent(std::move(onEvent)) {}
};

}  // namespace PellixScripts
