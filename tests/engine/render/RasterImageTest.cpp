// What the rasteriser learns about an image before drawing it: how far each pixel's colour
// reaches (turned draws fill whole runs from it) and where each row stops being clear.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "engine/render/Raster.h"

using engine::raster::Image;

namespace {

// Tests the two things an image works out from its pixels: the reach of each pixel's colour and
// the visible span of each row. The reach is compared with a brute-force search over random patch
// images, made here from a seed so that a failing one can be built again. Small hand-made images
// cover the upper limit of the reach and rows that are clear or out of range.
Image patches(int w, int h, unsigned seed) {
    // Rectangles of a few colours over clear, some touching, some one pixel wide.
    Image img;
    img.width = w;
    img.height = h;
    img.pixels.assign(size_t(w) * size_t(h), 0);
    std::srand(seed);
    // The first and last differ only in the lowest bit of blue: near-equal colours still count as
    // different.
    const uint32_t colours[] = {0xFFFF0000u, 0xFF00FF00u, 0x80000080u, 0xFFFF0001u};
    for (int n = 0; n < 12; ++n) {
        const int x0 = std::rand() % w, y0 = std::rand() % h;
        // At least one pixel wide and high, cut off at the image's edge.
        const int x1 = std::min(w, x0 + 1 + std::rand() % 20), y1 = std::min(h, y0 + 1 + std::rand() % 20);
        const uint32_t c = colours[std::rand() % 4];
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) img.pixels[size_t(y) * size_t(w) + size_t(x)] = c;
    }
    return img;
}

TEST(RasterImage, EveryPixelCloserThanItsReachHasItsColourAndTheReachIsNotShort) {
    for (unsigned seed : {1u, 2u, 3u, 4u}) {
        SCOPED_TRACE(seed);
        const Image img = patches(40, 30, seed);
        const uint8_t* reach = img.sameColourReach();
        int wrong = 0;
        for (int y = 0; y < img.height; ++y)
            for (int x = 0; x < img.width; ++x) {
                const uint32_t c = img.pixels[size_t(y * img.width + x)];
                // The true reach: the chessboard distance to the nearest other colour.
                int nearest = 255;
                // Tries every pixel of the image. The larger of the two offsets is the chessboard
                // distance, and 255 remains if no other colour exists.
                for (int v = 0; v < img.height; ++v)
                    for (int u = 0; u < img.width; ++u)
                        if (img.pixels[size_t(v * img.width + u)] != c) nearest = std::min(nearest, std::max(std::abs(u - x), std::abs(v - y)));
                // The counter rises on each mismatch, but only the first five are printed.
                if (reach[y * img.width + x] != nearest && wrong++ < 5)
                    ADD_FAILURE() << "pixel " << x << "," << y << ": reach " << int(reach[y * img.width + x]) << ", other colour at " << nearest;
            }
        EXPECT_EQ(wrong, 0);
    }
}

// The far end is 299 pixels away, more than a byte holds, so the reach has to stop at 255 and not
// wrap.
TEST(RasterImage, AnImageOfOneColourReachesAsFarAsItCanCount) {
    Image img;
    img.width = 300;
    img.height = 2;
    img.pixels.assign(600, 0xFF123456u);
    const uint8_t* reach = img.sameColourReach();
    EXPECT_EQ(reach[0], 255);
    EXPECT_EQ(reach[599], 255);
}

TEST(RasterImage, RowsAreVisibleFromTheirFirstToTheirLastPixelThatIsNotClear) {
    Image img;
    img.width = 5;
    img.height = 4;
    img.pixels = {0, 0, 7, 0, 0,  //
                  0, 0, 0, 0, 0,  //
                  9, 0, 0, 0, 1,  //
                  0, 3, 3, 3, 0};
    struct Row {
        int y, begin, end;
    };
    // Spans are half open: a single pixel at 2 gives 2 to 3. Row 2 has clear pixels between its
    // two ends, and they belong to the span.
    for (Row r : {Row{0, 2, 3}, Row{2, 0, 5}, Row{3, 1, 4}}) {
        SCOPED_TRACE(r.y);
        EXPECT_EQ(img.visibleSpan(r.y), std::make_pair(r.begin, r.end));
    }
    const auto clear = img.visibleSpan(1);
    EXPECT_GE(clear.first, clear.second) << "a clear row shows nothing";
    // Rows outside the image count as clear ones.
    EXPECT_GE(img.visibleSpan(-1).first, img.visibleSpan(-1).second);
    EXPECT_GE(img.visibleSpan(4).first, img.visibleSpan(4).second);
}

}  // namespace
