/*
 * Checks how strings are split into lines and font runs, and how a label sizes itself from the
 * result. The first two tests call the static layout builder directly and look inside the lines it
 * returns. The last two put a Text on a rectangle under a canvas and read sizes back from the
 * component. The engine is started before the fonts are asked for, and the tests are skipped where
 * the fonts are absent.
 */
#include "UiFixture.h"

#include <set>

#include "engine/ui/Text.h"

using namespace engine;

namespace uitest {
namespace {

class TextTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        if (!Text::FontsAvailable()) GTEST_SKIP() << "the DejaVu or Droid fallback fonts are not installed";
    }
    // A set, so a font shared by several runs or lines counts once. Fonts are told apart by
    // address.
    static std::set<_TTF_Font*> fontsOf(const TextLayout& l) {
        std::set<_TTF_Font*> r;
        for (auto& line : l.lines)
            for (auto& run : line.runs) r.insert(run.font);
        return r;
    }
};

TEST_F(TextTest, EachScriptTakesAFontThatHasItsGlyphs) {
    // The Latin probe is built with the same size and style as the cases below, because the
    // handles are compared by address.
    _TTF_Font* latin = *fontsOf(TextLayout::Build("Play", 24, FontStyle::Normal, 0, 1)).begin();
    struct Case {
        const char* text;
        bool latinFont, fallbackFont;
    } cases[] = {
        {"Открыть: 2-9", true, false},
        {"Zażółć gęślą jaźń", true, false},
        {"Işık ğüşöç İ", true, false},
        {"中文", false, true},
        {"日本語", false, true},
        {"Level 中文", true, true},
    };
    for (const Case& k : cases) {
        auto fonts = fontsOf(TextLayout::Build(k.text, 24, FontStyle::Normal, 0, 1));
        EXPECT_EQ(fonts.count(latin) > 0, k.latinFont) << k.text;
        // True when a font besides the Latin one was used: "Level 中文" gives 2 > 1, while "中文" has
        // no Latin run and gives 1 > 0.
        EXPECT_EQ(fonts.size() > (fonts.count(latin) ? 1u : 0u), k.fallbackFont) << k.text;
    }
}

TEST_F(TextTest, WrapsBetweenWordsAndBetweenCjkCharacters) {
    struct Case {
        const char* text;
        float wrap;
        size_t minLines;
    } cases[] = {
        {"Все уровни открыты, играйте снова", 120, 3},
        {"中文日本語中文日本語中文日本語", 100, 3},
        {"one\ntwo\nthree", 0, 3},
        {"Averyveryverylongwordthatcannotfit", 80, 3},
    };
    for (const Case& k : cases) {
        TextLayout l = TextLayout::Build(k.text, 20, FontStyle::Normal, k.wrap, 1);
        EXPECT_GE(l.lines.size(), k.minLines) << k.text;
        for (auto& line : l.lines) {
            EXPECT_FALSE(line.runs.empty()) << k.text;
            // A wrap of 0 means no width limit, so only the newline case skips this check. The
            // long single word must be broken inside to pass it.
            if (k.wrap > 0) { EXPECT_LE(float(line.width), k.wrap) << k.text; }
        }
        EXPECT_EQ(l.height, int(l.lines.size()) * l.lineHeight);
    }
    TextLayout one = TextLayout::Build("Все уровни открыты", 20, FontStyle::Normal, 0, 1);
    EXPECT_EQ(one.lines.size(), 1u);
    // The last argument scales the line height: at 2 a line is twice as high as the one laid out
    // at 1.
    EXPECT_EQ(TextLayout::Build("a\nb", 20, FontStyle::Normal, 0, 2).lineHeight, 2 * one.lineHeight);
}

TEST_F(TextTest, BestFitShrinksLongTextIntoItsRectangle) {
    Canvas* c = makeCanvas();
    RectTransform* rt = makeRect("Label", c, {300, 60});
    auto* text = rt->gameObject()->AddComponent<Text>();
    text->resizeTextForBestFit = true;
    text->resizeTextMinSize = 8;
    text->resizeTextMaxSize = 40;
    text->text = "OK";
    // A frame runs after each change of text, before the fitted size is read.
    frames();
    int shortSize = text->usedFontSize();
    text->text = "Все уровни открыты, до встречи в следующей главе";
    frames();
    int longSize = text->usedFontSize();
    EXPECT_GE(shortSize, 30);
    EXPECT_LT(longSize, shortSize);
    EXPECT_GE(longSize, 8);
}

TEST_F(TextTest, PreferredSizeGrowsWithTheTextAndWrapsAtTheWidth) {
    Canvas* c = makeCanvas();
    RectTransform* rt = makeRect("Label", c, {150, 20});
    auto* text = rt->gameObject()->AddComponent<Text>();
    text->fontSize = 20;
    text->text = "Rate us";
    float w1 = text->preferredWidth(), h1 = text->preferredHeight();
    text->text = "Rate us now, please rate us";
    // No frame runs between the writes and these reads, so the preferred sizes must follow the
    // text at once.
    EXPECT_GT(text->preferredWidth(), w1 * 2);
    EXPECT_GT(text->preferredHeight(), h1 * 1.5f) << "wraps at the 150-unit width";
    text->horizontalOverflow = HorizontalWrapMode::Overflow;
    // With overflow the longer text stays on one line, so its height falls back to that of "Rate
    // us".
    EXPECT_FLOAT_EQ(text->preferredHeight(), h1);
}

}  // namespace
}  // namespace uitest
