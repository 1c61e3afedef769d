/*
 * Fades a black group in and out around a scene change and reports the end of each fade through a
 * callback. Without a group, Show and Hide log an error and call back at once, so a waiting caller
 * still proceeds.
 */
#include "game/core/Win_BlackScreen.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Schema.h"
#include "engine/tween/UITweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace {
// An empty action is accepted and skipped.
void Finish(const WindowsSystem::Action& fn) {
    if (fn) fn();
}
}  // namespace

void Win_BlackScreen::describe(engine::Schema& s) {
    s.base<WindowsSystem::Win_Basic>()
        .field("black", &Win_BlackScreen::black)
        .field("fadeInTime", &Win_BlackScreen::fadeInTime)
        .field("fadeOutTime", &Win_BlackScreen::fadeOutTime)
        .field("delay", &Win_BlackScreen::delay);
}
ENGINE_REGISTER(Win_BlackScreen)

void Win_BlackScreen::Setup(float in, float out, float d) {
    // The times are read when a fade starts, so set them before Show or Hide.
    fadeInTime = in;
    fadeOutTime = out;
    delay = d;
}

void Win_BlackScreen::Show(WindowsSystem::Action onComplete) {
    if (auto* rect = gameObject()->GetComponent<engine::RectTransform>()) rect->StretchToParent();
    engine::CanvasGroup* group = black.get();
    if (!group) {
        engine::Log::Error("Win_BlackScreen on \"{0}\": no black image to fade", name());
        Finish(onComplete);
        return;
    }
    // Show begins from clear, whatever an earlier fade left behind.
    group->alpha = 0;
    // Unscaled time lets the cover fade in even while the game's time scale is 0.
    engine::DOFade(*group, 1.0f, fadeInTime)
        .SetEase(engine::Ease::Linear)
        .SetUnscaled()
        .SetLink(this)
        .OnComplete([onComplete = std::move(onComplete)] { Finish(onComplete); });
}

void Win_BlackScreen::Hide(WindowsSystem::Action onComplete) {
    engine::CanvasGroup* group = black.get();
    if (!group) {
        engine::Log::Error("Win_BlackScreen on \"{0}\": no black image to fade", name());
        Finish(onComplete);
        return;
    }
    // Starts from the current alpha, with no reset as in Show.
    engine::DOFade(*group, 0.0f, fadeOutTime)
        .SetEase(engine::Ease::Linear)
        .SetUnscaled()
        .SetLink(this)
        .OnComplete([onComplete = std::move(onComplete)] { Finish(onComplete); });
}
