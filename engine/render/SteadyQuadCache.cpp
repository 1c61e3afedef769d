/*
 * Draws textured quads, replacing repeated filtered draws of a turned quad by a copy of its
 * pixels. Draw builds a key from the image, tint, texture corners and position within a pixel; a
 * key moves from seen_ to kept_ once it proves steady and fits the budget. NextFrame advances the
 * counter by which both maps judge age, so it has to run once between frames. bytes_ follows each
 * insertion into and removal from kept_.
 */
#include "engine/render/SteadyQuadCache.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace engine::raster {
namespace {

// Accepts upright quads and quarter turns, where the edge from corner 0 to 1 runs along x or along
// y. Corner 2 is not looked at.
bool gridAligned(const Vec2 c[4]) {
    auto level = [](float a, float b) { return std::fabs(a - b) < 1e-3f; };
    return (level(c[0].y, c[1].y) && level(c[0].x, c[3].x)) || (level(c[0].x, c[1].x) && level(c[0].y, c[3].y));
}

}  // namespace

bool SteadyQuadCache::Key::operator==(const Key& o) const {
    // Compares bytes, not float values, to agree with KeyHash: 0.0 and -0.0 are equal as floats
    // but hash differently.
    return image == o.image && tint == o.tint && std::memcmp(corners, o.corners, sizeof corners) == 0 &&
           std::memcmp(uv, o.uv, sizeof uv) == 0;
}

size_t SteadyQuadCache::KeyHash::operator()(const Key& k) const {
    // FNV-1a over the key's fields.
    uint64_t h = 1469598103934665603ull;
    auto mix = [&h](const void* data, size_t n) {
        const auto* p = static_cast<const unsigned char*>(data);
        for (size_t i = 0; i < n; ++i) h = (h ^ p[i]) * 1099511628211ull;
    };
    // Fields are mixed one by one because padding in Key has no defined value and would give equal
    // keys different hashes.
    mix(&k.image, sizeof k.image);
    mix(k.corners, sizeof k.corners);
    mix(k.uv, sizeof k.uv);
    mix(&k.tint, sizeof k.tint);
    return size_t(h);
}

void SteadyQuadCache::Draw(const Target& target, const Image* image, const Vec2 corners[4], const Vec2 uv[4], Tint tint) {
    float minX = corners[0].x, minY = corners[0].y, maxX = minX, maxY = minY;
    for (int i = 1; i < 4; ++i) {
        minX = std::min(minX, corners[i].x);
        minY = std::min(minY, corners[i].y);
        maxX = std::max(maxX, corners[i].x);
        maxY = std::max(maxY, corners[i].y);
    }
    // Only turned quads of an image gain; anything far off the frame's scale is left alone too.
    const bool finite = std::isfinite(minX) && std::isfinite(minY) && std::isfinite(maxX) && std::isfinite(maxY);
    if (!image || image->empty() || !finite || gridAligned(corners) || tint.a == 0 || std::fabs(minX) > 1e6f ||
        std::fabs(minY) > 1e6f || maxX - minX > 4096 || maxY - minY > 4096) {
        DrawQuad(target, image, corners, uv, tint);
        return;
    }
    // Moved by whole pixels, a quad covers the same pixels the same way (the subtraction is exact).
    const float ox = std::floor(minX), oy = std::floor(minY);
    Key key;
    key.image = image;
    Vec2 rel[4];
    for (int i = 0; i < 4; ++i) {
        rel[i] = {corners[i].x - ox, corners[i].y - oy};
        key.corners[2 * i] = rel[i].x;
        key.corners[2 * i + 1] = rel[i].y;
        key.uv[2 * i] = uv[i].x;
        key.uv[2 * i + 1] = uv[i].y;
    }
    key.tint = uint32_t(tint.a) << 24 | uint32_t(tint.r) << 16 | uint32_t(tint.g) << 8 | tint.b;

    auto it = kept_.find(key);
    if (it == kept_.end()) {
        // The box the quad's smoothed edges may touch, one pixel past its corners.
        const int w = int(std::ceil(maxX - ox + 1)) + 1, h = int(std::ceil(maxY - oy + 1)) + 1;
        const size_t bytes = size_t(w) * size_t(h) * sizeof(uint32_t);
        auto seen = seen_.find(key);
        const bool steady = seen != seen_.end() && seen->second >= frame_ - 1;
        // Nothing is evicted to make room. A quad over the budget is drawn directly and stays in
        // seen_, so it is tried again on its next draw.
        if (!steady || bytes_ + bytes > budget_) {
            seen_[key] = frame_;
            DrawQuad(target, image, corners, uv, tint);
            return;
        }
        seen_.erase(seen);
        Kept kept;
        kept.pixels.width = w;
        kept.pixels.height = h;
        kept.pixels.pixels.assign(size_t(w) * size_t(h), 0);
        Target own;
        own.pixels = kept.pixels.pixels.data();
        own.pitch = w;
        // The quad is drawn at its relative corners, so the buffer's first pixel stands for (-1,
        // -1), the margin.
        own.originX = own.originY = own.x0 = own.y0 = -1;
        own.x1 = w - 1;
        own.y1 = h - 1;
        DrawQuad(own, image, rel, uv, tint);
        bytes_ += bytes;
        it = kept_.emplace(key, std::move(kept)).first;
    }
    it->second.lastFrame = frame_;
    const Image& px = it->second.pixels;
    // Copied one pixel to one pixel: the box's corners on the target, bottom left first.
    const float x0 = ox - 1, y0 = oy - 1, x1 = x0 + float(px.width), y1 = y0 + float(px.height);
    const Vec2 box[4] = {{x0, y1}, {x1, y1}, {x1, y0}, {x0, y0}};
    const Vec2 whole[4] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
    // The tint is already in the kept pixels, so it is not passed again.
    DrawQuad(target, &px, box, whole, {});
}

void SteadyQuadCache::NextFrame() {
    ++frame_;
    for (auto it = kept_.begin(); it != kept_.end();) {
        // The counter has just moved on: at frame 8, quads last drawn on frame 7 stay and those
        // from frame 6 go.
        if (it->second.lastFrame >= frame_ - 1) {
            ++it;
            continue;
        }
        bytes_ -= it->second.pixels.pixels.size() * sizeof(uint32_t);
        it = kept_.erase(it);
    }
    std::erase_if(seen_, [this](const auto& e) { return e.second < frame_ - 1; });
}

void SteadyQuadCache::Forget(const Image* image) {
    for (auto it = kept_.begin(); it != kept_.end();) {
        // Keys hold the image's address, not its content, so a new image at the same address would
        // otherwise match old pixels.
        if (it->first.image != image) {
            ++it;
            continue;
        }
        bytes_ -= it->second.pixels.pixels.size() * sizeof(uint32_t);
        it = kept_.erase(it);
    }
    std::erase_if(seen_, [image](const auto& e) { return e.first.image == image; });
}

void SteadyQuadCache::Clear() {
    kept_.clear();
    seen_.clear();
    bytes_ = 0;
}

}  // namespace engine::raster
