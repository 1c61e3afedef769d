#pragma once
// A pooled window frame (the resource "Windows/Window"): its own canvas with a sorting order, a
// full-screen backdrop and the rectangle the panel is put under.
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "game/core/windows/IWindowMotor.h"

namespace engine {
class Canvas;
class CanvasGroup;
class GameObject;
class Image;
class RectTransform;
}  // namespace engine

namespace WindowsSystem {

class WindowContainer : public engine::Behaviour {
    ENGINE_COMPONENT(WindowContainer)
public:
    /// Its sorting order is the container's layer.
    engine::Ref<engine::Canvas> canvas;
    /// The panel's parent while the container holds it.
    engine::Ref<engine::RectTransform> rootPanel;
    /// The panel held; empty when the container is free.
    engine::Ref<engine::RectTransform> content;
    engine::Ref<engine::RectTransform> bordersRoot;
    /// The panel's parent before the container took it (never used to give it back).
    engine::Ref<engine::GameObject> contentParent;
    /// The backdrop's alpha group; the backdrop image sits on the same object.
    engine::Ref<engine::CanvasGroup> canvasGroup;
    /// Set by the manager: the show begins (it moves the container to the top of the history),
    /// and the hide has ended (it takes the container out of the history; false when it was not
    /// there, which ends the hide's completion).
    std::function<void(WindowContainer&)> onShowProcessStart;
    std::function<bool(WindowContainer&)> onHideProcessEnd;
    /// The opener's callbacks after the show and after the hide.
    Action onShowWindow;
    Action onHideWindow;
    engine::Ref<IWindowMotor> windowMotor;
    engine::Color defaultCanvasColor{0, 0, 0, 0.7f};
    /// The backdrop shows in its colour and fades out on close.
    bool useCanvasAlfa = true;

    /// Shows the panel about one frame from now (after the current frame's scaled time, counted
    /// on unscaled time), so setters chained after this call still apply.
    WindowContainer& Show();
    /// Hides the panel; at the end the container deactivates, leaves the history, and then
    /// onHideWindow, `onComplete` and the manager's OnAfterWindowHidden run.
    void Close(Action onComplete);

    void SetContent(engine::RectTransform* panel);
    /// Lets the panel go: destroyed when it is destroy-after-close, else kept here, inactive.
    void RemoveContent();
    /// Fades the backdrop to `alpha` over 0.5 s (from 0 when `turn`), only while useCanvasAlfa.
    void TurnCanvasAlpha(float alpha, bool turn);

    WindowContainer& SetUseCanvasAlpha(bool use);
    WindowContainer& SetOnShowWindow(Action fn);
    WindowContainer& SetOnHideWindow(Action fn);
    WindowContainer& SetOnConfirmButton(Action fn);
    WindowContainer& SetOnCloseButton(Action fn);
    WindowContainer& SetCanvasLayer(int layer);
    WindowContainer& SetCanvasAlpha(float alpha);
    WindowContainer& UpdateContainer();

    engine::RectTransform* GetContent() const;
    IWindowMotor* GetWindowMotor() const { return windowMotor.get(); }
    engine::RectTransform* GetRoot() const;
    engine::RectTransform* GetBordersRoot() const;
    /// The sorting order of the canvas (0 without one).
    int GetCanvasLayer() const;
    /// The backdrop image (on the backdrop's alpha group's object), or null.
    engine::Image* GetBackdrop() const;
    /// True once a reset of the manager has let the container go; its object is destroyed at
    /// the end of the frame.
    bool IsDestroyed() const { return destroyed_ || !alive(); }
    /// True while a show has been asked for and its body has not run yet.
    bool ShowPending() const;

private:
    friend class WindowsManager;
    void ShowBody();
    uint64_t pendingShow_ = 0;
    bool destroyed_ = false;
};

}  // namespace WindowsSystem
