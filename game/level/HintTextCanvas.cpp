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

void HintTextCanvas::Awake() { restPosition_ = transform()->localPosition(); }

void HintTextCanvas::Show() {
    if (engine::CanvasGroup* group = canvasGroup.get()) engine::DOFade(*group, 1, showTime).SetLink(this);
    transform()->setLocalPosition(restPosition_ - engine::Vec3{0, offsetY, 0});
    engine::DOLocalMoveY(*transform(), restPosition_.y, showTime).SetLink(this);
}

void HintTextCanvas::Hide() {
    if (engine::CanvasGroup* group = canvasGroup.get()) engine::DOFade(*group, 0, hideTime).SetLink(this);
    engine::DOLocalMoveY(*transform(), restPosition_.y - offsetY, showTime).SetLink(this);
}
