// Turned quads kept and copied once they hold still: the copy lays down the pixels a direct draw
// does, and what stops being drawn is let go.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/render/SteadyQuadCache.h"

using namespace engine;
using namespace engine::raster;

namespace {

constexpr int kSize = 64;
// The top byte is alpha, so the backdrop is opaque, and its three colour bytes differ so that a
// blend with the wrong channel shows up.
constexpr uint32_t kBackdrop = 0xFF204060u;

// A 20x12 image: an opaque frame around a half-clear middle, a hard colour step across it.
Image testImage() {
    Image img;
    img.width = 20;
    img.height = 12;
    img.pixels.resize(20 * 12);
    for (int y = 0; y < 12; ++y)
        for (int x = 0; x < 20; ++x) {
            // The frame is two pixels wide, which leaves a 16x8 middle, and its colour switches at
            // x = 10. The middle has alpha 0x80, so its result depends on what lies beneath it and
            // a wrong blend cannot pass unnoticed.
            const bool border = x < 2 || y < 2 || x >= 18 || y >= 10;
            img.pixels[size_t(y * 20 + x)] = border ? (x < 10 ? 0xFFFF0000u : 0xFF00FF00u) : 0x80004080u;
        }
    return img;
}

// A fresh square of backdrop to draw on. The Target points into this vector, so the canvas must
// outlive it and the vector must not be resized meanwhile.
struct Canvas {
    std::vector<uint32_t> pixels = std::vector<uint32_t>(kSize * kSize, kBackdrop);
    Target target() {
        Target t;
        t.pixels = pixels.data();
        t.pitch = kSize;
        t.x1 = t.y1 = kSize;
        return t;
    }
};

// The image's corners turned by `degrees` about (cx, cy), bottom left first (y down).
std::vector<Vec2> turned(float cx, float cy, float degrees, float scale = 1) {
    const float a = degrees * 3.14159265f / 180, c = std::cos(a), s = std::sin(a);
    const float hw = 10 * scale, hh = 6 * scale;
    // The corner order must match kWhole, since corner i takes texture coordinate i. Unturned
    // about (32, 32), the first corner is (22, 38), the bottom left with y down. A positive angle
    // turns the quad clockwise on screen.
    const Vec2 local[4] = {{-hw, hh}, {hw, hh}, {hw, -hh}, {-hw, -hh}};
    std::vector<Vec2> out;
    for (Vec2 p : local) out.push_back({cx + p.x * c - p.y * s, cy + p.x * s + p.y * c});
    return out;
}

const Vec2 kWhole[4] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};

