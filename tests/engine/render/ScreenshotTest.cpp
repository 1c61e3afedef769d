// Headless frames written as PNG and read back: where sprites land, what covers what, and masks.
#include <algorithm>
#include <cmath>
#include <filesystem>

#include "RenderFixture.h"
#include "engine/core/Log.h"
#include "engine/core/ProjectSettings.h"
#include "engine/core/SceneManager.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteRenderer.h"

using namespace engine;
using rendertest::Image;
using rendertest::kBackground;
using rendertest::px;
using rendertest::py;

namespace {

// Sets up sprites, masks, lines or queued draws, lets shoot() run one frame and write it as a PNG,
// and compares chosen pixels with the colours expected there. World points become pixels through
// px() and py(), at 100 pixels per unit with the origin in mid-screen. Tests that go through
// several cases tear the fixture down and set it up again, so that nothing from one case is drawn
// in the next. The pixel-exact tests rely on sprites being centred on the corner where four pixels
// meet.
class Screenshot : public rendertest::RenderFixture {
protected:
    // Creates the object anew on every call, so the order of the calls is the scene order that
    // settles ties. The sprite is null when the path cannot be loaded.
    SpriteRenderer* sprite(const std::string& path, Vec3 at, const std::string& layer = "Default", int order = 0) {
        GameObject* g = GameObject::Create(path);
        g->transform()->setPosition(at);
        auto* r = g->AddComponent<SpriteRenderer>();
        r->sprite = Sprite::Load(path);
        r->sortingLayerName = layer;
        r->sortingOrder = order;
        return r;
    }
};

TEST_F(Screenshot, SpritesFromAScenePlaceTheirPivotAtTheObjectWithRotationScaleAndFlip) {
    // A 200x100 sprite, red on its left half and blue on its right half, pivot at its left edge.
    assets.write("sprites/bar.json", R"({"shape": "rectangle", "size": [200, 100], "pivot": [0, 0.5],
        "gradient": {"from": "#FF0000", "to": "#0000FF", "angle": 0}})");
    assets.scene("Shots", R"({"objects": [
        {"name": "Main Camera", "tag": "MainCamera", "position": [0, 0, -10],
         "components": [{"type": "Camera", "orthographicSize": 6.4, "backgroundColor": "#000000"}]},
        {"name": "plain", "position": [-3, 4, 0], "components": [{"type": "SpriteRenderer", "sprite": "bar"}]},
        {"name": "turned", "position": [0, 2, 0], "rotation": 90, "components": [{"type": "SpriteRenderer", "sprite": "bar"}]},
        {"name": "mirrored", "position": [0, -1, 0], "scale": [-1, 1, 1], "components": [{"type": "SpriteRenderer", "sprite": "bar"}]},
        {"name": "flipped", "position": [-3, -4, 0], "components": [{"type": "SpriteRenderer", "sprite": "bar", "flipX": true}]},
        {"name": "tinted", "position": [1, -4, 0], "components": [{"type": "SpriteRenderer", "sprite": "bar", "color": [1, 1, 1, 0.5]}]}
    ]})");
    engine->scenes().LoadScene("Shots");
    // The scene gets a frame of its own before the one that is shot. Its camera clears to black,
    // so the zeros expected below also show that the fixture's grey camera is no longer the one
    // drawing.
    engine->run(1);
    Image img = shoot();
    ASSERT_TRUE(img.loaded());

    struct Probe {
        const char* what;
        float x, y;
        bool red;  // else blue
    };
    // The bar is 2 units long and starts at its pivot. A scale of -1 swings it to the other side
    // of the pivot, -2 to 0, whereas flipX swaps the colours and leaves the bar where it was, -3
    // to -1.
    const Probe probes[] = {
        {"plain, near its pivot", -2.9f, 4, true},      {"plain, far end", -1.1f, 4, false},
        {"turned, near its pivot", 0, 2.1f, true},       {"turned, far end", 0, 3.9f, false},
        {"mirrored, near its pivot", -0.1f, -1, true},  {"mirrored, far end", -1.9f, -1, false},
        {"flipped, near its pivot", -2.9f, -4, false},  {"flipped, far end", -1.1f, -4, true},
    };
    for (const Probe& p : probes) {
        uint32_t v = img.rgb(px(p.x), py(p.y));
        if (p.red) {
            // The probes sit 0.1 units from an end of the gradient, where 5% of the other colour
            // is mixed in; the limits leave room for that.
            EXPECT_GT(v >> 16, 0xC0u) << p.what;
            EXPECT_LT(v & 0xFF, 0x40u) << p.what;
        } else {
            EXPECT_GT(v & 0xFF, 0xC0u) << p.what;
            EXPECT_LT(v >> 16, 0x40u) << p.what;
        }
    }
    // Beside the turned bar, and the other side of the mirrored one's pivot, is background.
    EXPECT_EQ(img.rgb(px(1), py(3)), 0u);
    EXPECT_EQ(img.rgb(px(0.5f), py(-1)), 0u);
    // Half alpha over black: half the colour.
    uint32_t tinted = img.rgb(px(1.1f), py(-4));
    // At 5% along the gradient red is about 242, and half of it over black about 121, within 16 of
    // 0x80.
    EXPECT_NEAR(int(tinted >> 16), 0x80, 0x10);
}

