/*
 * Animates a hint text with two tweens side by side, one on the canvas group's alpha and one on
 * the height. Show and Hide both measure from the resting height that Awake records, so Awake has
 * to run before either. HeightNow and SetHeight choose the coordinate by the same test, which
 * keeps the height read and the height written in one space.
 */
#include "game/level/HintTextCanvas.h"

#include "engine/core/Schema.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"
#include "engine/tween/UITweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

void HintTextCanvas::describe(engine::Schema& s) {
    s.field("canvasGroup", &HintTextCanvas::canvasGroup)
        .field("offsetY", &HintTextCanvas::offsetY)
        .field("showTime", &HintTextCanvas::showTime)
        .field("hideTime", &HintTextCanvas::hideTime)
        .method("Show", &HintTextCanvas::Show)
        .method("Hide", &HintTextCanvas::Hide);
}
ENGINE_REGISTER(HintTextCanvas)

void HintTextCanvas::Awake() { restY_ = HeightNow(); }

float HintTextCanvas::HeightNow() {
    // A text on a canvas keeps its anchored height, which holds whatever size the canvas takes
    // later; its local height moves when the canvas is sized to the screen.
    if (auto* rect = gameObject()->GetComponent<engine::RectTransform>()) return rect->anchoredPosition().y;
    return transform()->localPosition().y;
}

void HintTextCanvas::SetHeight(float y) {
    if (auto* rect = gameObject()->GetComponent<engine::RectTransform>()) {
        engine::Vec2 p = rect->anchoredPosition();
        rect->setAnchoredPosition({p.x, y});
        return;
    }
    engine::Vec3 p = transform()->localPosition();
    transform()->setLocalPosition({p.x, y, p.z});
}

void HintTextCanvas::MoveTo(float y, float seconds) {
    // The tween calls these functions after MoveTo has returned, so they hold a Ref and test it
    // instead of relying on a raw `this`.
    engine::Ref<HintTextCanvas> self(this);
    engine::Tweens::To<float>(
        this, [self] { return self ? self->HeightNow() : 0.0f; },
        [self](float v) {
            if (HintTextCanvas* h = self.get()) h->SetHeight(v);
        },
        y, seconds)
        .SetLink(this);
}

void HintTextCanvas::Show() {
    if (engine::CanvasGroup* group = canvasGroup.get()) engine::DOFade(*group, 1, showTime).SetLink(this);
    // Jumps to the low point before the rise: with a rest height of 100 and an offset of 10 the
    // text is put at 90 and climbs to 100.
    SetHeight(restY_ - offsetY);
    MoveTo(restY_, showTime);
}

void HintTextCanvas::Hide() {
    if (engine::CanvasGroup* group = canvasGroup.get()) engine::DOFade(*group, 0, hideTime).SetLink(this);
    // Sinks from wherever the text stands now. With the default times the fade ends after 0.5 s
    // and the sinking goes on, unseen, until 1 s.
    MoveTo(restY_ - offsetY, showTime);
}