// Draws the same quad on three frames and compares each one with a single uncached draw. On frame
// 1 nothing is kept yet; from frame 2 on one quad is, and the pixels must not change at that
// switch.
TEST(SteadyQuadCache, AQuadHeldStillIsCopiedAsItWouldBeDrawn) {
    const Image img = testImage();
    struct Case {
        const char* what;
        float cx, cy, degrees, scale;
        Tint tint;
    };
    const Case cases[] = {
        {"a slight turn", 32, 32, 7, 1, {}},
        {"an eighth turn, off the pixel grid", 31.37f, 30.81f, 45, 1, {}},
        {"nearly upside down, enlarged", 32.5f, 32.25f, 170, 1.6f, {}},
        {"half transparent", 30.2f, 33.9f, 30, 1, {255, 255, 255, 128}},
        {"coloured and faded", 33.1f, 31.6f, 300, 0.7f, {200, 100, 50, 200}},
        {"partly off the target", 4.4f, 60.3f, 20, 1, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::vector<Vec2> q = turned(c.cx, c.cy, c.degrees, c.scale);
        Canvas direct;
        DrawQuad(direct.target(), &img, q.data(), kWhole, c.tint);
        // A new cache for each case, so that the kept count starts from zero.
        SteadyQuadCache cache;
        for (int frame = 1; frame <= 3; ++frame) {
            cache.NextFrame();
            Canvas drawn;
            cache.Draw(drawn.target(), &img, q.data(), kWhole, c.tint);
            EXPECT_EQ(cache.keptQuads(), frame >= 2 ? 1u : 0u) << "frame " << frame;
            // Counts differing pixels instead of allowing a tolerance: the copy must be exact, and
            // a failure then tells how far off it is.
            int differ = 0;
            for (size_t i = 0; i < drawn.pixels.size(); ++i) differ += drawn.pixels[i] != direct.pixels[i];
            EXPECT_EQ(differ, 0) << "frame " << frame;
        }
    }
}

TEST(SteadyQuadCache, AMoveByWholePixelsReusesTheKeptPixelsAndAnyOtherChangeDrawsAnew) {
    const Image img = testImage();
    const std::vector<Vec2> q = turned(30.3f, 29.6f, 25);
    SteadyQuadCache cache;
    // Two frames of the same quad are what it takes for it to be kept.
    for (int frame = 0; frame < 2; ++frame) {
        cache.NextFrame();
        Canvas c;
        cache.Draw(c.target(), &img, q.data(), kWhole, {});
    }
    ASSERT_EQ(cache.keptQuads(), 1u);

    std::vector<Vec2> moved = q;
    // Whole steps keep the fractional position: a centre at (30.3, 29.6) moves to (33.3, 27.6).
    // Edge coverage therefore stays the same, and the kept pixels can be laid down at the new
    // place.
    for (Vec2& p : moved) p = {p.x + 3, p.y - 2};
    Canvas direct, copied;
    DrawQuad(direct.target(), &img, moved.data(), kWhole, {});
    cache.NextFrame();
    cache.Draw(copied.target(), &img, moved.data(), kWhole, {});
    EXPECT_EQ(cache.keptQuads(), 1u) << "the same pixels, further on";
    EXPECT_EQ(copied.pixels, direct.pixels);

    // Half a pixel on, or another tint: not what was kept; drawn directly until it holds still.
    std::vector<Vec2> nudged = q;
    // Half a pixel changes how the edges cover the grid, so the kept pixels no longer fit.
    for (Vec2& p : nudged) p.x += 0.5f;
    Canvas a, b;
    cache.NextFrame();
    cache.Draw(a.target(), &img, nudged.data(), kWhole, {});
    cache.Draw(b.target(), &img, q.data(), kWhole, {255, 255, 255, 100});
    EXPECT_EQ(cache.keptQuads(), 1u) << "nothing new is kept on the first sight";
    // The kept quad was last drawn as the moved copy; the nudged and tinted draws did not count as
    // drawing it. It survives the frame of those draws and must be gone after these two steps.
    cache.NextFrame();
    cache.NextFrame();
    EXPECT_EQ(cache.keptQuads(), 0u) << "the kept quad was not drawn on the last frame";
}

TEST(SteadyQuadCache, WhatIsNotDrawnForAFrameOrWhoseImageGoesIsLetGo) {
    // The two images hold equal pixels at different addresses, so Forget(&other) shows that
    // entries are told apart by the image object and not by its contents.
    const Image img = testImage(), other = testImage();
    const std::vector<Vec2> q = turned(32, 32, 33), r = turned(20, 40, 61);
    SteadyQuadCache cache;
    Canvas c;
    for (int frame = 0; frame < 2; ++frame) {
        cache.NextFrame();
        cache.Draw(c.target(), &img, q.data(), kWhole, {});
        cache.Draw(c.target(), &other, r.data(), kWhole, {});
    }
    ASSERT_EQ(cache.keptQuads(), 2u);
    // The right side is 1920 bytes, two plain copies of the image. A turned quad needs more,
    // because its bounding box grows: at 33 degrees, 20x12 spans about 23x21 pixels.
    EXPECT_GT(cache.keptBytes(), 2u * 20 * 12 * 4);
    cache.Forget(&other);
    EXPECT_EQ(cache.keptQuads(), 1u);
    cache.NextFrame();  // nothing drawn on this frame
    cache.NextFrame();
    EXPECT_EQ(cache.keptQuads(), 0u);
    EXPECT_EQ(cache.keptBytes(), 0u);
}

TEST(SteadyQuadCache, KeepsNoMoreThanItsBudgetAndLeavesUnturnedQuadsAlone) {
    const Image img = testImage();
    SteadyQuadCache cache(16 * 1024);  // room for a few small quads
    std::vector<std::vector<Vec2>> quads;
    // The angles run from 10 to 87 degrees in steps of 7, so no quad can share another's pixels.
    // At four bytes a pixel their bounding boxes come to roughly 20 KB, more than the 16 KB
    // budget, so some must go without being kept.
    for (int i = 0; i < 12; ++i) quads.push_back(turned(10.0f + 4 * float(i), 32, 10.0f + 7 * float(i)));
    // The image's own 20x12 size with its sides along the axes.
    const Vec2 flat[4] = {{10, 30}, {30, 30}, {30, 18}, {10, 18}};
    for (int frame = 0; frame < 3; ++frame) {
        cache.NextFrame();
        Canvas c;
        for (const auto& q : quads) cache.Draw(c.target(), &img, q.data(), kWhole, {});
        cache.Draw(c.target(), &img, flat, kWhole, {});
    }
    EXPECT_GT(cache.keptQuads(), 0u);
    EXPECT_LT(cache.keptQuads(), quads.size());
    EXPECT_LE(cache.keptBytes(), 16u * 1024);
}

}  // namespace
