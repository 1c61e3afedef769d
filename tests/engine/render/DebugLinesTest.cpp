// Debug lines: drawn above the world through the main camera for the one frame they were asked for.
#include <gtest/gtest.h>

#include "engine/render/DebugLines.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "tests/engine/render/RenderFixture.h"

namespace {

using rendertest::px;
using rendertest::py;

// Asks for debug lines, draws a frame with the fixture's shoot() and checks single pixels of the
// image read back. Lines have to be requested before the shoot() that should show them, because
// that call runs exactly one frame and the frame uses them up. lastDrawn() reports what the latest
// frame drew.
class DebugLinesTest : public rendertest::RenderFixture {};

TEST_F(DebugLinesTest, ALineShowsForOneFrameOnly) {
    engine::DebugLines::DrawLine({-2, 1, 0}, {2, 1, 0}, {1, 0, 0, 1});
    engine::DebugLines::DrawLine({0, -3, 0}, {0, -1, 0}, {0, 1, 0, 1});
    rendertest::Image first = shoot("first.png");
    ASSERT_TRUE(first.loaded());
    EXPECT_EQ(first.rgb(px(0), py(1)), 0xFF0000u);
    EXPECT_EQ(first.rgb(px(1.5f), py(1)), 0xFF0000u);
    EXPECT_EQ(first.rgb(px(0), py(-2)), 0x00FF00u);
    EXPECT_EQ(first.rgb(px(2.5f), py(1)), rendertest::kBackground) << "past the line's end";
    EXPECT_EQ(first.rgb(px(0), py(1.2f)), rendertest::kBackground) << "a thin line";
    EXPECT_EQ(engine::DebugLines::Get().lastDrawn().size(), 2u);

    // No line was asked for since the first shot, so this frame must be bare.
    rendertest::Image second = shoot("second.png");
    EXPECT_EQ(second.rgb(px(0), py(1)), rendertest::kBackground);
    EXPECT_TRUE(engine::DebugLines::Get().lastDrawn().empty());
}

TEST_F(DebugLinesTest, LinesAreDrawnAboveSprites) {
    assets.write("sprites/white.json", R"({"shape": "rectangle", "size": [100, 100], "fill": "#FFFFFF"})");
    auto* go = engine::GameObject::Create("Block");
    go->AddComponent<engine::SpriteRenderer>()->sprite = engine::Sprite::Load("white");
    engine::DebugLines::DrawLine({-1, 0, 0}, {1, 0, 0}, {0, 0, 1, 1});
    rendertest::Image frame = shoot();
    EXPECT_EQ(frame.rgb(px(0), py(0)), 0x0000FFu);
    // The block reaches 0.5 units from its centre, so white at 0.3 shows that the sprite was drawn
    // and that the line covers only a thin strip.
    EXPECT_EQ(frame.rgb(px(0), py(0.3f)), 0xFFFFFFu);
}

}  // namespace
