/*
 * Lays out UTF-8 text with a chain of fallback fonts and draws it as one textured quad.
 * TextLayout::Build works in pixels: it picks a font for each character, breaks the text into
 * lines and splits those into runs of one font. Text::measured keeps its results in separate slots
 * for preferred width, preferred height and drawing. Populate scales the font size to screen
 * pixels, renders the runs in white into a cached surface, and emits a quad in canvas units tinted
 * with the final colour. The open fonts are shared by all texts through FontLibrary.
 */
#include "engine/ui/Text.h"

#include <cmath>
#include <map>

#include <SDL.h>
#include <SDL_ttf.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Schema.h"
#include "engine/ui/EnumNames.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIDraw.h"

namespace engine {

bool enumFromName(std::string_view s, FontStyle& v) {
    static const char* const names[] = {"Normal", "Bold"};
    return enumFromList(s, v, names);
}
bool enumFromName(std::string_view s, HorizontalWrapMode& v) {
    static const char* const names[] = {"Wrap", "Overflow"};
    return enumFromList(s, v, names);
}
bool enumFromName(std::string_view s, VerticalWrapMode& v) {
    static const char* const names[] = {"Truncate", "Overflow"};
    return enumFromList(s, v, names);
}

void Text::describe(Schema& s) {
    describeGraphic(s);
    s.field("text", &Text::text)
        .field("fontSize", &Text::fontSize)
        .field("fontStyle", &Text::fontStyle)
        .field("alignment", &Text::alignment)
        .field("horizontalOverflow", &Text::horizontalOverflow)
        .field("verticalOverflow", &Text::verticalOverflow)
        .field("lineSpacing", &Text::lineSpacing)
        .field("resizeTextForBestFit", &Text::resizeTextForBestFit)
        .field("resizeTextMinSize", &Text::resizeTextMinSize)
        .field("resizeTextMaxSize", &Text::resizeTextMaxSize)
        .method("SetText", &Text::SetText);
}
ENGINE_REGISTER(Text)

namespace {

// The Droid fallback has Chinese and Japanese but no Hangul; Nanum Gothic covers Korean.
const char* const kRegularChain[] = {"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
                                     "/usr/share/fonts/truetype/droid/DroidSansFallbackFull.ttf",
                                     "/usr/share/fonts/truetype/nanum/NanumGothic.ttf"};
// Must keep as many entries as the regular chain, because FontLibrary::chain walks three paths in
// either.
const char* const kBoldChain[] = {"/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf",
                                  "/usr/share/fonts/truetype/droid/DroidSansFallbackFull.ttf",
                                  "/usr/share/fonts/truetype/nanum/NanumGothicBold.ttf"};
constexpr int kMaxPixelSize = 512;

// Fonts stay open until the process exits: layouts keep pointers to them.
class FontLibrary {
public:
    static FontLibrary& get() {
        static FontLibrary lib;
        return lib;
    }
    // Fonts that do not open are left out, so a position in the result may differ from the one in
    // the path list; Glyph::font refers to the result. The list is empty when SDL_ttf did not
    // start.
    std::vector<TTF_Font*> chain(FontStyle style, int px) {
        px = std::clamp(px, 1, kMaxPixelSize);
        std::vector<TTF_Font*> r;
        if (!ready_) return r;
        const char* const* paths = style == FontStyle::Bold ? kBoldChain : kRegularChain;
        for (int i = 0; i < 3; ++i)
            if (TTF_Font* f = open(paths[i], px)) r.push_back(f);
        return r;
    }
    bool allAvailable() {
        for (const char* p : kRegularChain)
            if (!open(p, 12)) return false;
        for (const char* p : kBoldChain)
            if (!open(p, 12)) return false;
        return true;
    }

private:
    ~FontLibrary() {
        // The fonts have to be closed while SDL_ttf is still running, hence before TTF_Quit.
        for (auto& [key, font] : fonts_)
            if (font) TTF_CloseFont(font);
        if (ready_) TTF_Quit();
    }
    FontLibrary() {
        ready_ = TTF_WasInit() || TTF_Init() == 0;
        if (!ready_) Log::Error("Text: SDL_ttf failed to start: {0}", std::string(TTF_GetError()));
    }
    TTF_Font* open(const char* path, int px) {
        // One entry per path and pixel size. A failure is stored as null, so the file is not tried
        // again at that size, and failed_ limits the log to one message per path across sizes.
        auto key = std::make_pair(std::string(path), px);
        auto it = fonts_.find(key);
        if (it != fonts_.end()) return it->second;
        TTF_Font* f = ready_ ? TTF_OpenFont(path, px) : nullptr;
        if (!f && !failed_.count(path)) {
            failed_[path] = true;
            Log::Error("Text: the font {0} cannot be opened: {1}", std::string(path), std::string(TTF_GetError()));
        }
        fonts_[key] = f;
        return f;
    }
    bool ready_ = false;
    std::map<std::pair<std::string, int>, TTF_Font*> fonts_;
    std::map<std::string, bool> failed_;
};

// A malformed or cut off sequence yields U+FFFD and skips a single byte, so decoding picks up
// again at the next lead byte.
std::vector<char32_t> decodeUtf8(const std::string& s) {
    std::vector<char32_t> out;
    out.reserve(s.size());
    size_t i = 0;
    while (i < s.size()) {
        unsigned char c = static_cast<unsigned char>(s[i]);
        // The lead byte gives the length, and each following byte adds six bits. For E4 BD A0 the
        // length is 3 and cp goes 0x4, 0x13D, 0x4F60. Length 0 marks a byte that cannot start a
        // character.
        int len = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
        char32_t cp = len == 1 ? c : len == 2 ? (c & 0x1F) : len == 3 ? (c & 0x0F) : (c & 0x07);
        bool ok = len > 0 && i + size_t(len) <= s.size();
        for (int k = 1; ok && k < len; ++k) {
            unsigned char d = static_cast<unsigned char>(s[i + size_t(k)]);
            if ((d >> 6) != 2) ok = false;
            else cp = (cp << 6) | (d & 0x3F);
        }
        if (!ok) {
            out.push_back(0xFFFD);
            ++i;
            continue;
        }
        out.push_back(cp);
        i += size_t(len);
    }
    return out;
}

// The way back from decodeUtf8: splitting works on code points, while the font calls take UTF-8
// strings.
void appendUtf8(std::string& s, char32_t cp) {
    if (cp < 0x80) s += char(cp);
    else if (cp < 0x800) { s += char(0xC0 | (cp >> 6)); s += char(0x80 | (cp & 0x3F)); }
    else if (cp < 0x10000) { s += char(0xE0 | (cp >> 12)); s += char(0x80 | ((cp >> 6) & 0x3F)); s += char(0x80 | (cp & 0x3F)); }
    else { s += char(0xF0 | (cp >> 18)); s += char(0x80 | ((cp >> 12) & 0x3F)); s += char(0x80 | ((cp >> 6) & 0x3F)); s += char(0x80 | (cp & 0x3F)); }
}

// A newline is not a blank here; Build treats it separately as a forced break.
bool isSpace(char32_t c) { return c == ' ' || c == '\t' || c == 0x3000 || c == 0xA0; }
// Ideographs and kana may break anywhere; Hangul breaks between words like Latin.
bool breaksAnywhere(char32_t c) {
    // Hangul syllables (U+AC00 to U+D7A3) lie between the first two ranges and so are not matched.
    return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFF00 && c <= 0xFFEF) ||
           (c >= 0x20000 && c <= 0x2FFFF);
}

struct Glyph {
    char32_t cp;
    int font;  // index in the chain
};

// Gives 0 for an empty string, a null font or a failed call, so such a run takes up no width.
int measure(TTF_Font* f, const std::string& s) {
    int w = 0, h = 0;
    if (s.empty() || !f || TTF_SizeUTF8(f, s.c_str(), &w, &h) != 0) return 0;
    return w;
}

// Width of the glyphs in [from, to). Neighbours with the same font are measured as one string, the
// way Build later measures its runs, so spacing between letters is counted alike.
int widthOf(const std::vector<TTF_Font*>& chain, const std::vector<Glyph>& g, size_t from, size_t to) {
    int w = 0;
    size_t i = from;
    while (i < to) {
        std::string run;
        int font = g[i].font;
        while (i < to && g[i].font == font) appendUtf8(run, g[i++].cp);
        w += measure(chain[size_t(font)], run);
    }
    return w;
}

}  // namespace

