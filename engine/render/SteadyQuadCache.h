#pragma once
// Turned sprites that hold still: a turned (or sheared) textured quad costs a filtered sample per
// pixel, while a copy of pixels costs next to nothing. A turned quad that is drawn the same way on
// two frames running (the same image, tint and corners, up to a move by whole pixels) is drawn
// once more into pixels of its own, which are then copied onto the target for as long as it keeps
// being drawn so. Moving, turning or fading quads are drawn directly, as raster::DrawQuad draws
// them, and cost only a look-up.
//
// The copy holds what the quad drew over clear pixels, and a premultiplied source over clear is
// the source itself, so the copy lays down the same pixels a direct draw does. Pixels of a quad
// not drawn on the last frame are dropped when the next one starts, and no more than the budget
// is kept.
#include <cstddef>
#include <cstdint>
#include <unordered_map>

#include "engine/core/Math.h"
#include "engine/render/Raster.h"

namespace engine::raster {

class SteadyQuadCache {
public:
    explicit SteadyQuadCache(size_t budgetBytes = size_t(24) << 20) : budget_(budgetBytes) {}

    /// Draws the quad as raster::DrawQuad does (the same arguments), from kept pixels when it
    /// held still.
    void Draw(const Target& target, const Image* image, const Vec2 corners[4], const Vec2 uv[4], Tint tint);
    /// Starts a frame: the pixels of quads the last frame did not draw are dropped.
    void NextFrame();
    /// Drops everything drawn from `image` (it is about to go).
    void Forget(const Image* image);
    void Clear();

    size_t keptQuads() const { return kept_.size(); }
    size_t keptBytes() const { return bytes_; }

private:
    struct Key {
        const Image* image = nullptr;
        float corners[8] = {};  // relative to the whole pixel at the quad's top left
        float uv[8] = {};
        uint32_t tint = 0;
        bool operator==(const Key& o) const;
    };
    struct KeyHash {
        size_t operator()(const Key& k) const;
    };
    struct Kept {
        Image pixels;  // the quad over clear, its box one pixel wider on every side
        int64_t lastFrame = 0;
    };

    size_t budget_;
    size_t bytes_ = 0;
    int64_t frame_ = 0;
    std::unordered_map<Key, Kept, KeyHash> kept_;
    std::unordered_map<Key, int64_t, KeyHash> seen_;  // drawn directly, on that frame
};

}  // namespace engine::raster
