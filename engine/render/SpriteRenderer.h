#pragma once
// A sprite in the world, and the masks that cut sprites.
#include <string_view>

#include "engine/core/Math.h"
#include "engine/core/Schema.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace engine {

enum class SpriteMaskInteraction { None, VisibleInsideMask, VisibleOutsideMask };
bool enumFromName(std::string_view name, SpriteMaskInteraction& out);

/// Draws its sprite at the object's pose: the sprite's pivot at the object's position, its size in
/// world units scaled, rotated and mirrored by the object's world transform.
class SpriteRenderer : public Renderer, public ISpriteHolder {
    ENGINE_COMPONENT(SpriteRenderer)
public:
    /// Nothing is drawn without one.
    SpritePtr sprite;
    /// Multiplies the sprite's pixels, alpha included.
    Color color = Color::white();
    /// Mirror the image inside its rectangle (the pivot does not move).
    bool flipX = false;
    bool flipY = false;
    /// Shifts the image inside the sprite's quad, in fractions of its size (x right, y up); the
    /// image wraps round, so a growing offset scrolls it without end.
    Vec2 textureOffset;
    /// Drawn only inside, or only outside, the sprite masks whose range holds this renderer.
    SpriteMaskInteraction maskInteraction = SpriteMaskInteraction::None;

    /// The world-space rectangle around the drawn sprite (x, y, width, height); empty without a sprite.
    Rect worldBounds() const;
    void SetAnimatedSprite(const SpritePtr& s) override { sprite = s; }
    void submit(RenderContext& context) override;
};

/// A shape that renderers with a mask interaction see through: its sprite's pixels with alpha
/// above the cutoff. It is not drawn itself. Without a custom range it masks every renderer;
/// with one, the renderers above (back layer, back order) up to and including (front layer, front order).
class SpriteMask : public Behaviour {
    ENGINE_COMPONENT(SpriteMask)
public:
    SpritePtr sprite;
    /// Pixels with alpha above this (0..1) are inside the mask.
    float alphaCutoff = 0.2f;
    bool isCustomRangeActive = false;
    std::string frontSortingLayerName = "Default";
    int frontSortingOrder = 0;
    std::string backSortingLayerName = "Default";
    int backSortingOrder = 0;
};

/// The target-pixel corners of `sprite` placed at `transform` (pivot at its origin).
Quad spriteQuad(const RenderContext& context, const Sprite& sprite, const Transform& transform);

}  // namespace engine
