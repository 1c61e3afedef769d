/*
 * Turns a sprite, or a plain colour, into textured triangles for one UI rectangle. Populate works
 * out the colour, picks the normal or grey sprite, shrinks the rectangle if the aspect must be
 * kept, then takes one branch: nine-slice, full quad, straight partial fill or radial fan. Each
 * call that draws adds a single command. Rectangle coordinates run upward while texture v runs
 * downward, so the branches flip v as they map corners.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>
#include <map>

#include <SDL.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Schema.h"
#include "engine/render/Sprite.h"
#include "engine/ui/EnumNames.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIDraw.h"

namespace engine {

bool enumFromName(std::string_view s, Image::Type& v) {
    static const char* const names[] = {"Simple", "Sliced", "Filled"};
    return enumFromList(s, v, names);
}
bool enumFromName(std::string_view s, Image::FillMethod& v) {
    static const char* const names[] = {"Horizontal", "Vertical", "Radial360"};
    return enumFromList(s, v, names);
}

void Image::describe(Schema& s) {
    describeGraphic(s);
    s.field("sprite", &Image::sprite)
        .field("imageType", &Image::type)
        .field("preserveAspect", &Image::preserveAspect)
        .field("border", &Image::border)
        .field("fillMethod", &Image::fillMethod)
        .field("fillOrigin", &Image::fillOrigin)
        .field("fillAmount", &Image::fillAmount)
        .field("fillClockwise", &Image::fillClockwise)
        .method("SetNativeSize", &Image::SetNativeSize)
        .method("SetFillAmount", &Image::SetFillAmount);
}
ENGINE_REGISTER(Image)

namespace {

// A sprite's desaturated twin, made once per sprite and dropped with it.
std::shared_ptr<Sprite> greyTwin(const std::shared_ptr<Sprite>& s) {
    // Keyed by sprite id. The weak pointer lets the source sprite die, and the sweep on the next
    // call then drops its twin; a strong pointer here would keep both for the life of the program.
    static std::map<uint64_t, std::pair<std::weak_ptr<Sprite>, std::shared_ptr<Sprite>>> cache;
    std::erase_if(cache, [](auto& e) { return e.second.first.expired(); });
    auto it = cache.find(s->id());
    if (it != cache.end()) return it->second.second;
    SDL_Surface* src = s->surface();
    // When no grey copy can be made the coloured sprite stands in. That result is not cached, so
    // the next call tries again.
    if (!src) return s;
    SDL_Surface* copy = SDL_ConvertSurfaceFormat(src, SDL_PIXELFORMAT_ARGB8888, 0);
    if (!copy) return s;
    SDL_LockSurface(copy);
    for (int y = 0; y < copy->h; ++y) {
        // Rows are stepped by pitch, since a surface row may be padded beyond its width in pixels.
        auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(copy->pixels) + y * copy->pitch);
        for (int x = 0; x < copy->w; ++x) {
            Uint32 p = row[x];
            Uint32 a = p >> 24, r = (p >> 16) & 255, g = (p >> 8) & 255, b = p & 255;
            // The weights add up to 1000, so white stays 255 and the result fits a byte; pure red
            // gives 299 * 255 / 1000 = 76.
            Uint32 l = (299 * r + 587 * g + 114 * b) / 1000;
            row[x] = (a << 24) | (l << 16) | (l << 8) | l;
        }
    }
    SDL_UnlockSurface(copy);
    auto grey = Sprite::FromSurface(copy, s->path() + "#grey", s->pixelsPerUnit(), s->pivot());
    SDL_FreeSurface(copy);
    if (!grey) return s;
    cache[s->id()] = {s, grey};
    return grey;
}

// The point where a ray from the rectangle's centre at `degrees` leaves it.
Vec2 rayToEdge(Vec2 min, Vec2 max, float degrees) {
    // Takes the distance along the ray to the vertical sides and to the horizontal sides; the
    // nearer one is where it leaves. A 200 by 100 rectangle at 0 degrees has tx 100 and a huge ty,
    // so the point is the middle of the right side. The huge value stands in for a division by
    // nearly zero.
    Vec2 c = (min + max) * 0.5f, half = (max - min) * 0.5f;
    float dx = std::cos(degrees * kDeg2Rad), dy = std::sin(degrees * kDeg2Rad);
    float tx = std::fabs(dx) > 1e-6f ? half.x / std::fabs(dx) : 1e30f;
    float ty = std::fabs(dy) > 1e-6f ? half.y / std::fabs(dy) : 1e30f;
    float t = std::min(tx, ty);
    return {c.x + dx * t, c.y + dy * t};
}

}  // namespace

Vec2 Image::nativeSize() const {
    if (!sprite || sprite->pixelsPerUnit() <= 0) return {0, 0};
    // A sprite 64 pixels wide at 200 pixels per unit has k 0.5 and so a native width of 32.
    float k = 100.0f / sprite->pixelsPerUnit();
    return {float(sprite->width()) * k, float(sprite->height()) * k};
}

float Image::preferredWidth() const { return nativeSize().x; }
float Image::preferredHeight() const { return nativeSize().y; }

void Image::SetNativeSize() {
    RectTransform* rt = rectTransform();
    if (!rt || !sprite) return;
    // The anchors are brought together first, because the size delta equals the full size only
    // when they do not stretch the rectangle.
    rt->setAnchorMax(rt->anchorMin());
    rt->setSizeDelta(nativeSize());
}

void Image::Populate(std::vector<UIDrawCommand>& out, const UIDrawContext& ctx) {
    RectTransform* rt = rectTransform();
    if (!rt) return;
    Rect r = rt->rect();
    if (r.width <= 0 || r.height <= 0) return;
    Vec2 min{r.x, r.y}, max{r.x + r.width, r.y + r.height};
    Color c = finalColor(ctx);
    if (c.a <= 0) return;
    SDL_Color col = UIDrawContext::toSdl(c);
    UIDrawCommand cmd;
    // The colour is already desaturated by finalColor, but it multiplies the texture, so a
    // coloured sprite would still show colour without its grey twin.
    if (sprite) cmd.keepAlive = greyed() ? greyTwin(sprite) : sprite;

    if (sprite && preserveAspect && type != Type::Sliced) {
        Vec2 n = nativeSize();
        if (n.x > 0 && n.y > 0) {
            // The longer side fits and the other shrinks, with the pivot deciding where the spare
            // space goes. A 2:1 sprite in a 100 by 100 rectangle gets height 50, and pivot 0.5
            // moves its bottom up by 25.
            float spriteAspect = n.x / n.y, rectAspect = r.width / r.height;
            Vec2 pivot = rt->pivot();
            if (spriteAspect > rectAspect) {
                float h = r.width / spriteAspect;
                min.y += (r.height - h) * pivot.y;
                max.y = min.y + h;
            } else {
                float w = r.height * spriteAspect;
                min.x += (r.width - w) * pivot.x;
                max.x = min.x + w;
            }
        }
    }
    Vec2 size = max - min;

    if (type == Type::Sliced && sprite) {
        float sw = float(sprite->width()), sh = float(sprite->height());
        // Borders are in sprite pixels and are scaled like the native size; the floor on pixels
        // per unit avoids dividing by zero.
        float k = 100.0f / std::max(1e-3f, sprite->pixelsPerUnit());
        float bl = float(border.left) * k, br = float(border.right) * k, bt = float(border.top) * k, bb = float(border.bottom) * k;
        // Borders wider than the rectangle shrink in proportion.
        float sx = bl + br > size.x && bl + br > 0 ? size.x / (bl + br) : 1;
        // Borders of 30 and 30 in a height of 40 scale by 2/3 to 20 each, so the edges meet
        // instead of crossing.
        float sy = bt + bb > size.y && bt + bb > 0 ? size.y / (bt + bb) : 1;
        const float xs[4] = {min.x, min.x + bl * sx, max.x - br * sx, max.x};
        const float ys[4] = {min.y, min.y + bb * sy, max.y - bt * sy, max.y};
        const float us[4] = {0, float(border.left) / sw, 1 - float(border.right) / sw, 1};
        const float vs[4] = {1, 1 - float(border.bottom) / sh, float(border.top) / sh, 0};  // texture v runs down
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 3; ++j) {
                // Zero borders and a squeezed-out centre give empty cells, which need no quad.
                if (xs[i + 1] <= xs[i] || ys[j + 1] <= ys[j]) continue;
                appendQuad(cmd, ctx, {xs[i], ys[j]}, {xs[i + 1], ys[j + 1]}, {us[i], vs[j + 1]}, {us[i + 1], vs[j]}, col);
            }
        out.push_back(std::move(cmd));
        return;
    }

    float amount = clamp01(fillAmount);
    // A Sliced image without a sprite also ends up here as a plain quad. A full fill leaves here
    // too, so the radial code below sees a sweep of less than 360 degrees.
    if (type != Type::Filled || amount >= 1) {
        appendQuad(cmd, ctx, min, max, {0, 0}, {1, 1}, col);
        out.push_back(std::move(cmd));
        return;
    }
    if (amount <= 0) return;

    if (fillMethod == FillMethod::Horizontal || fillMethod == FillMethod::Vertical) {
        // Position and texture are cut by the same share, so the sprite is revealed rather than
        // squashed. Filling 0.25 from the bottom keeps the lowest quarter of the rectangle and v
        // from 0.75 to 1, which is the lowest quarter of the texture.
        Vec2 a = min, b = max, uvA{0, 0}, uvB{1, 1};
        bool horizontal = fillMethod == FillMethod::Horizontal;
        bool fromEnd = fillOrigin == 1;
        if (horizontal) {
            if (fromEnd) { a.x = max.x - size.x * amount; uvA.x = 1 - amount; }
            else { b.x = min.x + size.x * amount; uvB.x = amount; }
        } else {
            if (fromEnd) { a.y = max.y - size.y * amount; uvB.y = amount; }
            else { b.y = min.y + size.y * amount; uvA.y = 1 - amount; }
        }
        appendQuad(cmd, ctx, a, b, uvA, uvB, col);
        out.push_back(std::move(cmd));
        return;
    }

    // Radial: a fan from the centre over the swept part of the rectangle's outline.
    static const float originAngles[4] = {-90, 0, 90, 180};
    float start = originAngles[std::clamp(fillOrigin, 0, 3)];
    // Angles grow counter-clockwise, so a clockwise fill has a negative sweep.
    float sweep = amount * 360.0f * (fillClockwise ? -1.0f : 1.0f);
    std::vector<Vec2> outline{rayToEdge(min, max, start)};
    const Vec2 corners[4] = {{max.x, max.y}, {min.x, max.y}, {min.x, min.y}, {max.x, min.y}};
    Vec2 centre = (min + max) * 0.5f;
    std::vector<std::pair<float, Vec2>> inside;
    for (const Vec2& k : corners) {
        float ang = std::atan2(k.y - centre.y, k.x - centre.x) * kRad2Deg;
        // Measures each corner by how far the sweep travels to reach it. For a square filled 0.25
        // clockwise from the bottom, start is -90 and the lower-left corner lies at -135, so along
        // is 45, inside the sweep of 90, and the corner is kept.
        float along = fillClockwise ? wrapDegrees(start - ang) : wrapDegrees(ang - start);
        if (along > 0 && along < std::fabs(sweep)) inside.push_back({along, k});
    }
    // The fan needs its outline in sweep order; unsorted corners would make triangles overlap.
    std::sort(inside.begin(), inside.end(), [](auto& p, auto& q) { return p.first < q.first; });
    for (auto& p : inside) outline.push_back(p.second);
    outline.push_back(rayToEdge(min, max, start + sweep));
    auto uvOf = [&](Vec2 p) { return SDL_FPoint{(p.x - min.x) / size.x, 1 - (p.y - min.y) / size.y}; };
    int base = int(cmd.vertices.size());
    cmd.vertices.push_back({ctx.toScreen(centre), col, uvOf(centre)});
    for (const Vec2& p : outline) cmd.vertices.push_back({ctx.toScreen(p), col, uvOf(p)});
    // Each pair of neighbouring outline points forms a triangle with the centre at base. The
    // quarter fill above has 3 outline points and so 2 triangles.
    for (int i = 0; i + 1 < int(outline.size()); ++i) {
        cmd.indices.push_back(base);
        cmd.indices.push_back(base + 1 + i);
        cmd.indices.push_back(base + 2 + i);
    }
    out.push_back(std::move(cmd));
}

}  // namespace engine
