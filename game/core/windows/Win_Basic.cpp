/*
 * Animates a window panel in and out with a scale tween and an alpha tween side by side, and turns
 * its buttons into events. The end of the scale tween, not of the fade, completes a show or a
 * hide. Closing from a button does not hide the panel directly: it goes through the window
 * manager, whose container then calls Hide, so the history of open windows stays in step.
 */
#include "game/core/windows/Win_Basic.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Schema.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/UITweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/core/IGameManager.h"
#include "game/core/windows/WindowsManager.h"

namespace WindowsSystem {

void Win_Basic::describe(engine::Schema& s) {
    s.field("scaleFactor", &Win_Basic::scaleFactor)
        .field("destroyAfterClose", &Win_Basic::destroyAfterClose)
        .field("dontDestroyOnLoadNewScene", &Win_Basic::dontDestroyOnLoadNewScene)
        .method("Close", &Win_Basic::Close)
        .method("CloseButton", &Win_Basic::CloseButton)
        .method("ConfirmButton", &Win_Basic::ConfirmButton);
}
ENGINE_REGISTER(Win_Basic)

void Win_Basic::Awake() {
    auto* group = gameObject()->GetComponent<engine::CanvasGroup>();
    if (!group) group = gameObject()->AddComponent<engine::CanvasGroup>();
    canvasGroup.reset(group);
}

void Win_Basic::UpdateWindow() { engine::Log::Info("UpdateWindow"); }

void Win_Basic::Show(Action onComplete) {
    onWindowMotorShown_.invoke();
    // Set before the activation, so the panel does not appear at its old scale first. The alpha is
    // not reset here: a finished hide leaves it at 0, and a reused panel fades in from there.
    transform()->setLocalScale({scaleFactor, scaleFactor, scaleFactor});
    gameObject()->SetActive(true);
    if (auto* group = canvasGroup.get())
        engine::DOFade(*group, 1.0f, 0.15f).SetEase(engine::Ease::Linear).SetUnscaled().SetLink(this);
    engine::DOScale(*transform(), 1.0f, 0.3f)
        .SetEase(engine::Ease::OutCubic)
        .SetUnscaled()
        .SetLink(this)
        .OnComplete([onComplete = std::move(onComplete)] {
            if (onComplete) onComplete();
        });
}

void Win_Basic::Hide(Action onComplete) {
    // Read before the tween starts and captured by value, so a move of the panel during the hide
    // is undone once it is inactive.
    const engine::Vec3 position = transform()->localPosition();
    if (auto* group = canvasGroup.get())
        engine::DOFade(*group, 0.0f, 0.15f).SetEase(engine::Ease::Linear).SetUnscaled().SetLink(this);
    engine::Ref<Win_Basic> self(this);
    engine::DOScale(*transform(), scaleFactor, 0.15f)
        .SetEase(engine::Ease::InCubic)
        .SetUnscaled()
        .SetLink(this)
        .OnComplete([self, position, onComplete = std::move(onComplete)] {
            Win_Basic* win = self.get();
            // A panel destroyed before this point ends the hide here, without `onComplete` or the
            // hidden event.
            if (!win) return;
            win->gameObject()->SetActive(false);
            win->transform()->setLocalPosition(position);
            if (onComplete) onComplete();
            // The completion may have let the panel go; it is destroyed at the end of the frame
            // at the earliest, so it can still report.
            if (Win_Basic* still = self.get()) still->onWindowMotorHidden_.invoke();
        });
}

void Win_Basic::Close() {
    // The manager looks the container up by the panel's object name. Without a manager the call
    // does nothing.
    if (WindowsManager* manager = IGameManager::Instance()->WindowsManager())
        manager->CloseWindow(gameObject()->GetComponent<engine::RectTransform>(), nullptr);
}

void Win_Basic::CloseButton() {
    // Listeners run first, while the window is still open and in the history.
    onCloseButton_.invoke();
    Close();
}

void Win_Basic::ConfirmButton() { onConfirmButton_.invoke(); }

}  // namespace WindowsSystem
