/*
 * Gives drawn UI elements a colour, a tint that fades over time and a grey look, combined into the
 * one colour they draw with. CrossFadeColor sets up a fade, UpdateTint advances it, and finalColor
 * reads the tint as it stands. A tint duration of 0 means no fade is running.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/GameObject.h"
#include "engine/core/Schema.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EnumNames.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIDraw.h"

namespace engine {

bool enumFromName(std::string_view s, UIMaterial& v) {
    static const char* const names[] = {"Default", "Grey"};
    return enumFromList(s, v, names);
}

void Graphic::describeGraphic(Schema& s) {
    s.field("color", &Graphic::color)
        .field("raycastTarget", &Graphic::raycastTarget)
        .field("material", &Graphic::material)
        .method("SetRaycastTarget", &Graphic::SetRaycastTarget)
        .method("SetAlpha", &Graphic::SetAlpha)
        .method("RemoveMaterial", &Graphic::RemoveMaterial);
}

RectTransform* Graphic::rectTransform() const { return gameObject()->GetComponent<RectTransform>(); }

Canvas* Graphic::canvas() const { return gameObject()->GetComponentInParent<Canvas>(); }

void Graphic::CrossFadeColor(Color target, float duration) {
    if (duration <= 0) {
        tint_ = tintFrom_ = tintTo_ = target;
        tintDuration_ = 0;
        return;
    }
    // Starts from the tint shown now, so interrupting a fade causes no jump.
    tintFrom_ = tint_;
    tintTo_ = target;
    tintTime_ = 0;
    tintDuration_ = duration;
}

void Graphic::UpdateTint(float unscaledDelta) {
    if (tintDuration_ <= 0) return;
    tintTime_ += unscaledDelta;
    float t = clamp01(tintTime_ / tintDuration_);
    tint_ = Color::lerp(tintFrom_, tintTo_, t);
    if (t >= 1) tintDuration_ = 0;
}

Color Graphic::finalColor(const UIDrawContext& ctx) const {
    Color c = color * tint_;
    // Runs after the tint, so a tinted control greys too: pure red (1, 0, 0) becomes 0.299 in each
    // channel, with alpha kept.
    if (material == UIMaterial::Grey) {
        float l = 0.299f * c.r + 0.587f * c.g + 0.114f * c.b;
        c = {l, l, l, c.a};
    }
    c.a *= ctx.alpha;
    return c;
}

// Tests the whole rectangle, so transparent parts of a sprite count as hits.
bool Graphic::Raycast(Vec2 screenPoint) const {
    return RectTransformUtility::RectangleContainsScreenPoint(rectTransform(), screenPoint);
}

}  // namespace engine
