#pragma once
// A text label drawn with SDL2_ttf. Each run of glyphs takes the first font of the chain that has
// them: DejaVu Sans for Latin (with Polish and Turkish letters) and Cyrillic, Droid Sans Fallback
// for Chinese, Japanese and Korean. Sizes are canvas units; glyphs are rasterised at the size they
// cover on screen, so text stays sharp at any canvas scale.
#include <memory>
#include <string>
#include <vector>

#include "engine/ui/Graphic.h"

struct SDL_Surface;
struct _TTF_Font;

namespace engine {

enum class FontStyle { Normal = 0, Bold = 1 };
enum class HorizontalWrapMode { Wrap = 0, Overflow = 1 };
enum class VerticalWrapMode { Truncate = 0, Overflow = 1 };
bool enumFromName(std::string_view s, FontStyle& v);
bool enumFromName(std::string_view s, HorizontalWrapMode& v);
bool enumFromName(std::string_view s, VerticalWrapMode& v);

/// Lines of glyph runs measured in pixels at one font size.
struct TextLayout {
    struct Run {
        std::string utf8;
        _TTF_Font* font = nullptr;
        int x = 0;      ///< from the line's left edge, pixels
        int width = 0;  ///< pixels
        int yOffset = 0;  ///< from the line's top to the run's top, pixels (baselines agree)
    };
    struct Line {
        std::vector<Run> runs;
        int width = 0;
    };
    std::vector<Line> lines;
    int width = 0;       ///< the widest line, pixels
    int height = 0;      ///< all lines, pixels
    int lineHeight = 0;  ///< distance between baselines, pixels
    /// Lays `text` out at `pixelSize`; lines break at '\n' and, when `wrapWidth` > 0, between
    /// words or CJK characters to stay within it.
    static TextLayout Build(const std::string& text, int pixelSize, FontStyle style, float wrapWidth, float lineSpacing);
};

class Text : public Graphic {
    ENGINE_COMPONENT(Text)
public:
    Text() { color = Color{0.196f, 0.196f, 0.196f, 1}; }

    /// UTF-8.
    std::string text;
    /// Canvas units (reference pixels).
    int fontSize = 14;
    FontStyle fontStyle = FontStyle::Normal;
    TextAnchor alignment = TextAnchor::UpperLeft;
    HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
    VerticalWrapMode verticalOverflow = VerticalWrapMode::Truncate;
    /// Multiplies the font's line height.
    float lineSpacing = 1;
    /// Picks the largest size between the min and max at which the text fits the rectangle.
    bool resizeTextForBestFit = false;
    int resizeTextMinSize = 10;
    int resizeTextMaxSize = 40;

    void SetText(std::string t) { text = std::move(t); }

    /// Width the text needs on one line per paragraph, canvas units.
    float preferredWidth() const override;
    /// Height the text needs at the rectangle's width (when wrapping), canvas units.
    float preferredHeight() const override;
    /// The font size in canvas units actually used when drawn last (differs under best fit).
    int usedFontSize() const { return usedFontSize_; }

    void Populate(std::vector<UIDrawCommand>& out, const UIDrawContext& ctx) override;

    /// True when every font of the chain could be opened.
    static bool FontsAvailable();

private:
    struct Cached {
        std::string text;
        int pixelSize = -1;
        FontStyle style = FontStyle::Normal;
        int wrap = 0;
        float spacing = 0;
        TextLayout layout;
    };
    const TextLayout& measured(Cached& slot, int pixelSize, float wrapWidth) const;

    mutable Cached widthCache_, heightCache_, drawCache_;
    std::shared_ptr<SDL_Surface> surface_;
    std::string surfaceKey_;
    int usedFontSize_ = 0;
};

}  // namespace engine
