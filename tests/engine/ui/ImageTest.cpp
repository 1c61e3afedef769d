/*
 * Draws images through the real renderer and reads pixels back, to check sizes, fills, slicing,
 * edges, aspect, group alpha and draw order. Most tests build one centred image, set its fields,
 * run frames so that the change is drawn, and then probe points given as offsets from the screen
 * centre. Red, white and black are used because they can be told apart with loose thresholds.
 */
#include "UiFixture.h"

#include <SDL.h>

#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"

using namespace engine;

namespace uitest {
namespace {

// A sprite of w x h pixels: `border` pixels of red around a white middle.
std::shared_ptr<Sprite> framedSprite(int w, int h, int border, float pixelsPerUnit = 100) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 255, 0, 0, 255));
    SDL_Rect inner{border, border, w - 2 * border, h - 2 * border};
    // Skipped for a border of 0, where the inner rectangle would cover everything and turn the
    // sprite white; without a border it is plain red.
    if (border > 0) SDL_FillRect(s, &inner, SDL_MapRGBA(s->format, 255, 255, 255, 255));
    auto sprite = Sprite::FromSurface(s, "test/framed", pixelsPerUnit);
    // The surface still belongs to this function after the sprite is made, so it is freed here.
    SDL_FreeSurface(s);
    return sprite;
}

class ImageTest : public UiTest {
protected:
    // A 200x200 image centred on screen (screen 260..460 x 540..740).
    Image* image(std::shared_ptr<Sprite> sprite, Vec2 size = {200, 200}) {
        Canvas* c = makeCanvas();
        RectTransform* rt = makeRect("Image", c, size);
        auto* img = rt->gameObject()->AddComponent<Image>();
        img->sprite = std::move(sprite);
        return img;
    }
    // Offsets count from the screen centre at 360, 640, with positive dy towards the top. The
    // result is the drawn colour, after blending with what lies behind.
    Color at(float dx, float dy) { return engine().system<RenderSystem>().ReadPixel(int(360 + dx), int(640 + dy)); }
    // Green has to be low as well, because white also has full red.
    bool red(float dx, float dy) {
        Color p = at(dx, dy);
        return p.r > 0.9f && p.g < 0.1f;
    }
    bool white(float dx, float dy) {
        Color p = at(dx, dy);
        return p.r > 0.9f && p.g > 0.9f;
    }
    // Black is the background here, so blank means that nothing visible was drawn at the point.
    bool blank(float dx, float dy) {
        Color p = at(dx, dy);
        return p.r + p.g + p.b < 0.05f;
    }
};

TEST_F(ImageTest, NativeSizeFollowsPixelsPerUnit) {
    Image* img = image(framedSprite(100, 50, 0));
    img->SetNativeSize();
    EXPECT_EQ(img->rectTransform()->rect().width, 100);
    EXPECT_EQ(img->rectTransform()->rect().height, 50);
    // At 50 pixels per unit the same 100 x 50 sprite is twice as large: 200 x 100 canvas units.
    img->sprite = framedSprite(100, 50, 0, 50);
    img->SetNativeSize();
    EXPECT_EQ(img->rectTransform()->sizeDelta(), (Vec2{200, 100}));
    EXPECT_EQ(img->preferredWidth(), 200);
}

TEST_F(ImageTest, FilledImagesShowTheirFraction) {
    struct Case {
        const char* name;
        Image::FillMethod method;
        int origin;
        float amount;
        Vec2 shown, hidden;  // offsets from the centre
    } cases[] = {
        {"horizontal from the left", Image::FillMethod::Horizontal, 0, 0.5f, {-50, 0}, {50, 0}},
        {"horizontal from the right", Image::FillMethod::Horizontal, 1, 0.25f, {80, 0}, {20, 0}},
        {"vertical from the bottom", Image::FillMethod::Vertical, 0, 0.3f, {0, -80}, {0, -20}},
        {"vertical from the top", Image::FillMethod::Vertical, 1, 0.5f, {0, 50}, {0, -50}},
        {"radial quarter from the top, clockwise", Image::FillMethod::Radial360, 2, 0.25f, {50, 50}, {-50, 50}},
        {"radial three quarters from the top", Image::FillMethod::Radial360, 2, 0.75f, {-50, -50}, {-50, 50}},
    };
    for (const Case& k : cases) {
        // A new scene for each case; an image left from the case before would show through where
        // this one should be blank.
        TearDown();
        SetUp();
        // Without a sprite the image draws as a plain rectangle in its colour.
        Image* img = image(nullptr);
        img->color = Color{1, 0, 0, 1};
        img->type = Image::Type::Filled;
        img->fillMethod = k.method;
        img->fillOrigin = k.origin;
        img->fillAmount = k.amount;
        frames();
        EXPECT_TRUE(red(k.shown.x, k.shown.y)) << k.name;
        EXPECT_TRUE(blank(k.hidden.x, k.hidden.y)) << k.name;
    }
}

