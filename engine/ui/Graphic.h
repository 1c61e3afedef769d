#pragma once
// The base of everything a canvas draws: a colour, whether touches hit it, and a grey look.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/Layout.h"

namespace engine {

class Canvas;
class RectTransform;
struct UIDrawCommand;
struct UIDrawContext;

/// How a graphic is shaded. Grey draws it desaturated (the look of a control not yet usable).
enum class UIMaterial { Default = 0, Grey = 1 };
bool enumFromName(std::string_view s, UIMaterial& v);

class Graphic : public Behaviour, public ILayoutElement {
public:
    /// Multiplies the sprite or glyphs; alpha 0 is invisible but still hit by touches.
    Color color = Color::white();
    /// Touches stop at this graphic (and do not reach what lies below it).
    bool raycastTarget = true;
    UIMaterial material = UIMaterial::Default;

    Color GetColor() const { return color; }
    void SetColor(Color c) { color = c; }
    void SetAlpha(float a) { color.a = a; }
    void SetRaycastTarget(bool on) { raycastTarget = on; }
    void SetMaterial(UIMaterial m) { material = m; }
    /// Back to the default look.
    void RemoveMaterial() { material = UIMaterial::Default; }
    bool greyed() const { return material == UIMaterial::Grey; }

    RectTransform* rectTransform() const;
    /// The nearest canvas above, or null.
    Canvas* canvas() const;

    /// Fades the tint that buttons apply over the colour, in unscaled seconds (0 is at once).
    void CrossFadeColor(Color target, float duration);
    /// The colour tint applied on top of `color` now.
    Color tint() const { return tint_; }

    /// Adds this graphic's triangles; `out` gets zero or more commands.
    virtual void Populate(std::vector<UIDrawCommand>& out, const UIDrawContext& ctx) = 0;
    /// True when a screen point (pixels) lands on the graphic.
    virtual bool Raycast(Vec2 screenPoint) const;

    /// Advances the tint fade; the UI system calls it once per frame.
    void UpdateTint(float unscaledDelta);

    // Layout defaults: no preference; subclasses override.
    void CalculateLayoutInputHorizontal() override {}
    void CalculateLayoutInputVertical() override {}
    float minWidth() const override { return 0; }
    float preferredWidth() const override { return 0; }
    float flexibleWidth() const override { return -1; }
    float minHeight() const override { return 0; }
    float preferredHeight() const override { return 0; }
    float flexibleHeight() const override { return -1; }
    int layoutPriority() const override { return 0; }

    static void describeGraphic(Schema& s);

protected:
    /// Colour times tint times the alpha of the groups above.
    Color finalColor(const UIDrawContext& ctx) const;

private:
    Color tint_ = Color::white();
    Color tintFrom_ = Color::white();
    Color tintTo_ = Color::white();
    float tintTime_ = 0;
    float tintDuration_ = 0;
};

}  // namespace engine
