#include "engine/render/SpriteRenderer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"

namespace engine {

bool enumFromName(std::string_view name, SpriteMaskInteraction& out) {
    if (name == "None") out = SpriteMaskInteraction::None;
    else if (name == "VisibleInsideMask") out = SpriteMaskInteraction::VisibleInsideMask;
    else if (name == "VisibleOutsideMask") out = SpriteMaskInteraction::VisibleOutsideMask;
    else return false;
    return true;
}

namespace {
// The sprite's corners in the object's local space, world units: bottom left, bottom right, top right, top left.
std::array<Vec3, 4> localCorners(const Sprite& s) {
    Vec2 size = s.size();
    float x0 = -s.pivot().x * size.x, y0 = -s.pivot().y * size.y;
    return {Vec3{x0, y0, 0}, Vec3{x0 + size.x, y0, 0}, Vec3{x0 + size.x, y0 + size.y, 0}, Vec3{x0, y0 + size.y, 0}};
}
}  // namespace

Quad spriteQuad(const RenderContext& context, const Sprite& sprite, const Transform& transform) {
    Mat4 m = transform.localToWorldMatrix();
    auto local = localCorners(sprite);
    Quad q;
    for (size_t i = 0; i < 4; ++i) q[i] = context.toTarget(m.point(local[i]));
    return q;
}

Rect SpriteRenderer::worldBounds() const {
    if (!sprite) return {};
    Mat4 m = transform()->localToWorldMatrix();
    float minX = 1e30f, minY = 1e30f, maxX = -1e30f, maxY = -1e30f;
    for (Vec3 c : localCorners(*sprite)) {
        Vec3 w = m.point(c);
        minX = std::min(minX, w.x);
        minY = std::min(minY, w.y);
        maxX = std::max(maxX, w.x);
        maxY = std::max(maxY, w.y);
    }
    return {minX, minY, maxX - minX, maxY - minY};
}

void SpriteRenderer::submit(RenderContext& ctx) {
    if (!sprite || color.a <= 0) return;
    SDL_Texture* tex = ctx.system.texture(*sprite);
    if (!tex) return;
    Quad q = spriteQuad(ctx, *sprite, *transform());
    Rect uv{flipX ? 1.0f : 0.0f, flipY ? 1.0f : 0.0f, flipX ? -1.0f : 1.0f, flipY ? -1.0f : 1.0f};
    DrawKey key = drawKey();
    Color c = color;
    if (maskInteraction == SpriteMaskInteraction::None) {
        ctx.system.queue().submit(key, [tex, q, c, uv](SDL_Renderer* r) { RenderSystem::DrawTexturedQuad(r, tex, q, c, uv); });
        return;
    }
    bool inside = maskInteraction == SpriteMaskInteraction::VisibleInsideMask;
    auto masks = ctx.masksFor(key.sortingLayer, key.order);
    if (masks.empty() && inside) return;
    RenderSystem* sys = &ctx.system;
    ctx.system.queue().submit(key, [sys, tex, q, c, uv, masks = std::move(masks), inside](SDL_Renderer* r) {
        if (masks.empty()) RenderSystem::DrawTexturedQuad(r, tex, q, c, uv);
        else sys->DrawMasked(r, tex, q, c, uv, masks, inside);
    });
}

void SpriteRenderer::describe(Schema& s) {
    describeSorting(s);
    s.field("sprite", &SpriteRenderer::sprite)
        .field("color", &SpriteRenderer::color)
        .field("flipX", &SpriteRenderer::flipX)
        .field("flipY", &SpriteRenderer::flipY)
        .field("maskInteraction", &SpriteRenderer::maskInteraction);
}
ENGINE_REGISTER(SpriteRenderer)

void SpriteMask::describe(Schema& s) {
    s.field("sprite", &SpriteMask::sprite)
        .field("alphaCutoff", &SpriteMask::alphaCutoff)
        .field("isCustomRangeActive", &SpriteMask::isCustomRangeActive)
        .field("frontSortingLayerName", &SpriteMask::frontSortingLayerName)
        .field("frontSortingOrder", &SpriteMask::frontSortingOrder)
        .field("backSortingLayerName", &SpriteMask::backSortingLayerName)
        .field("backSortingOrder", &SpriteMask::backSortingOrder);
}
ENGINE_REGISTER(SpriteMask)

}  // namespace engine
