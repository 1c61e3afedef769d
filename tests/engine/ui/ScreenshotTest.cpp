/*
 * Draws a screen of labels, buttons and a masked list, then checks pixels read back from the
 * renderer. SetUp() builds the screen and runs two frames, so a test starts with a finished
 * picture. pixel() reads one point, and whitePixels() counts bright ones in an element's
 * rectangle, which shows that glyphs were drawn without needing a stored image to compare with.
 */
#include "UiFixture.h"

#include <filesystem>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"

using namespace engine;

namespace uitest {
namespace {

// A menu-like screen drawn headless: labels in three scripts, two buttons and a scroll view.
class UiScreenshot : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        // A skip here also keeps the test body from running, so the members that are still null
        // are not used.
        if (!Text::FontsAvailable()) GTEST_SKIP() << "the DejaVu or Droid fallback fonts are not installed";
        canvas = makeCanvas();
        // Positions are offsets from the middle of the screen, (360, 640), because makeRect()
        // centres by default.
        latin = label(canvas, "Latin", "Pellix: Zażółć gęślą", {0, 500}, {640, 80});
        cyrillic = label(canvas, "Cyrillic", "Все уровни открыты", {0, 400}, {640, 80});
        cjk = label(canvas, "Cjk", "中文 日本語", {0, 300}, {640, 80});
        korean = label(canvas, "Korean", "한국어", {0, 220}, {640, 70});

        RectTransform* ok = makeRect("OkButton", canvas, {300, 100}, {0, 120});
        okImage = ok->gameObject()->AddComponent<Image>();
        okImage->color = kBlue;
        ok->gameObject()->AddComponent<Button>();
        okLabel = label(ok, "Label", "OK", {0, 0}, {300, 100});
        RectTransform* grey = makeRect("GreyButton", canvas, {300, 100}, {0, -10});
        auto* greyImage = grey->gameObject()->AddComponent<Image>();
        // The same colour as the other button, so a difference on screen comes from the material.
        greyImage->color = kBlue;
        greyImage->SetMaterial(UIMaterial::Grey);
        grey->gameObject()->AddComponent<Button>();

        view = makeRect("Scroll", canvas, {500, 300}, {0, -300});
        view->gameObject()->AddComponent<Image>()->color = Color{0.1f, 0.1f, 0.1f, 1};
        view->gameObject()->AddComponent<RectMask2D>();
        auto* scroll = view->gameObject()->AddComponent<ScrollRect>();
        // makeRect() gives both anchors the same point; moving the upper one to (1, 1) stretches
        // the content along the view's top edge. With the pivot on that edge it grows downwards
        // when the fitter sets its height, 10 * 90 + 9 * 10 = 990.
        RectTransform* content = makeRect("Content", view, {0, 0}, {0, 0}, {0, 1}, {0.5f, 1});
        content->setAnchorMax({1, 1});
        scroll->content = content;
        auto* list = content->gameObject()->AddComponent<VerticalLayoutGroup>();
        list->childForceExpandHeight = false;
        list->spacing = 10;
        content->gameObject()->AddComponent<ContentSizeFitter>()->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
        for (int i = 0; i < 10; ++i) {
            RectTransform* row = makeRect("Row" + std::to_string(i), content, {500, 90});
            row->gameObject()->AddComponent<Image>()->color = kRow;
            row->gameObject()->AddComponent<LayoutElement>()->preferredHeightValue = 90;
            rows.push_back(label(row, "Label", "Строка " + std::to_string(i) + " 行", {0, 0}, {500, 90}));
        }
        frames(2);
    }

    // White is what whitePixels() looks for, and centring keeps the element's corners free of
    // glyphs for the colour checks.
    Text* label(Component* parent, const std::string& name, const std::string& s, Vec2 pos, Vec2 size) {
        RectTransform* rt = makeRect(name, parent, size, pos);
        auto* t = rt->gameObject()->AddComponent<Text>();
        t->text = s;
        t->fontSize = 40;
        t->color = Color::white();
        t->alignment = TextAnchor::MiddleCenter;
        return t;
    }