TEST_F(Screenshot, PngSpritesLoadByPath) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 50, 50, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 0xFF, 0xFF, 0, 0xFF));
    // Saving a PNG does not create missing folders.
    std::filesystem::create_directories(assets.dir() + "/sprites/items");
    ASSERT_EQ(IMG_SavePNG(s, (assets.dir() + "/sprites/items/yellow.png").c_str()), 0);
    SDL_FreeSurface(s);
    SpriteRenderer* r = sprite("items/yellow", {1, 1, 0});
    ASSERT_TRUE(r->sprite);
    // 50 pixels at 100 per unit. Centred on x 1, the sprite ends at 1.25, so the probe at 1.3
    // below is already background.
    EXPECT_FLOAT_EQ(r->sprite->size().x, 0.5f);
    Image img = shoot();
    EXPECT_EQ(img.rgb(px(1), py(1)), 0xFFFF00u);
    EXPECT_EQ(img.rgb(px(1.3f), py(1)), kBackground);
}

TEST_F(Screenshot, SortingLayerThenOrderThenDepthThenSceneOrderDecideWhatIsOnTop) {
    struct Case {
        const char* what;
        // Two sprites at the same place; the second is expected on top.
        const char* layerA; int orderA; float zA;
        const char* layerB; int orderB; float zB;
    };
    // The camera looks from z -10, so the smaller z is the nearer one. In the last case the
    // unknown layer equals Background, the first, and the tie goes to the object created later.
    const Case cases[] = {
        {"a later sorting layer covers an earlier one whatever the order", "Background", 50, 0, "Default", -50, 0},
        {"a higher order covers a lower one in a layer", "Default", 2, 0, "Default", 3, 0},
        {"nearer the camera covers farther", "Default", 0, 1, "Default", 0, 0.5f},
        {"the later object covers on a tie", "Default", 0, 0, "Default", 0, 0},
        {"an unknown layer sorts as the first", "Nowhere", 0, 0, "Background", 0, 0},
    };
    // Squares 1 unit wide at steps of 1.5 stay apart, so all cases fit into one frame. The
    // checking loop has to walk x in the same steps.
    float x = -3;
    for (const Case& c : cases) {
        sprite("red", {x, 0, c.zA}, c.layerA, c.orderA);
        sprite("green", {x, 0, c.zB}, c.layerB, c.orderB);
        x += 1.5f;
    }
    Image img = shoot();
    x = -3;
    for (const Case& c : cases) {
        EXPECT_EQ(img.rgb(px(x), py(0)), 0x00FF00u) << c.what;
        x += 1.5f;
    }
}