bool Text::FontsAvailable() { return FontLibrary::get().allAvailable(); }

// Works in three passes: a font for each glyph, spans of glyphs for the lines, then runs with
// positions. A wrapWidth of 0 or less breaks at newlines only. Empty text or an empty font chain
// returns a layout without lines, which callers must expect.
TextLayout TextLayout::Build(const std::string& text, int pixelSize, FontStyle style, float wrapWidth, float lineSpacing) {
    TextLayout L;
    std::vector<TTF_Font*> chain = FontLibrary::get().chain(style, pixelSize);
    if (chain.empty() || text.empty()) return L;
    TTF_Font* primary = chain[0];
    int ascent = TTF_FontAscent(primary);
    // The first font alone sets the line height, so lines stay evenly spaced when fallback fonts
    // appear. A skip of 19 at spacing 1.5 gives 29. The minimum of 1 lets Populate divide by it.
    L.lineHeight = std::max(1, int(std::lround(float(TTF_FontLineSkip(primary)) * std::max(0.0f, lineSpacing))));

    // Each glyph takes the first font that has it; blanks keep the font of what they follow.
    std::vector<Glyph> glyphs;
    int current = 0;
    for (char32_t cp : decodeUtf8(text)) {
        // Dropping carriage returns makes CR LF count as one line break.
        if (cp == '\r') continue;
        if (cp != '\n' && !isSpace(cp)) {
            // A character that no font provides stays with the first font.
            current = 0;
            for (size_t f = 0; f < chain.size(); ++f)
                if (TTF_GlyphIsProvided32(chain[f], Uint32(cp))) {
                    current = int(f);
                    break;
                }
        }
        glyphs.push_back({cp, current});
    }

    // Greedy wrapping over break pieces: a word with its trailing blanks, or one CJK character.
    std::vector<std::pair<size_t, size_t>> lineSpans;
    size_t lineStart = 0;
    size_t i = 0;
    int lineWidth = 0;
    // Stores the half-open span [lineStart, end) without its trailing blanks, which would
    // otherwise shift centred and right-aligned lines. It does not move lineStart; the caller does
    // that afterwards.
    auto flush = [&](size_t end) {
        size_t e = end;
        while (e > lineStart && isSpace(glyphs[e - 1].cp)) --e;
        lineSpans.push_back({lineStart, e});
    };
    while (i < glyphs.size()) {
        // An empty line still gets a span and thus its height: "a\n" produces two lines.
        if (glyphs[i].cp == '\n') {
            flush(i);
            lineStart = ++i;
            lineWidth = 0;
            continue;
        }
        size_t end = i;
        if (breaksAnywhere(glyphs[i].cp)) {
            ++end;
        } else {
            while (end < glyphs.size() && glyphs[end].cp != '\n' && !isSpace(glyphs[end].cp) && !breaksAnywhere(glyphs[end].cp)) ++end;
        }
        // Blanks count towards the line's width but not in the test for fitting. At wrap width
        // 100, a line of 60 takes a word of 40 although its blank reaches beyond the limit, and
        // the next word wraps. A piece may consist of blanks alone, so the loop still advances.
        size_t withBlanks = end;
        while (withBlanks < glyphs.size() && isSpace(glyphs[withBlanks].cp)) ++withBlanks;
        int pieceWidth = widthOf(chain, glyphs, i, end);
        if (wrapWidth > 0 && lineWidth > 0 && float(lineWidth + pieceWidth) > wrapWidth) {
            flush(i);
            lineStart = i;
            lineWidth = 0;
        }
        if (wrapWidth > 0 && lineWidth == 0 && float(pieceWidth) > wrapWidth && end - i > 1) {
            // A word wider than the line is cut between characters.
            size_t k = i + 1;
            while (k < end && float(widthOf(chain, glyphs, i, k + 1)) <= wrapWidth) ++k;
            flush(k);
            lineStart = i = k;
            continue;
        }
        lineWidth += widthOf(chain, glyphs, i, withBlanks);
        i = withBlanks;
    }
    flush(glyphs.size());

    for (auto [from, to] : lineSpans) {
        Line line;
        size_t k = from;
        int x = 0;
        while (k < to) {
            Run run;
            int font = glyphs[k].font;
            while (k < to && glyphs[k].font == font) appendUtf8(run.utf8, glyphs[k++].cp);
            run.font = chain[size_t(font)];
            run.x = x;
            run.width = measure(run.font, run.utf8);
            // Puts fonts of different ascent on one baseline: with 20 for the first font and 17
            // for the fallback, the fallback run is drawn 3 pixels lower.
            run.yOffset = ascent - TTF_FontAscent(run.font);
            x += run.width;
            line.runs.push_back(std::move(run));
        }
        line.width = x;
        L.width = std::max(L.width, x);
        L.lines.push_back(std::move(line));
    }
    L.height = int(L.lines.size()) * L.lineHeight;
    return L;
}

