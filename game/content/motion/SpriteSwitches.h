#pragma once
// Switches of a sprite's look: which picture, whether it draws, which way it faces.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Schema.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"

namespace PellixScripts {

/// Shows one of a list of pictures on a sprite renderer.
class SpriteSwapper : public engine::Behaviour {
    ENGINE_COMPONENT(SpriteSwapper)
public:
    engine::Ref<engine::SpriteRenderer> spriteRenderer;
    std::vector<engine::SpritePtr> sprites;
    int currentID = 0;

    /// Shows picture `id`; an index outside the list is logged and ignored.
    void SetSpriteByID(int id);
    /// Shows the next picture, back to the first after the last.
    void Swap();
};

}  // namespace PellixScripts

/// Switches its own sprite renderer on and off.
class SpriteOnOff : public engine::Behaviour {
    ENGINE_COMPONENT(SpriteOnOff)
public:
    engine::Ref<engine::SpriteRenderer> sprite;

    void Start() override;
    void Switch();
};

namespace PellixScripts {

/// Mirrors a sprite left to right.
class FlipSprite : public engine::Behaviour {
    ENGINE_COMPONENT(FlipSprite)
public:
    engine::Ref<engine::SpriteRenderer> spriteRenderer;

    void SwitchFlipX();
    void FlipX(bool turn);
};

}  // namespace PellixScripts

/// Mirrors its object (and everything under it) by its scale: x -1 when flipped.
class FlipElement : public engine::Behaviour {
    ENGINE_COMPONENT(FlipElement)
public:
    bool IsFlipped = false;

    void Awake() override { UpdateFlip(); }
    void UpdateFlip();
};
