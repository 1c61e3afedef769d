#pragma once
// What the window manager asks of a window panel: its show and hide animations, its flags, and
// the four callbacks around it.
#include <functional>

#include "engine/core/Event.h"

namespace WindowsSystem {

using Action = std::function<void()>;

class IWindowMotor {
public:
    virtual ~IWindowMotor() = default;

    /// Plays the show animation; `onComplete` runs when it ends.
    virtual void Show(Action onComplete) = 0;
    /// Plays the hide animation; `onComplete` runs when it ends.
    virtual void Hide(Action onComplete) = 0;
    /// The window is the top window again: the one above it has started to close.
    virtual void UpdateWindow() = 0;
    /// The panel is destroyed when its container lets it go.
    virtual bool IsDestroyAfterClose() = 0;
    /// The window stays open when the active scene changes.
    virtual bool DontDestoyOnLoadNewScene() = 0;

    // The callbacks. The getters give the event, to which handlers are added; the setters
    // replace whatever was there with one handler (none for an empty function).
    virtual engine::Event<>& onConfirmButton() = 0;
    virtual void setOnConfirmButton(Action fn) = 0;
    virtual engine::Event<>& onCloseButton() = 0;
    virtual void setOnCloseButton(Action fn) = 0;
    /// Raised when the show animation starts.
    virtual engine::Event<>& onWindowMotorShown() = 0;
    virtual void setOnWindowMotorShown(Action fn) = 0;
    /// Raised when the hide animation has ended.
    virtual engine::Event<>& onWindowMotorHidden() = 0;
    virtual void setOnWindowMotorHidden(Action fn) = 0;
};

}  // namespace WindowsSystem