// Rebuilds the slot only when an input differs from the one stored with it. The wrap width is
// rounded down to whole pixels, where 0 means no wrapping, so callers that want wrapping must pass
// at least 1. The returned reference shows new content once the same slot is rebuilt.
const TextLayout& Text::measured(Cached& slot, int pixelSize, float wrapWidth) const {
    int wrap = wrapWidth > 0 ? int(std::floor(wrapWidth)) : 0;
    if (slot.pixelSize != pixelSize || slot.wrap != wrap || slot.style != fontStyle || slot.spacing != lineSpacing ||
        slot.text != text) {
        slot.text = text;
        slot.pixelSize = pixelSize;
        slot.wrap = wrap;
        slot.style = fontStyle;
        slot.spacing = lineSpacing;
        slot.layout = TextLayout::Build(text, pixelSize, fontStyle, float(wrap), lineSpacing);
    }
    return slot.layout;
}

float Text::preferredWidth() const {
    // Measured without wrapping, so this is the longest line between newlines, with one pixel
    // taken as one canvas unit.
    return float(measured(widthCache_, std::max(1, fontSize), 0).width);
}

// Depends on the rectangle's current width when wrapping, so the width has to be settled before
// the height is asked for.
float Text::preferredHeight() const {
    float wrap = 0;
    if (horizontalOverflow == HorizontalWrapMode::Wrap)
        if (RectTransform* rt = rectTransform()) wrap = std::max(1.0f, rt->size().x);
    return float(measured(heightCache_, std::max(1, fontSize), wrap).height);
}

