#pragma once
// A sprite (or a plain colour rectangle without one) drawn in a UI rectangle.
#include <memory>

#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"

namespace engine {

/// A frame animator's sprite curves drive an image's sprite as they do a sprite renderer's.
class Image : public Graphic, public ISpriteHolder {
    ENGINE_COMPONENT(Image)
public:
    enum class Type { Simple = 0, Sliced, Filled };
    enum class FillMethod { Horizontal = 0, Vertical, Radial360 };
    /// Horizontal fills: 0 from the left, 1 from the right. Vertical: 0 from the bottom, 1 from
    /// the top. Radial: 0 from the bottom, 1 the right, 2 the top, 3 the left.
    using FillOrigin = int;

    /// None draws the colour as a plain rectangle.
    std::shared_ptr<Sprite> sprite;
    /// In scene data "imageType" ("type" names the component there).
    Type type = Type::Simple;
    /// Simple and filled images keep the sprite's aspect inside the rectangle.
    bool preserveAspect = false;
    /// Sliced images: the sprite's unstretched border, sprite pixels.
    RectOffset border;
    FillMethod fillMethod = FillMethod::Horizontal;
    FillOrigin fillOrigin = 0;
    /// 0..1 of the image shown.
    float fillAmount = 1;
    /// Radial fills turn clockwise.
    bool fillClockwise = true;

    void SetSprite(std::shared_ptr<Sprite> s) { sprite = std::move(s); }
    void SetAnimatedSprite(const SpritePtr& s) override { sprite = s; }
    void SetFillAmount(float f) { fillAmount = clamp01(f); }
    /// Sizes the rectangle to the sprite's size (canvas units: pixels at 100 pixels per unit).
    void SetNativeSize();

    float preferredWidth() const override;
    float preferredHeight() const override;

    void Populate(std::vector<UIDrawCommand>& out, const UIDrawContext& ctx) override;

private:
    Vec2 nativeSize() const;
};

bool enumFromName(std::string_view s, Image::Type& v);
bool enumFromName(std::string_view s, Image::FillMethod& v);

}  // namespace engine
