#pragma once
// The frame's own rasteriser: textured and plain quads and triangles blended straight into 32-bit
// ARGB pixel memory (the frame surface, or a scratch buffer), instead of SDL's software renderer.
//
// Images are kept premultiplied so that filtering and blending need no division. A quad whose
// edges run along the pixel grid is drawn over the pixels whose centres it covers, so quads that
// share an edge tile without a seam or an overlap; a turned quad gets edges smoothed over one pixel.
// A quad drawn one image pixel per frame pixel samples the nearest pixel (exact copies); any other
// scale or angle filters bilinearly.
#include <cstdint>
#include <utility>
#include <vector>

#include "engine/core/Math.h"

struct SDL_Surface;

namespace engine::raster {

/// Premultiplied ARGB pixels, row 0 at the top.
struct Image {
    int width = 0, height = 0;
    std::vector<uint32_t> pixels;

    /// A premultiplied copy of a surface of any format; empty when it cannot be read.
    static Image FromSurface(const SDL_Surface* surface);
    bool empty() const { return width <= 0 || height <= 0; }
    /// Per pixel, how far its colour reaches: every pixel fewer than that many steps away (along
    /// rows, columns or diagonals) has the same colour; 1 next to another colour, 255 at most.
    /// Built on first use: the pixels must not change after it.
    const uint8_t* sameColourReach() const;
    /// The pixels of row y from the first one that is not clear to the last one (half open);
    /// empty for a clear row. Built on first use, like sameColourReach.
    std::pair<int, int> visibleSpan(int y) const;

private:
    mutable std::vector<uint8_t> reach_;
    mutable std::vector<std::pair<int, int>> spans_;
};

/// Pixel memory to draw into. Pixel (x, y) (y down) is pixels[(y - originY) * pitch + x - originX];
/// only pixels inside the half-open box x0..x1, y0..y1 are written.
struct Target {
    uint32_t* pixels = nullptr;
    int pitch = 0;  ///< 32-bit words per row
    int originX = 0, originY = 0;
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;

    /// The same memory, writing only inside both this box and the given one.
    Target clipped(int cx0, int cy0, int cx1, int cy1) const;
};

/// A straight (not premultiplied) colour that multiplies what is drawn, channels 0..255.
struct Tint {
    uint8_t r = 255, g = 255, b = 255, a = 255;
};

/// A quad in target pixels (x right, y down), corners in order around it, with texture coordinates
/// per corner in fractions of the image (top left origin). Without an image it fills with the tint.
void DrawQuad(const Target& target, const Image* image, const Vec2 corners[4], const Vec2 uv[4], Tint tint);

/// A triangle with hard edges, for meshes whose triangles share edges (fans, sliced pieces).
void DrawTriangle(const Target& target, const Image* image, const Vec2 corners[3], const Vec2 uv[3], Tint tint);

}  // namespace engine::raster
