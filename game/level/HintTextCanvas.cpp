#include "game/level/HintTextCanvas.h"

#include "engine/core/Schema.h"
#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tween.h"
#include "engine/tween/UITweens.h"
#include "engine/ui/Canvas.h"

void HintTextCanvas::describe(engine::Schema& s) {
    s.field("canvasGroup", &HintTextCanvas::canvasGroup)
        .field("offsetY", &HintTextCanvas::offsetY)
        .field("showTime", &HintTextCanvas::showTime)
        .field("hideTime", &HintTextCanvas::hideTime)
        .method("Show", &HintTextCanvas::Show)
        .method("Hide", &HintTextCanvas::Hide);
}
ENGINE_REGISTER(HintTextCanvas)

void HintTextCanvas::KeepRestPosition() {
    // Taken at the first show or hide, not at creation: a text on a canvas stands in its place
    // only once the canvas has the screen's size.
    if (restKnown_) return;
    restKnown_ = true;
    restPosition_ = transform()->localPosition();
}

void HintTextCanvas::Show() {
    KeepRestPosition();
    if (engine::CanvasGroup* group = canvasGroup.get()) engine::DOFade(*group, 1, showTime).SetLink(this);
    transform()->setLocalPosition(restPosition_ - engine::Vec3{0, offsetY, 0});
    engine::DOLocalMoveY(*transform(), restPosition_.y, showTime).SetLink(this);
}

void HintTextCanvas::Hide() {
    KeepRestPosition();
    if (engine::CanvasGroup* group = canvasGroup.get()) engine::DOFade(*group, 0, hideTime).SetLink(this);
    engine::DOLocalMoveY(*transform(), restPosition_.y - offsetY, showTime).SetLink(this);
}