TEST_F(Screenshot, QueuedDrawsShareTheOrderAndOverlaysAreAboveTheWorld) {
    // Stands in for canvases: one in camera space on the Foreground layer, one screen-space overlay.
    struct CanvasStandIn : EngineSystem {
        int order() const override { return 0; }
        void onRender() override {
            auto& rs = Engine::current().system<RenderSystem>();
            auto rect = [](SDL_Renderer* r, uint8_t red, uint8_t g, uint8_t b, SDL_Rect box) {
                SDL_SetRenderDrawColor(r, red, g, b, 255);
                SDL_RenderFillRect(r, &box);
            };
            // Target pixels have y down: world (0, 0) is row 640.
            rs.queue().submit({0, Project().SortingLayerOrder("Foreground"), 0, 0},
                              [=](SDL_Renderer* r) { rect(r, 0, 0, 255, {px(-1) - 20, 640 - 20, 40, 40}); });
            // The first number of the key outranks the layer: with 1 there, even a layer of -100
            // covers the red sprite on Foreground at order 32767. The callback copies rect because
            // that local is gone by the time the queue is drawn.
            rs.queue().submit({1, -100, 0, 0}, [=](SDL_Renderer* r) { rect(r, 255, 255, 255, {px(1) - 20, 640 - 20, 40, 40}); });
        }
    };
    // Asking for the system is what adds it to the engine; the returned reference is not needed.
    engine->system<CanvasStandIn>();
    sprite("red", {-1, 0, 0}, "Default", 1000);
    sprite("green", {-1, 0, 0}, "Background", 0);
    sprite("red", {1, 0, 0}, "Foreground", 32767);
    Image img = shoot();
    EXPECT_EQ(img.rgb(px(-1), py(0)), 0x0000FFu);
    // 40 pixels from the centre is outside the blue box, which reaches 20, but inside the sprites,
    // which reach 50. Red shows there because Default lies above Background.
    EXPECT_EQ(img.rgb(px(-1) + 40, py(0)), 0xFF0000u);
    EXPECT_EQ(img.rgb(px(1), py(0)), 0xFFFFFFu);
}

TEST_F(Screenshot, MasksShowSpritesOnlyInsideOrOnlyOutsideTheirShape) {
    struct Case {
        SpriteMaskInteraction interaction;
        bool maskInRange;
        uint32_t inside, outside;
    };
    // A mask out of range acts as if there were none: a sprite visible only inside vanishes and
    // leaves the green backdrop, and one visible only outside is drawn whole.
    const Case cases[] = {
        {SpriteMaskInteraction::None, true, 0xFF0000, 0xFF0000},
        {SpriteMaskInteraction::VisibleInsideMask, true, 0xFF0000, 0x00FF00},
        {SpriteMaskInteraction::VisibleOutsideMask, true, 0x00FF00, 0xFF0000},
        {SpriteMaskInteraction::VisibleInsideMask, false, 0x00FF00, 0x00FF00},
        {SpriteMaskInteraction::VisibleOutsideMask, false, 0xFF0000, 0xFF0000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.interaction) * 10 + int(c.maskInRange));
        // TearDown comes first so that the old engine is gone before SetUp builds the next.
        rendertest::RenderFixture::TearDown();
        rendertest::RenderFixture::SetUp();
        // A green backdrop, a red square 3x3 units in front, and a disc 2 units across as the mask.
        SpriteRenderer* back = sprite("green", {0, 0, 0}, "Background");
        back->transform()->setLocalScale({6, 6, 1});
        SpriteRenderer* front = sprite("red", {0, 0, 0}, "Default", 5);
        front->transform()->setLocalScale({3, 3, 1});
        front->maskInteraction = c.interaction;
        GameObject* m = GameObject::Create("mask");
        auto* mask = m->AddComponent<SpriteMask>();
        mask->sprite = Sprite::Load("disc");
        mask->isCustomRangeActive = true;
        mask->backSortingLayerName = "Default";
        // The red square has order 5. A range from 0 to 10 takes it in, while one starting at 5
        // does not, since the back end itself is excluded.
        mask->backSortingOrder = c.maskInRange ? 0 : 5;
        mask->frontSortingLayerName = "Default";
        mask->frontSortingOrder = 10;
        Image img = shoot();
        EXPECT_EQ(img.rgb(px(0), py(0)), c.inside);
        // About 0.71 units from the centre and so within the disc's radius of 1. The next probe is
        // 1.84 away, beyond the disc but still on the square, which reaches 1.5 each way.
        EXPECT_EQ(img.rgb(px(0.5f), py(-0.5f)), c.inside);
        EXPECT_EQ(img.rgb(px(1.3f), py(1.3f)), c.outside);
        EXPECT_EQ(img.rgb(px(2.5f), py(0)), 0x00FF00u) << "the backdrop beyond the square";
    }
}