void Text::Populate(std::vector<UIDrawCommand>& out, const UIDrawContext& ctx) {
    RectTransform* rt = rectTransform();
    if (!rt || text.empty()) return;
    Rect r = rt->rect();
    float ppu = ctx.pixelsPerUnit();
    if (ppu <= 0 || !std::isfinite(ppu)) return;
    bool wrap = horizontalOverflow == HorizontalWrapMode::Wrap;
    float wrapPx = wrap ? std::max(1.0f, r.width * ppu) : 0;
    float boxHeightPx = r.height * ppu;

    int size = std::max(1, fontSize);
    if (resizeTextForBestFit) {
        // Swapped limits collapse to the smaller one: minimum 40 and maximum 10 give lo = hi = 10.
        int lo = std::max(1, std::min(resizeTextMinSize, resizeTextMaxSize)), hi = std::max(lo, resizeTextMaxSize);
        size = lo;
        // Goes from the largest size down and stops at the first that fits; if none does, the
        // smallest stays. Wrapped text is tested on height alone, as its width already follows the
        // box. The probes bypass drawCache_, which keeps the layout of the size finally chosen.
        for (int s = hi; s >= lo; --s) {
            TextLayout probe = TextLayout::Build(text, int(std::lround(float(s) * ppu)), fontStyle, wrapPx, lineSpacing);
            if (float(probe.height) <= boxHeightPx + 0.5f && (wrap || float(probe.width) <= r.width * ppu + 0.5f)) {
                size = s;
                break;
            }
        }
    }
    usedFontSize_ = size;
    // Laying out at screen resolution keeps the glyphs sharp: size 14 at 2 pixels per unit becomes
    // 28 pixels, and the finished block is divided by ppu again below.
    int px = std::clamp(int(std::lround(float(size) * ppu)), 1, kMaxPixelSize);
    const TextLayout& layout = measured(drawCache_, px, wrapPx);
    if (layout.lines.empty()) return;

    size_t lineCount = layout.lines.size();
    if (verticalOverflow == VerticalWrapMode::Truncate) {
        // Only whole lines are kept: a 50 pixel box with 19 pixel lines shows 2. The half pixel
        // absorbs rounding when the box was sized to fit the text exactly.
        lineCount = size_t(std::max(0.0f, std::floor((boxHeightPx + 0.5f) / float(layout.lineHeight))));
        lineCount = std::min(lineCount, layout.lines.size());
        if (lineCount == 0) return;
    }
    int blockW = std::max(1, layout.width);
    int blockH = int(lineCount) * layout.lineHeight;
    int align = anchorIndex(alignment);
    // The index counts rows of three from the top left, so 5 gives hx 1 and vy 0.5: right edge,
    // middle height.
    float hx = float(align % 3) * 0.5f, vy = float(align / 3) * 0.5f;  // vy: 0 top, 1 bottom

    std::string key = std::to_string(px) + "|" + std::to_string(lineCount) + "|" + std::to_string(align) + "|" +
                      std::to_string(layout.width) + "|" + std::to_string(int(fontStyle)) + "|" + std::to_string(wrapPx) + "|" + text;
    // The colour is not part of the key: glyphs are rendered white and tinted by the quad, so a
    // fade or colour change reuses the surface.
    if (!surface_ || key != surfaceKey_) {
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, blockW, std::max(1, blockH), 32, SDL_PIXELFORMAT_ARGB8888);
        if (!s) return;
        SDL_FillRect(s, nullptr, 0);
        const SDL_Color white{255, 255, 255, 255};
        for (size_t li = 0; li < lineCount; ++li) {
            const auto& line = layout.lines[li];
            // Aligns the line within the block, and the block is later placed in the rectangle
            // with the same factor. A 120 pixel line centred in a 200 pixel block starts at 40.
            int lineX = int(std::lround(float(blockW - line.width) * hx));
            for (const auto& run : line.runs) {
                if (run.utf8.empty()) continue;
                SDL_Surface* glyphs = TTF_RenderUTF8_Blended(run.font, run.utf8.c_str(), white);
                if (!glyphs) continue;
                // Runs sit side by side: copy their pixels rather than blend them onto the clear block.
                SDL_SetSurfaceBlendMode(glyphs, SDL_BLENDMODE_NONE);
                SDL_Rect dst{lineX + run.x, int(li) * layout.lineHeight + run.yOffset, glyphs->w, glyphs->h};
                SDL_BlitSurface(glyphs, nullptr, s, &dst);
                SDL_FreeSurface(glyphs);
            }
        }
        // A new surface replaces the old one instead of being drawn over it, so whoever still
        // shares the old one keeps its pixels.
        surface_.reset(s, SDL_FreeSurface);
        surfaceKey_ = key;
    }

    Color c = finalColor(ctx);
    if (c.a <= 0) return;
    float w = float(blockW) / ppu, h = float(blockH) / ppu;
    float x0 = r.x + (r.width - w) * hx;
    // Canvas y points up, so the block hangs down from the top edge. A rectangle from -50 to 50
    // with a 40 unit block and vy 0.5 gives a top of 20 and a bottom of -20. A block taller than
    // the rectangle makes the difference negative and sticks out according to the alignment.
    float yTop = r.y + r.height - (r.height - h) * vy;
    UIDrawCommand cmd;
    cmd.surface = surface_;
    appendQuad(cmd, ctx, {x0, yTop - h}, {x0 + w, yTop}, {0, 0}, {1, 1}, UIDrawContext::toSdl(c));
    out.push_back(std::move(cmd));
}

}  // namespace engine
