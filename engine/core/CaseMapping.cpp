/*
 * Walks a UTF-8 text once, decodes its one- and two-byte characters, passes each through a mapping
 * written as range checks, and encodes the result again. The two public functions share mapCase
 * and differ only in the mapping they hand it. A character is mapped without regard to its
 * neighbours, so no state is kept between them.
 */
#include "engine/core/CaseMapping.h"

namespace engine {
namespace {

char32_t upperOf(char32_t c) {
    if (c < 0x80) return c >= 'a' && c <= 'z' ? c - 32 : c;
    if (c < 0x100) {
        if (c == 0xB5) return 0x39C;  // micro sign -> capital mu
        if (c == 0xFF) return 0x178;
        // U+00F7, the division sign, sits among the small letters, and U+00DF, sharp s, lies just
        // below the range; both stay as they are.
        return c >= 0xE0 && c <= 0xFE && c != 0xF7 ? c - 32 : c;
    }
    if (c < 0x180) {
        if (c == 0x131) return 'I';  // dotless i; the dotted capital stays as it is
        if (c == 0x17F) return 'S';  // long s
        // In these ranges the capital has the even code and its small letter the next one: U+0101
        // gives U+0100. In the ranges of the next test the capital is the odd one: U+013A gives
        // U+0139.
        if (c <= 0x12F || (c >= 0x132 && c <= 0x137) || (c >= 0x14A && c <= 0x177)) return c & 1 ? c - 1 : c;
        if ((c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E)) return c & 1 ? c : c - 1;
        return c;
    }
    if (c >= 0x370 && c < 0x400) {
        if (c == 0x3AC) return 0x386;
        if (c >= 0x3AD && c <= 0x3AF) return c - 0x25;
        // Must come before the range below, whose subtraction would give U+03A2, which is not a
        // letter.
        if (c == 0x3C2) return 0x3A3;  // final sigma
        if (c >= 0x3B1 && c <= 0x3CB) return c - 0x20;
        if (c == 0x3CC) return 0x38C;
        if (c == 0x3CD || c == 0x3CE) return c - 0x3F;
        if (c >= 0x3D8 && c <= 0x3EF) return c & 1 ? c - 1 : c;
        return c;
    }
    if (c >= 0x400 && c < 0x530) {
        if (c >= 0x430 && c <= 0x44F) return c - 0x20;
        if (c >= 0x450 && c <= 0x45F) return c - 0x50;
        if (c == 0x4CF) return 0x4C0;
        if ((c >= 0x460 && c <= 0x481) || (c >= 0x48A && c <= 0x4BF) || c >= 0x4D0) return c & 1 ? c - 1 : c;
        if (c >= 0x4C1 && c <= 0x4CE) return c & 1 ? c : c - 1;
    }
    return c;
}

// Not a strict inverse of upperOf: final sigma U+03C2 goes up to U+03A3, which comes down as
// U+03C3.
char32_t lowerOf(char32_t c) {
    if (c < 0x80) return c >= 'A' && c <= 'Z' ? c + 32 : c;
    if (c < 0x100) return c >= 0xC0 && c <= 0xDE && c != 0xD7 ? c + 32 : c;
    if (c < 0x180) {
        if (c == 0x130) return 'i';  // dotted capital I
        if (c == 0x178) return 0xFF;
        if (c <= 0x12F || (c >= 0x132 && c <= 0x137) || (c >= 0x14A && c <= 0x177)) return c & 1 ? c : c + 1;
        if ((c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E)) return c & 1 ? c + 1 : c;
        return c;
    }
    if (c >= 0x370 && c < 0x400) {
        if (c == 0x386) return 0x3AC;
        if (c >= 0x388 && c <= 0x38A) return c + 0x25;
        if (c == 0x38C) return 0x3CC;
        if (c == 0x38E || c == 0x38F) return c + 0x3F;
        if ((c >= 0x391 && c <= 0x3A1) || (c >= 0x3A3 && c <= 0x3AB)) return c + 0x20;
        if (c >= 0x3D8 && c <= 0x3EF) return c & 1 ? c : c + 1;
        return c;
    }
    if (c >= 0x400 && c < 0x530) {
        if (c >= 0x410 && c <= 0x42F) return c + 0x20;
        if (c <= 0x40F) return c + 0x50;
        if (c == 0x4C0) return 0x4CF;
        if ((c >= 0x460 && c <= 0x481) || (c >= 0x48A && c <= 0x4BF) || c >= 0x4D0) return c & 1 ? c : c + 1;
        if (c >= 0x4C1 && c <= 0x4CE) return c & 1 ? c + 1 : c;
    }
    return c;
}

// Two bytes reach only up to U+07FF, so `c` must not be larger.
void appendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += char(c);
    } else {
        out += char(0xC0 | (c >> 6));
        out += char(0x80 | (c & 0x3F));
    }
}

// Every letter that changes lies below U+0800, so only one- and two-byte sequences are decoded;
// longer sequences and stray bytes are copied as they are.
template <class Map>
std::string mapCase(std::string_view s, Map map) {
    std::string out;
    out.reserve(s.size());
    for (size_t i = 0; i < s.size(); ++i) {
        unsigned char b = static_cast<unsigned char>(s[i]);
        if (b < 0x80) {
            appendUtf8(out, map(char32_t(b)));
        } else if (b >= 0xC2 && b <= 0xDF && i + 1 < s.size() && (static_cast<unsigned char>(s[i + 1]) & 0xC0) == 0x80) {
            // The lead byte gives five bits and the next one six: C4 B1 is 4 << 6 | 0x31 = U+0131,
            // which upperOf turns into the single byte 'I', so the text can get shorter.
            char32_t c = char32_t(b & 0x1F) << 6 | char32_t(static_cast<unsigned char>(s[i + 1]) & 0x3F);
            appendUtf8(out, map(c));
            ++i;
        } else {
            out += s[i];
        }
    }
    return out;
}

}  // namespace

std::string toUpperInvariant(std::string_view utf8) { return mapCase(utf8, upperOf); }
std::string toLowerInvariant(std::string_view utf8) { return mapCase(utf8, lowerOf); }

}  // namespace engine
