#include "game/content/motion/SpriteSwitches.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"

namespace PellixScripts {

void SpriteSwapper::SetSpriteByID(int id) {
    if (id < 0 || size_t(id) >= sprites.size()) {
        engine::Log::Error("SpriteSwapper \"{0}\": no picture {1} (it has {2})", name(), id, sprites.size());
        return;
    }
    if (engine::SpriteRenderer* r = spriteRenderer.get()) r->sprite = sprites[size_t(id)];
}

void SpriteSwapper::Swap() {
    if (sprites.empty()) return;
    ++currentID;
    if (currentID < 0 || size_t(currentID) >= sprites.size()) currentID = 0;
    SetSpriteByID(currentID);
}

void SpriteSwapper::describe(engine::Schema& s) {
    s.field("spriteRenderer", &SpriteSwapper::spriteRenderer)
        .field("sprites", &SpriteSwapper::sprites)
        .field("currentID", &SpriteSwapper::currentID)
        .method("SetSpriteByID", &SpriteSwapper::SetSpriteByID)
        .method("Swap", &SpriteSwapper::Swap);
}
ENGINE_REGISTER(SpriteSwapper)

void FlipSprite::SwitchFlipX() {
    if (engine::SpriteRenderer* r = spriteRenderer.get()) r->flipX = !r->flipX;
}

void FlipSprite::FlipX(bool turn) {
    if (engine::SpriteRenderer* r = spriteRenderer.get()) r->flipX = turn;
}

void FlipSprite::describe(engine::Schema& s) {
    s.field("spriteRenderer", &FlipSprite::spriteRenderer)
        .method("SwitchFlipX", &FlipSprite::SwitchFlipX)
        .method("FlipX", &FlipSprite::FlipX);
}
ENGINE_REGISTER(FlipSprite)

}  // namespace PellixScripts

void SpriteOnOff::Start() {
    sprite.reset(gameObject()->GetComponent<engine::SpriteRenderer>());
    if (!sprite) engine::Log::Error("SpriteOnOff \"{0}\": no sprite renderer on its object", name());
}

void SpriteOnOff::Switch() {
    if (engine::SpriteRenderer* r = sprite.get()) r->setEnabled(!r->enabled());
}

void SpriteOnOff::describe(engine::Schema& s) { s.method("Switch", &SpriteOnOff::Switch); }
ENGINE_REGISTER(SpriteOnOff)

void FlipElement::UpdateFlip() { transform()->setLocalScale({IsFlipped ? -1.0f : 1.0f, 1, 1}); }

void FlipElement::describe(engine::Schema& s) {
    s.field("IsFlipped", &FlipElement::IsFlipped).method("UpdateFlip", &FlipElement::UpdateFlip);
}
ENGINE_REGISTER(FlipElement)