    Color pixel(Vec2 screen) const {
        return engine_().system<RenderSystem>().ReadPixel(int(screen.x), int(screen.y));
    }
    // Casts const away so that the const helpers can reach engine().
    Engine& engine_() const { return const_cast<UiScreenshot*>(this)->engine(); }

    // Pixels in the element's rectangle that are near white (text drawn over dark or blue ground).
    int whitePixels(const Component* c) const {
        // Reads one pixel at a time, with the bounds cut to whole pixels and the far edges left
        // out. All three channels must pass 0.7, so neither the button's blue (red 0.1) nor the
        // row colour (red 0.3) counts.
        Rect r = worldRect(c->gameObject()->GetComponent<RectTransform>());
        int n = 0;
        for (int y = int(r.y); y < int(r.y + r.height); ++y)
            for (int x = int(r.x); x < int(r.x + r.width); ++x) {
                Color p = pixel({float(x), float(y)});
                if (p.r > 0.7f && p.g > 0.7f && p.b > 0.7f) ++n;
            }
        return n;
    }

    static constexpr Color kBlue{0.1f, 0.3f, 0.9f, 1};
    static constexpr Color kRow{0.3f, 0.1f, 0.1f, 1};
    Canvas* canvas = nullptr;
    Text *latin = nullptr, *cyrillic = nullptr, *cjk = nullptr, *korean = nullptr, *okLabel = nullptr;
    Image* okImage = nullptr;
    RectTransform* view = nullptr;
    // Holds the labels inside the rows, not the rows themselves; index 0 is the top one.
    std::vector<Text*> rows;
};

TEST_F(UiScreenshot, EveryLabelLeavesGlyphPixels) {
    struct Case {
        const char* name;
        Text* text;
    } cases[] = {{"Latin", latin}, {"Cyrillic", cyrillic}, {"CJK", cjk}, {"Korean", korean}, {"button label", okLabel}, {"first row", rows[0]}};
    for (const Case& k : cases) EXPECT_GT(whitePixels(k.text), 150) << k.name;
    auto path = std::filesystem::path(::testing::TempDir()) / "ui_screen.png";
    // The save must succeed first, since file_size() throws for a missing file.
    ASSERT_TRUE(engine().system<RenderSystem>().SaveScreenshot(path.string()));
    EXPECT_GT(std::filesystem::file_size(path), 1000u);
}

TEST_F(UiScreenshot, ImagesShowTheirColourAndTheGreyLook) {
    // 140 left of and 40 below the button's centre is 10 units in from its edges, clear of the
    // centred text.
    Color ok = pixel({360 - 140, 640 + 120 - 40});
    EXPECT_NEAR(ok.b, kBlue.b, 0.02f);
    EXPECT_NEAR(ok.r, kBlue.r, 0.02f);
    Color grey = pixel({360 - 140, 640 - 10 - 40});
    // Equal channels mean grey, and the lower limit on red rules out a button that was not drawn,
    // as the ground is black.
    EXPECT_NEAR(grey.r, grey.g, 0.02f);
    EXPECT_NEAR(grey.g, grey.b, 0.02f);
    EXPECT_GT(grey.r, 0.1f);
}

TEST_F(UiScreenshot, ScrollViewClipsItsRows) {
    // The view spans y 190 to 490. Rows are 90 high with gaps of 10, so row 0 covers 400 to 490
    // and row 3 covers 100 to 190.
    Rect v = worldRect(view);
    // Inside the viewport the first row shows; just below it the rows that hang out are cut off.
    Color inside = pixel({v.x + 10, v.y + v.height - 10});
    EXPECT_NEAR(inside.r, kRow.r, 0.02f);
    // This point, at y 170, lies in row 3, so without the mask the row colour would show here.
    Color below = pixel({v.x + 10, v.y - 20});
    EXPECT_LT(below.r + below.g + below.b, 0.05f);
    EXPECT_EQ(whitePixels(rows[6]), 0) << "a row below the viewport draws nothing";
}

}  // namespace
}  // namespace uitest
