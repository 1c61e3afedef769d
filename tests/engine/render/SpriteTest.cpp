// Sprite definitions drawn at load, their errors, and sprite fields in scene data.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/TempAssets.h"
#include "engine/render/SpriteRenderer.h"

using namespace engine;

namespace {

// Builds the sprite straight from JSON text, without going through Sprite::Load. A refused
// definition comes back as a pointer that tests false, which the error checks in this group rely
// on.
SpritePtr shape(const char* text) {
    return Sprite::FromDefinition(Json::parse(text), "test");
}

// Builds one sprite per probe and reads back a single pixel, so a failure names the one rule that
// broke. The 0.05 tolerance leaves room for the gradient ends: over 100 pixels, the middle of
// pixel 0 is already 0.5% along and that of pixel 99 is at 99.5%.
TEST(Sprite, ShapesFillInsideTheirEdgeWithOutlineAndGradient) {
    Engine e;
    struct Probe {
        const char* what;
        const char* def;
        int x, y;  // from the bottom left
        Color expected;
    };
    const Color red{1, 0, 0, 1}, blue{0, 0, 1, 1}, clear = Color::clear();
    // A circle of radius 20 has its centre at (20, 20). Pixel (1, 1) lies about 26 from there and
    // must stay clear, while (20, 1) lies about 18.5 away, inside the 4-pixel outline band between
    // 16 and 20. The triangle's slanted side is x + y = 40, so (5, 5) is inside it and (35, 35)
    // beyond it.
    const Probe probes[] = {
        {"circle centre", R"({"shape": "circle", "radius": 20, "fill": "#FF0000"})", 20, 20, red},
        {"circle corner", R"({"shape": "circle", "radius": 20, "fill": "#FF0000"})", 1, 1, clear},
        {"outline at the edge", R"({"shape": "circle", "radius": 20, "fill": "#FF0000", "outline": "#0000FF", "outlineWidth": 4})", 20, 1, blue},
        {"outline leaves the centre", R"({"shape": "circle", "radius": 20, "fill": "#FF0000", "outline": "#0000FF", "outlineWidth": 4})", 20, 20, red},
        {"rectangle corner", R"({"shape": "rectangle", "size": [30, 10], "fill": "#0000FF"})", 0, 9, blue},
        {"rounded corner cut", R"({"shape": "roundedRectangle", "size": [40, 40], "cornerRadius": 10, "fill": "#FF0000"})", 0, 0, clear},
        {"rounded side kept", R"({"shape": "roundedRectangle", "size": [40, 40], "cornerRadius": 10, "fill": "#FF0000"})", 0, 20, red},
        {"triangle inside", R"({"shape": "polygon", "points": [[0, 0], [40, 0], [0, 40]], "fill": "#0000FF"})", 5, 5, blue},
        {"triangle outside", R"({"shape": "polygon", "points": [[0, 0], [40, 0], [0, 40]], "fill": "#0000FF"})", 35, 35, clear},
        {"gradient start", R"({"shape": "rectangle", "size": [100, 10], "gradient": {"from": "#FF0000", "to": "#0000FF"}})", 0, 5, red},
        {"gradient end", R"({"shape": "rectangle", "size": [100, 10], "gradient": {"from": "#FF0000", "to": "#0000FF"}})", 99, 5, blue},
        {"upward gradient top", R"({"shape": "rectangle", "size": [10, 100], "gradient": {"from": "#FF0000", "to": "#0000FF", "angle": 90}})", 5, 99, blue},
    };
    for (const Probe& p : probes) {
        SpritePtr s = shape(p.def);
        ASSERT_TRUE(s) << p.what;
        Color c = s->pixel(p.x, p.y);
        EXPECT_NEAR(c.a, p.expected.a, 0.05f) << p.what;
        // Alpha alone settles a probe that should be clear; red and blue are compared only where
        // something shows, since a colour has no visible effect at zero alpha.
        if (p.expected.a > 0) {
            EXPECT_NEAR(c.r, p.expected.r, 0.05f) << p.what;
            EXPECT_NEAR(c.b, p.expected.b, 0.05f) << p.what;
        }
    }
}

TEST(Sprite, LayersAreDrawnInOrderAtTheirOffsets) {
    Engine e;
    SpritePtr s = shape(R"({"size": [100, 50], "layers": [
        {"shape": "rectangle", "size": [100, 50], "fill": "#FF0000"},
        {"shape": "rectangle", "size": [20, 20], "offset": [70, 20], "fill": "#0000FF"},
        {"shape": "rectangle", "size": [40, 40], "offset": [-20, -20], "fill": "#0000FF80"}]})");
    ASSERT_TRUE(s);
    EXPECT_EQ(s->width(), 100);
    // (40, 40) is covered by the first layer alone. (80, 30) falls in the second, which spans 70
    // to 90 across and 20 to 40 up. (5, 5) falls in the third, whose 40-pixel square starts at -20
    // and so ends at 20. Its alpha 0x80 is 128/255, about 0.5, which leaves half of the red
    // beneath.
    const Color red = s->pixel(40, 40), blue = s->pixel(80, 30), half = s->pixel(5, 5);
    EXPECT_NEAR(red.r, 1, 0.02f);
    EXPECT_NEAR(blue.b, 1, 0.02f);
    EXPECT_NEAR(blue.r, 0, 0.02f);
    // A half-clear layer over red mixes; the part of it off the canvas is dropped.
    EXPECT_NEAR(half.r, 0.5f, 0.05f);
    EXPECT_NEAR(half.b, 0.5f, 0.05f);
    EXPECT_NEAR(half.a, 1, 0.02f);

    // The capture starts here so that the count of 3 covers just the refusals below: layers
    // without a canvas size, an unknown key inside a layer, and layers beside a shape at the top
    // level.
    LogCapture log;
    EXPECT_FALSE(shape(R"({"layers": [{"shape": "circle", "radius": 4}]})"));
    EXPECT_FALSE(shape(R"({"size": [10, 10], "layers": [{"shape": "circle", "radius": 4, "depth": 1}]})"));
    EXPECT_FALSE(shape(R"({"size": [10, 10], "shape": "circle", "layers": [{"shape": "circle", "radius": 4}]})"));
    EXPECT_TRUE(log.containsError("needs its \"size\""));
    EXPECT_TRUE(log.containsError("layer 0: \"depth\""));
    EXPECT_EQ(log.errorCount(), 3);
}

TEST(Sprite, SizeInUnitsFollowsPixelsPerUnitAndPivot) {
    Engine e;
    SpritePtr s = shape(R"({"shape": "rectangle", "size": [200, 50], "pixelsPerUnit": 50, "pivot": [0, 0.5]})");
    ASSERT_TRUE(s);
    EXPECT_EQ(s->width(), 200);
    // 200 pixels at 50 per unit make 4 units and 50 pixels make 1, while width() above still
    // answers in pixels.
    EXPECT_FLOAT_EQ(s->size().x, 4);
    EXPECT_FLOAT_EQ(s->size().y, 1);
    EXPECT_FLOAT_EQ(s->pivot().x, 0);
}

TEST(Sprite, MalformedDefinitionsAreLoggedAndGiveNoSprite) {
    Engine e;
    struct Case {
        const char* def;
        const char* message;
    };
    // The message is a fragment that the logged error must contain. An unknown key is refused
    // rather than ignored, and a size with no shape, layers or image is not enough.
    const Case cases[] = {
        {R"({"shape": "star", "size": [10, 10]})", "unknown shape"},
        {R"({"shape": "rectangle"})", "size"},
        {R"({"shape": "rectangle", "size": [10, 10], "colour": "#FF0000"})", "colour"},
        {R"({"shape": "rectangle", "size": [10, 10], "fill": "red"})", "fill"},
        {R"({"shape": "polygon", "points": [[0, 0], [1, 1]]})", "3 points"},
        {R"({"shape": "circle", "radius": 5, "pixelsPerUnit": 0})", "pixelsPerUnit"},
        {R"({"size": [10, 10]})", "either"},
        {R"({"image": "missing.png"})", "cannot read"},
        {R"([1, 2])", "object"},
    };
    for (const Case& c : cases) {
        // A new capture for each case keeps an error logged for one definition from satisfying the
        // check on the next.
        LogCapture log;
        EXPECT_FALSE(shape(c.def)) << c.def;
        EXPECT_TRUE(log.containsError(c.message)) << c.def;
    }
}

TEST(Sprite, FieldsNameSpritesByPathAndCopiesShareThem) {
    coretest::TempAssets assets;
    // The sprite field names this file as "ui/dot", without the sprites folder or the .json
    // ending.
    assets.write("sprites/ui/dot.json", R"({"shape": "circle", "radius": 8})");
    assets.resource("Dot", R"({"name": "Dot", "components": [{"type": "SpriteRenderer", "sprite": "ui/dot",
        "flipY": true, "maskInteraction": "VisibleOutsideMask", "sortingLayerName": "Default", "sortingOrder": 4}]})");
    // The engine is pointed at the temporary folder, where both assets have already been written.
    Engine e(EngineOptions{assets.dir(), {}});
    GameObject* copy = Instantiate(Resources::Load("Dot"));
    ASSERT_TRUE(copy);
    auto* r = copy->GetComponent<SpriteRenderer>();
    ASSERT_TRUE(r && r->sprite);
    EXPECT_EQ(r->sprite->path(), "ui/dot");
    // Compares the pointers: loading the path again must give the very sprite the copy holds, not
    // an equal one built anew.
    EXPECT_EQ(r->sprite, Sprite::Load("ui/dot"));
    EXPECT_EQ(r->maskInteraction, SpriteMaskInteraction::VisibleOutsideMask);
    EXPECT_EQ(r->sortingOrder, 4);
    EXPECT_TRUE(r->flipY);
}

}  // namespace