TEST_F(Screenshot, RoundSpritesKeepTheirEdgePixelsAtEveryQuarterTurn) {
    // A white disc of 24x24 pixels centred on a pixel corner, drawn one texel per pixel: each frame
    // pixel is its image pixel over the background, the last column and row as much as the first.
    assets.write("sprites/dot.json", R"({"shape": "circle", "radius": 12, "fill": "#FFFFFF"})");
    struct Turn {
        int degrees, cos, sin;
    };
    // Whole-number sines and cosines keep the turned positions exact.
    for (Turn t : {Turn{0, 1, 0}, Turn{90, 0, 1}, Turn{180, -1, 0}, Turn{270, 0, -1}}) {
        SCOPED_TRACE(t.degrees);
        rendertest::RenderFixture::TearDown();
        rendertest::RenderFixture::SetUp();
        SpriteRenderer* r = sprite("dot", {0, 0, 0});
        r->transform()->setEulerAngles({0, 0, float(t.degrees)});
        Image img = shoot();
        int wrong = 0;
        for (int j = 0; j < 24; ++j)
            for (int i = 0; i < 24; ++i) {
                // Twice the pixel centre's offset from the disc's centre, turned.
                int lx = 2 * i + 1 - 24, ly = 2 * j + 1 - 24;
                // The doubled offsets are odd, so taking 1 off makes them even and the halving
                // exact, for negative values too. Image column 0 has offset -23: unturned it lands
                // on x 348, and row 0 turned by 90 degrees on x 371.
                int x = 360 + (lx * t.cos - ly * t.sin - 1) / 2, y = 640 + (lx * t.sin + ly * t.cos - 1) / 2;
                float a = r->sprite->pixel(i, j).a;
                // The white disc blended over the grey background by its alpha: 0 gives 0x20 and 1
                // gives 255. Both colours are neutral, so comparing the red channel is enough.
                int expected = int(std::lround(255 * a + 0x20 * (1 - a)));
                int got = int(img.rgb(x, y) >> 16);
                if (std::abs(got - expected) > 2 && wrong++ < 5)
                    ADD_FAILURE() << "image pixel " << i << "," << j << ": " << got << " instead of " << expected;
            }
        EXPECT_EQ(wrong, 0);
    }
}

TEST_F(Screenshot, ScaledRoundSpritesStayRoundOnEverySide) {
    // The disc drawn at other sizes (its centre on a pixel corner) mirrors left to right and top to
    // bottom: no side is cut flat.
    assets.write("sprites/dot.json", R"({"shape": "circle", "radius": 20, "fill": "#FFFFFF"})");
    for (float scale : {0.5f, 0.8f, 1.5f, 2.0f, 3.0f}) {
        SCOPED_TRACE(scale);
        rendertest::RenderFixture::TearDown();
        rendertest::RenderFixture::SetUp();
        sprite("dot", {0, 0, 0})->transform()->setLocalScale({scale, scale, 1});
        Image img = shoot();
        // The scaled radius and 2 pixels more, so that the rim and some background around it are
        // compared as well: 32 for a scale of 1.5.
        const int half = int(std::ceil(20 * scale)) + 2;
        int wrong = 0;
        // No expected picture is needed, only symmetry. The centre lies between pixels 359 and 360
        // across and 639 and 640 up, so the mirror of 360 + dx is 359 - dx.
        for (int dy = 0; dy < half; ++dy)
            for (int dx = 0; dx < half; ++dx) {
                // The four pixels at the same offsets from the centre, one in each quarter.
                int v[4] = {int(img.rgb(360 + dx, 640 + dy) >> 16), int(img.rgb(359 - dx, 640 + dy) >> 16),
                            int(img.rgb(360 + dx, 639 - dy) >> 16), int(img.rgb(359 - dx, 639 - dy) >> 16)};
                // With a braced list minmax returns the two values themselves, so lo and hi do not
                // refer to the temporary list.
                auto [lo, hi] = std::minmax({v[0], v[1], v[2], v[3]});
                if (hi - lo > 3 && wrong++ < 5)
                    ADD_FAILURE() << "offset " << dx << "," << dy << ": " << v[0] << " " << v[1] << " " << v[2] << " " << v[3];
            }
        EXPECT_EQ(wrong, 0);
    }
}

TEST_F(Screenshot, TurnedSpritesHaveSmoothEdges) {
    // A red square turned by 30 degrees: along every row through it, the background gives way to red
    // over pixels partly covered, not in a hard step.
    SpriteRenderer* r = sprite("red", {0, 0, 0});
    r->transform()->setEulerAngles({0, 0, 30});
    Image img = shoot();
    int rows = 0, smooth = 0;
    // 101 rows, all of them through the square, whose corners reach about 0.68 units up and down
    // once it is turned.
    for (int y = py(-0.5f); y <= py(0.5f); ++y) {
        ++rows;
        // Stops at the centre, so only the left edge can supply the blended pixel.
        for (int x = px(-1); x < px(0); ++x) {
            int red = int(img.rgb(x, y) >> 16);
            // Clearly between background and full red; the margin of 0x18 at both ends keeps
            // nearly pure pixels from passing as blended.
            if (red > 0x20 + 0x18 && red < 0xFF - 0x18) {
                ++smooth;
                // One blended pixel is enough; going on would count the row twice.
                break;
            }
        }
    }
    // 90 of the 101 rows must have one, which leaves room for rows where the edge falls almost
    // exactly between two pixels.
    EXPECT_GE(smooth, rows * 9 / 10) << smooth << " of " << rows << " rows";
}

TEST_F(Screenshot, LinesFollowTheirPointsAtTheirWidth) {
    GameObject* g = GameObject::Create("line");
    auto* line = g->AddComponent<LineRenderer>();
    // A bend at (2, 0), so that both a level and an upright piece are probed.
    line->positions = {{-2, 0, 0}, {2, 0, 0}, {2, 3, 0}};
    line->width = 0.2f;
    line->color = {1, 1, 0, 1};
    Image img = shoot();
    EXPECT_EQ(img.rgb(px(0), py(0)), 0xFFFF00u);
    // Half the width, 0.1 units, lies on either side of the path: 0.08 is still on the line and
    // 0.2 is off it.
    EXPECT_EQ(img.rgb(px(0), py(0.08f)), 0xFFFF00u);
    EXPECT_EQ(img.rgb(px(0), py(0.2f)), kBackground);
    EXPECT_EQ(img.rgb(px(2), py(1.5f)), 0xFFFF00u);
    EXPECT_EQ(img.rgb(px(2), py(3.3f)), kBackground);
    EXPECT_EQ(img.rgb(px(-2.3f), py(0)), kBackground);
}

TEST_F(Screenshot, ScheduledShotsAreTakenAtTheirFrameAndFailuresAreLogged) {
    SpriteRenderer* r = sprite("red", {0, 0, 0});
    std::string early = assets.dir() + "/at2.png", later = assets.dir() + "/at4.png";
    render->ScheduleScreenshot(2, early);
    render->ScheduleScreenshot(4, later);
    engine->run(2);
    // Changed between the two scheduled frames, so the colour in each file tells which frame it
    // was taken from.
    r->sprite = Sprite::Load("blue");
    // Runs on to frame 5, past the second shot at 4.
    engine->run(3);
    EXPECT_EQ(Image(early).rgb(px(0), py(0)), 0xFF0000u);
    EXPECT_EQ(Image(later).rgb(px(0), py(0)), 0x0000FFu);

    LogCapture log;
    // The folder does not exist, so the write has to fail, with false returned and an error
    // logged.
    EXPECT_FALSE(render->SaveScreenshot(assets.dir() + "/no/such/dir/x.png"));
    EXPECT_TRUE(log.containsError("Cannot write the screenshot"));
}

TEST_F(Screenshot, AMissingSpriteIsLoggedAndDrawsNothing) {
    // Has to exist before sprite() is called, because the load inside it is what logs the error.
    LogCapture log;
    SpriteRenderer* r = sprite("nowhere/ghost", {0, 0, 0});
    EXPECT_FALSE(r->sprite);
    EXPECT_TRUE(log.containsError("nowhere/ghost"));
    // The renderer keeps its null sprite for this frame, so drawing has to pass over it.
    Image img = shoot();
    EXPECT_EQ(img.rgb(px(0), py(0)), kBackground);
}

}  // namespace
