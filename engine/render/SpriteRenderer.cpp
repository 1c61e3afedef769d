/*
 * Turns a sprite and its object's transform into textured quads and hands them to the render
 * queue. SpriteRenderer::submit gets the target corners from spriteQuad, lets wrappedPieces cut
 * the quad where the texture offset wraps round, and queues a function that draws the pieces,
 * through masks if an interaction is set. worldBounds starts from the same local corners but stops
 * in world space, so both agree on the sprite's outline.
 */
#include "engine/render/SpriteRenderer.h"

#include <cmath>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"

namespace engine {

// Matches the exact spelling, case included; any other name returns false and leaves out as it
// was.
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
    // The pivot is a fraction of the size: size (2, 4) with pivot (0.5, 0) puts the corners at x
    // -1 and 1, y 0 and 4.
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
    // All four corners are needed, since under a rotation any of them can be the outermost one.
    for (Vec3 c : localCorners(*sprite)) {
        Vec3 w = m.point(c);
        minX = std::min(minX, w.x);
        minY = std::min(minY, w.y);
        maxX = std::max(maxX, w.x);
        maxY = std::max(maxY, w.y);
    }
    return {minX, minY, maxX - minX, maxY - minY};
}

// Cuts the quad into one, two or four pieces, so that no piece reads across the texture's edge. An
// x offset of 0.25 gives two spans: quad 0 to 0.75 shows texture 0.25 to 1, and quad 0.75 to 1
// shows texture 0 to 0.25.
static std::vector<std::pair<Quad, Rect>> wrappedPieces(const Quad& q, Vec2 offset, bool flipX, bool flipY) {
    struct Span {
        float f0, f1, t0, t1;  // quad fractions and texture fractions
    };
    auto frac = [](float v) { return v - std::floor(v); };
    auto spans = [](float o) {
        std::vector<Span> out;
        // A whole offset needs no cut. The upper test matters too: for a tiny negative offset, v -
        // floor(v) can round up to exactly 1.
        if (o <= 0 || o >= 1) {
            out.push_back({0, 1, 0, 1});
            return out;
        }
        out.push_back({0, 1 - o, o, 1});
        out.push_back({1 - o, 1, 0, o});
        return out;
    };
    // The texture's v runs down from the top, the offset's y up.
    const auto xs = spans(frac(offset.x));
    const auto ys = spans(frac(-offset.y));
    // Corners: bottom left, bottom right, top right, top left; fy counts down from the top.
    auto at = [&q](float fx, float fy) {
        Vec2 top = Vec2::lerp(q[3], q[2], fx), bottom = Vec2::lerp(q[0], q[1], fx);
        return Vec2::lerp(top, bottom, fy);
    };
    std::vector<std::pair<Quad, Rect>> out;
    for (const Span& x : xs)
        for (const Span& y : ys) {
            Quad piece{at(x.f0, y.f1), at(x.f1, y.f1), at(x.f1, y.f0), at(x.f0, y.f0)};
            // A flip is a negative extent from the mirrored start: texture 0.25 to 1 becomes start
            // 0.75 with width -0.75, ending at 0.
            Rect uv{flipX ? 1 - x.t0 : x.t0, flipY ? 1 - y.t0 : y.t0, flipX ? -(x.t1 - x.t0) : x.t1 - x.t0,
                    flipY ? -(y.t1 - y.t0) : y.t1 - y.t0};
            out.emplace_back(piece, uv);
        }
    return out;
}

void SpriteRenderer::submit(RenderContext& ctx) {
    if (!sprite || color.a <= 0) return;
    SDL_Texture* tex = ctx.system.texture(*sprite);
    if (!tex) return;
    Quad q = spriteQuad(ctx, *sprite, *transform());
    DrawKey key = drawKey();
    Color c = color;
    auto pieces = wrappedPieces(q, textureOffset, flipX, flipY);
    if (maskInteraction == SpriteMaskInteraction::None) {
        // The function holds its own copies of the pieces and the colour, so later changes to the
        // renderer do not reach a draw already queued.
        ctx.system.queue().submit(key, [tex, pieces = std::move(pieces), c](SDL_Renderer* r) {
            for (const auto& [pq, uv] : pieces) RenderSystem::DrawTexturedQuad(r, tex, pq, c, uv);
        });
        return;
    }
    bool inside = maskInteraction == SpriteMaskInteraction::VisibleInsideMask;
    auto masks = ctx.masksFor(key.sortingLayer, key.order);
    // With no mask in range nothing can be inside one, so there is nothing to draw; the outside
    // case goes on and draws the whole sprite.
    if (masks.empty() && inside) return;
    RenderSystem* sys = &ctx.system;
    ctx.system.queue().submit(key, [sys, tex, pieces = std::move(pieces), c, masks = std::move(masks), inside](SDL_Renderer* r) {
        for (const auto& [pq, uv] : pieces) {
            if (masks.empty()) RenderSystem::DrawTexturedQuad(r, tex, pq, c, uv);
            else sys->DrawMasked(r, tex, pq, c, uv, masks, inside);
        }
    });
}

void SpriteRenderer::describe(Schema& s) {
    describeSorting(s);
    s.field("sprite", &SpriteRenderer::sprite)
        .field("color", &SpriteRenderer::color)
        .field("flipX", &SpriteRenderer::flipX)
        .field("flipY", &SpriteRenderer::flipY)
        .field("textureOffset", &SpriteRenderer::textureOffset)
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
