/*
 * Takes one window frame through its opening and closing around the panel it holds. SetContent
 * comes first, since it finds the window component that the button setters, the show and the hide
 * work through. Show only schedules ShowBody, which announces the window, prepares the backdrop,
 * has the manager enter it in the history and starts the panel's own animation. Close starts the
 * panel's hide and leaves the rest to its completion, where the history is settled before the
 * opener's callbacks run. Delayed steps check that the container still exists before they use it.
 */
#include "game/core/windows/WindowContainer.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Routine.h"
#include "engine/core/Schema.h"
#include "engine/core/Time.h"
#include "engine/tween/UITweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/core/IGameManager.h"
#include "game/core/windows/WindowsManager.h"

namespace WindowsSystem {

void WindowContainer::describe(engine::Schema& s) {
    s.field("canvas", &WindowContainer::canvas)
        .field("rootPanel", &WindowContainer::rootPanel)
        .field("bordersRoot", &WindowContainer::bordersRoot)
        .field("canvasGroup", &WindowContainer::canvasGroup)
        .field("defaultCanvasColor", &WindowContainer::defaultCanvasColor)
        .field("useCanvasAlfa", &WindowContainer::useCanvasAlfa);
}
ENGINE_REGISTER(WindowContainer)

WindowContainer& WindowContainer::Show() {
    engine::Ref<WindowContainer> self(this);
    pendingShow_ = engine::DelayedCall(
        this, engine::Time::deltaTime(),
        [self] {
            if (WindowContainer* c = self.get()) c->ShowBody();
        },
        true);
    return *this;
}

bool WindowContainer::ShowPending() const {
    // The id alone is not enough: ShowBody is what clears it, so a call that was dropped before it
    // ran would leave it set. The scheduler is asked as well.
    return pendingShow_ != 0 && engine::Engine::current().delayed().pending(pendingShow_);
}

void WindowContainer::ShowBody() {
    // Cleared first, so ShowPending is already false for the listeners and callbacks below.
    pendingShow_ = 0;
    engine::Ref<WindowContainer> self(this);
    if (WindowsManager* manager = IGameManager::Instance()->WindowsManager()) manager->OnWindowShow.invoke(*this);
    // A listener of OnWindowShow may have destroyed this container, so no member is touched before
    // this check.
    if (!self) return;
    if (engine::Image* backdrop = GetBackdrop()) {
        // The backdrop image is made ready while the frame is still inactive. With useCanvasAlfa
        // it takes the default colour, black at 0.7 alpha unless configured otherwise; without it
        // only the image's alpha becomes 0 and its own colour is kept.
        if (useCanvasAlfa) {
            backdrop->color = defaultCanvasColor;
        } else {
            engine::Color c = backdrop->color;
            c.a = 0;
            backdrop->color = c;
        }
    }
    gameObject()->SetActive(true);
    // Enters the window on top of the history before the animation begins, so it counts as open
    // during the show and not only after it.
    if (onShowProcessStart) onShowProcessStart(*this);
    IWindowMotor* motor = windowMotor.get();
    if (!motor) {
        engine::Log::Error("WindowContainer \"{0}\": the window has no panel to show", name());
        return;
    }
    motor->Show([self] {
        WindowContainer* c = self.get();
        if (c && c->onShowWindow) {
            Action fn = c->onShowWindow;  // the callback may replace itself
            fn();
        }
    });
}

void WindowContainer::Close(Action onComplete) {
    IWindowMotor* motor = windowMotor.get();
    if (!motor) {
        engine::Log::Error("WindowContainer \"{0}\": the window has no panel to hide", name());
        return;
    }
    engine::Ref<WindowContainer> self(this);
    motor->Hide([self, onComplete = std::move(onComplete)] {
        WindowContainer* c = self.get();
        if (!c) return;
        c->gameObject()->SetActive(false);
        // The manager's hook takes the window out of the history and releases the panel, so the
        // callbacks below see the history without it and may open another window. A false result
        // skips onHideWindow, `onComplete` and OnAfterWindowHidden.
        if (c->onHideProcessEnd && !c->onHideProcessEnd(*c)) return;
        // A reset of the manager may have let the container go just now; its object lives until
        // the end of the frame, so the rest of the completion still runs on it.
        if (Action fn = c->onHideWindow) fn();
        if (onComplete) onComplete();
        if (WindowContainer* still = self.get())
            if (WindowsManager* manager = IGameManager::Instance()->WindowsManager()) manager->OnAfterWindowHidden.invoke(*still);
    });
}

void WindowContainer::SetContent(engine::RectTransform* panel) {
    if (!panel) return;
    engine::GameObject* go = panel->gameObject();
    // Read before SetParent, which would otherwise make this the container's own root.
    contentParent.reset(go->parentObject());
    engine::RectTransform* root = rootPanel.get();
    go->transform()->SetParent(root ? root->transform() : transform(), false);
    content.reset(panel);
    // Looked up on the panel's root object. Without it, Show and Close log an error and the button
    // setters do nothing.
    windowMotor.reset(go->GetComponent<IWindowMotor>());
    if (!windowMotor)
        engine::Log::Error("WindowContainer: the panel \"{0}\" has no window component", go->name());
}

void WindowContainer::RemoveContent() {
    gameObject()->SetActive(false);
    contentParent.reset();
    IWindowMotor* motor = windowMotor.get();
    engine::RectTransform* panel = content.get();
    // A panel without a window component cannot be asked and is destroyed. A kept panel leaves
    // `content` set, so the container is not free for other windows, but the manager finds it
    // again by the panel's name.
    if (panel && (!motor || motor->IsDestroyAfterClose())) {
        engine::Destroy(panel->gameObject());
        content.reset();
        windowMotor.reset();
    }
    // Switching the backdrop off holds for one opening; the next one starts with it on again.
    useCanvasAlfa = true;
}

void WindowContainer::TurnCanvasAlpha(float alpha, bool turn) {
    if (!useCanvasAlfa) return;
    engine::CanvasGroup* group = canvasGroup.get();
    if (!group) return;
    // With `turn` false the fade starts from the current alpha: from 1 towards 0 it stands at 0.5
    // after 0.25 s.
    if (turn) group->alpha = 0;
    engine::DOFade(*group, alpha, 0.5f).SetEase(engine::Ease::Linear).SetUnscaled().SetLink(this);
}

WindowContainer& WindowContainer::SetUseCanvasAlpha(bool use) {
    useCanvasAlfa = use;
    return *this;
}

// Stored on the container, unlike the button callbacks, which go to the panel's window component.
// The manager clears this one when it gives the container a new panel.
WindowContainer& WindowContainer::SetOnShowWindow(Action fn) {
    onShowWindow = std::move(fn);
    return *this;
}

WindowContainer& WindowContainer::SetOnHideWindow(Action fn) {
    onHideWindow = std::move(fn);
    return *this;
}

WindowContainer& WindowContainer::SetOnConfirmButton(Action fn) {
    // Needs the panel in place, so it belongs after CreateWindow. With Win_Basic the new callback
    // replaces all earlier listeners, and an empty one just clears them.
    if (IWindowMotor* motor = windowMotor.get()) motor->setOnConfirmButton(std::move(fn));
    return *this;
}

WindowContainer& WindowContainer::SetOnCloseButton(Action fn) {
    if (IWindowMotor* motor = windowMotor.get()) motor->setOnCloseButton(std::move(fn));
    return *this;
}

WindowContainer& WindowContainer::SetCanvasLayer(int layer) {
    if (engine::Canvas* c = canvas.get()) c->sortingOrder = layer;
    return *this;
}

WindowContainer& WindowContainer::SetCanvasAlpha(float alpha) {
    if (engine::CanvasGroup* group = canvasGroup.get()) group->alpha = alpha;
    return *this;
}

WindowContainer& WindowContainer::UpdateContainer() {
    if (IWindowMotor* motor = windowMotor.get()) motor->UpdateWindow();
    return *this;
}

engine::RectTransform* WindowContainer::GetContent() const { return content.get(); }
engine::RectTransform* WindowContainer::GetRoot() const { return rootPanel.get(); }
engine::RectTransform* WindowContainer::GetBordersRoot() const { return bordersRoot.get(); }

int WindowContainer::GetCanvasLayer() const {
    engine::Canvas* c = canvas.get();
    return c ? c->sortingOrder : 0;
}

engine::Image* WindowContainer::GetBackdrop() const {
    engine::CanvasGroup* group = canvasGroup.get();
    return group ? group->gameObject()->GetComponent<engine::Image>() : nullptr;
}

}  // namespace WindowsSystem