TEST_F(ImageTest, SlicedImageKeepsItsBorderUnstretched) {
    Image* img = image(framedSprite(30, 30, 10), {300, 100});
    frames();
    // Stretched as a whole, the 10-pixel border becomes 100 units wide.
    EXPECT_TRUE(red(-150 + 50, 0));
    // Sliced, the border keeps its 10 units on each side: 5 in from the left edge is red and 15 in
    // is already white. At the top it covers 40 to 50, so 45 is red.
    img->type = Image::Type::Sliced;
    img->border = {10, 10, 10, 10};
    frames();
    EXPECT_TRUE(red(-150 + 5, 0));
    EXPECT_TRUE(white(-150 + 15, 0));
    EXPECT_TRUE(white(0, 0));
    EXPECT_TRUE(red(0, 45));
}

TEST_F(ImageTest, RoundSpritesKeepTheirRightAndBottomEdges) {
    // A white disc drawn one pixel per canvas unit at a pixel corner (screen 350..370 x 630..650):
    // every frame pixel is its image pixel over black, the right column and bottom row included.
    auto disc = Sprite::FromDefinition(Json::parse(R"({"shape": "circle", "radius": 10, "fill": "#FFFFFF"})"), "dot");
    ASSERT_TRUE(disc);
    image(disc, {20, 20});
    frames();
    int wrong = 0;
    for (int j = 0; j < 20; ++j)
        for (int i = 0; i < 20; ++i) {
            // White over black makes the red channel equal to the sprite's alpha, so the two can
            // be compared directly, soft edge pixels included.
            float expected = disc->pixel(i, j).a, got = at(float(i - 10), float(j - 10)).r;
            // Counts every mismatch but reports just the first five in detail, to keep a broken
            // edge from flooding the output.
            if (std::fabs(got - expected) > 0.01f && wrong++ < 5)
                ADD_FAILURE() << "image pixel " << i << "," << j << ": " << got << " instead of " << expected;
        }
    EXPECT_EQ(wrong, 0);
}

// A 100 x 50 sprite in a 200 x 200 rectangle is drawn at 200 x 100, so it ends 50 units above and
// below the centre: 45 is inside and 75 is empty.
TEST_F(ImageTest, PreserveAspectLetterboxesTheSprite) {
    Image* img = image(framedSprite(100, 50, 0));
    img->preserveAspect = true;
    frames();
    EXPECT_TRUE(red(0, 0));
    EXPECT_TRUE(red(95, 45));
    EXPECT_TRUE(blank(0, 75));
    EXPECT_TRUE(blank(0, -75));
}

TEST_F(ImageTest, CanvasGroupAlphaMultipliesDownTheTree) {
    Image* img = image(nullptr);
    img->color = Color{1, 1, 1, 0.5f};
    auto* outer = img->gameObject()->parentObject()->AddComponent<CanvasGroup>();
    outer->alpha = 0.5f;
    frames();
    // The image's 0.5 times the outer group's 0.5 gives 0.25 over black. With the inner group
    // ignoring its parents, just the image's own 0.5 remains.
    EXPECT_NEAR(at(0, 0).r, 0.25f, 0.02f);
    auto* inner = img->gameObject()->AddComponent<CanvasGroup>();
    inner->ignoreParentGroups = true;
    frames();
    EXPECT_NEAR(at(0, 0).r, 0.5f, 0.02f);
    // Once the inner group stops ignoring its parents, the outer alpha of 0 hides the image
    // completely.
    outer->alpha = 0;
    inner->ignoreParentGroups = false;
    frames();
    EXPECT_TRUE(blank(0, 0));
}

TEST_F(ImageTest, CameraCanvasSortsAmongWorldSpritesByOrder) {
    auto* cam = GameObject::Create("Main Camera");
    cam->setTag("MainCamera");
    cam->transform()->setPosition({0, 0, -10});
    // With this size the view is 12.8 units high, so one world unit is 100 screen pixels. The
    // 100-pixel star therefore covers 50 pixels each way from the centre, and the probe at 150
    // below meets the panel alone.
    cam->AddComponent<Camera>()->orthographicSize = 6.4f;
    auto* spriteGo = GameObject::Create("Star");
    auto* star = spriteGo->AddComponent<SpriteRenderer>();
    star->sprite = framedSprite(100, 100, 0);
    star->sortingOrder = 299;
    Canvas* menu = makeCanvas("Menu", 100);
    menu->renderMode = RenderMode::ScreenSpaceCamera;
    menu->planeDistance = 5;
    RectTransform* panel = makeRect("Panel", menu, {400, 400});
    panel->gameObject()->AddComponent<Image>()->color = Color{0, 0, 1, 1};
    frames();
    EXPECT_TRUE(red(0, 0)) << "the sprite at order 299 is drawn over the canvas at 100";
    EXPECT_NEAR(at(150, 0).b, 1, 0.02f);
    // Now below the canvas's order of 100, the star is covered by the panel at the centre too.
    star->sortingOrder = 50;
    frames();
    EXPECT_NEAR(at(0, 0).b, 1, 0.02f);
    EXPECT_LT(at(0, 0).r, 0.05f);
}

}  // namespace
}  // namespace uitest
