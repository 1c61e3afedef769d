#pragma once
// The window component on the root of a window panel: a fade-and-scale show and hide on
// unscaled time, the close and confirm buttons, and the panel's two flags.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/core/windows/IWindowMotor.h"

namespace engine {
class CanvasGroup;
}

namespace WindowsSystem {

class Win_Basic : public engine::Behaviour, public IWindowMotor {
    ENGINE_COMPONENT(Win_Basic)
public:
    /// The panel's alpha group (its own, or one added at creation).
    engine::Ref<engine::CanvasGroup> canvasGroup;
    /// The panel shrinks in from this scale on show and grows to it on hide.
    float scaleFactor = 1.1f;
    bool destroyAfterClose = false;
    bool dontDestroyOnLoadNewScene = false;

    void Awake() override;

    void UpdateWindow() override;
    bool IsDestroyAfterClose() override { return destroyAfterClose; }
    bool DontDestoyOnLoadNewScene() override { return dontDestroyOnLoadNewScene; }

    engine::Event<>& onConfirmButton() override { return onConfirmButton_; }
    void setOnConfirmButton(Action fn) override { replace(onConfirmButton_, std::move(fn)); }
    engine::Event<>& onCloseButton() override { return onCloseButton_; }
    void setOnCloseButton(Action fn) override { replace(onCloseButton_, std::move(fn)); }
    engine::Event<>& onWindowMotorShown() override { return onWindowMotorShown_; }
    void setOnWindowMotorShown(Action fn) override { replace(onWindowMotorShown_, std::move(fn)); }
    engine::Event<>& onWindowMotorHidden() override { return onWindowMotorHidden_; }
    void setOnWindowMotorHidden(Action fn) override { replace(onWindowMotorHidden_, std::move(fn)); }

    /// Raises onWindowMotorShown, then scales in from `scaleFactor` (0.3 s, out-cubic) while the
    /// alpha goes from where it is to 1 (0.15 s); `onComplete` when the scale arrives.
    void Show(Action onComplete) override;
    /// Fades to 0 and grows to `scaleFactor` (0.15 s, in-cubic); then deactivates the panel, puts
    /// its local position back, runs `onComplete` and raises onWindowMotorHidden.
    void Hide(Action onComplete) override;
    /// Asks the window manager to close this panel.
    virtual void Close();
    /// Raises onCloseButton, then closes the panel.
    virtual void CloseButton();
    /// Raises onConfirmButton; the window stays open.
    virtual void ConfirmButton();

protected:
    static void replace(engine::Event<>& ev, Action fn) {
        ev.clear();
        if (fn) ev.add(std::move(fn));
    }

private:
    engine::Event<> onConfirmButton_;
    engine::Event<> onCloseButton_;
    engine::Event<> onWindowMotorShown_;
    engine::Event<> onWindowMotorHidden_;
};

}  // namespace WindowsSystem
