/*
 * Fills the placeholders of a pattern with arguments, laying numbers out in decimal text instead
 * of through the C library's formatting. formatArgs scans the pattern and hands each opening brace
 * to readPlaceholder; argumentText then picks the conversion by the argument's type. Numbers
 * become a Decimal, which either a one-letter standard specifier or a custom pattern turns into
 * text. An empty optional means "cannot format this", and formatArgs answers it by leaving the
 * pattern's own text in the output, so a bad pattern shows up in the result and raises no error
 * here.
 */
#include "engine/core/Format.h"

#include <charconv>
#include <cstdint>
#include <limits>
#include <optional>
#include <system_error>

#include "engine/core/NumberText.h"
#include "engine/core/detail/DecimalText.h"

namespace engine {
namespace {

using namespace detail;

// ---- custom patterns: "00", "0.0", "#,##0.##", "0%", literals, quotes and backslash escapes ----

struct PatternToken {
    enum Kind { Zero, Hash, Point, Comma, Percent, Literal } kind;
    // Set for Literal and Percent only; the other kinds are acted on by kind and print digits, a
    // point or nothing.
    std::string text;
    bool isDigit() const { return kind == Zero || kind == Hash; }
};

std::vector<PatternToken> tokenize(std::string_view pattern) {
    std::vector<PatternToken> tokens;
    bool seenPoint = false;
    for (size_t i = 0; i < pattern.size(); ++i) {
        char c = pattern[i];
        switch (c) {
            case '0': tokens.push_back({PatternToken::Zero, {}}); break;
            case '#': tokens.push_back({PatternToken::Hash, {}}); break;
            case ',': tokens.push_back({PatternToken::Comma, {}}); break;
            case '%': tokens.push_back({PatternToken::Percent, "%"}); break;
            case '.':
                // Only the first point separates the fraction; later ones are dropped.
                if (!seenPoint) tokens.push_back({PatternToken::Point, {}});
                seenPoint = true;
                break;
            case '\\':
                // The escaped character is taken here so the switch never sees it: \# prints a
                // plain #. A backslash at the very end is dropped.
                if (i + 1 < pattern.size()) tokens.push_back({PatternToken::Literal, std::string(1, pattern[++i])});
                break;
            case '\'':
            case '"': {
                size_t end = pattern.find(c, i + 1);
                // An unclosed quote takes the rest of the pattern as literal text.
                if (end == std::string_view::npos) end = pattern.size();
                tokens.push_back({PatternToken::Literal, std::string(pattern.substr(i + 1, end - i - 1))});
                i = end;
                break;
            }
            default: tokens.push_back({PatternToken::Literal, std::string(1, c)}); break;
        }
    }
    return tokens;
}

// Measures the pattern first, then scales and rounds the value, and only then pours the digits
// into the places. For example, 1234.5 with "#,##0.00" has four integer places and two fraction
// places, giving "1,234.50".
std::string customText(Decimal d, std::string_view pattern) {
    std::vector<PatternToken> tokens = tokenize(pattern);
    // Without a point this stays one past the last token, so every token counts as being on the
    // integer side.
    size_t pointAt = tokens.size();
    for (size_t i = 0; i < tokens.size(); ++i) {
        if (tokens[i].kind == PatternToken::Point) pointAt = i;
    }

    int intPlaces = 0, minIntDigits = 0, fracPlaces = 0, minFracDigits = 0, percents = 0;
    size_t lastIntPlace = tokens.size();
    for (size_t i = 0; i < tokens.size(); ++i) {
        const PatternToken& t = tokens[i];
        if (t.kind == PatternToken::Percent) ++percents;
        if (!t.isDigit()) continue;
        if (i < pointAt) {
            // From the first 0 on, every integer place is mandatory, even a #: "0#" needs two
            // digits, so 7 becomes "07".
            if (t.kind == PatternToken::Zero && minIntDigits == 0) minIntDigits = 1;
            else if (minIntDigits > 0) ++minIntDigits;
            ++intPlaces;
            lastIntPlace = i;
        } else {
            ++fracPlaces;
            // The last 0 decides: in "0.0#0#" three of the four fraction digits are kept even when
            // they are zeros.
            if (t.kind == PatternToken::Zero) minFracDigits = fracPlaces;
        }
    }
    // Commas right after the last integer place divide by 1000 each; a comma between integer
    // places asks for thousands separators.
    int scaleCommas = 0;
    // The two uses can meet in one pattern: "#,##0," turns 1234567 into 1235 thousands and writes
    // "1,235".
    bool grouped = false;
    if (lastIntPlace < tokens.size()) {
        for (size_t i = lastIntPlace + 1; i < pointAt && tokens[i].kind == PatternToken::Comma; ++i) ++scaleCommas;
        bool placeBefore = false;
        for (size_t i = 0; i < lastIntPlace; ++i) {
            if (tokens[i].isDigit()) placeBefore = true;
            else if (tokens[i].kind == PatternToken::Comma && placeBefore) grouped = true;
        }
    }

    // Shifting the point scales by powers of ten without arithmetic on the digits. It has to come
    // before the rounding, which must see the digits that will be shown: 0.256 with "0%" becomes
    // 25.6 and then "26%".
    if (!d.isZero()) d.point += 2 * percents - 3 * scaleCommas;
    roundToDecimals(d, fracPlaces);

    std::string ip = integerDigits(d);
    if (int(ip.size()) < minIntDigits) ip.insert(0, size_t(minIntDigits - int(ip.size())), '0');
    // d.point is the index of the first fraction digit. Optional trailing zeros are then cut, so
    // with "0.0##" a fraction of "500" shrinks to "5".
    std::string frac;
    for (int f = 0; f < fracPlaces; ++f) frac += d.digitAt(d.point + f);
    while (int(frac.size()) > minFracDigits && frac.back() == '0') frac.pop_back();

    std::string out;
    // Tested after rounding, so a negative value that rounds to zero shows no minus. The sign
    // precedes any leading literal: -5 with "$0" gives "-$5".
    if (d.negative && !d.isZero()) out += '-';
    const int length = int(ip.size());
    auto emitDigit = [&](int k) {
        out += ip[size_t(k)];
        // Digits still to come on the integer side; in 1234567 a comma follows the 1 (six left)
        // and the 4 (three left).
        int right = length - 1 - k;
        if (grouped && right > 0 && right % 3 == 0) out += ',';
    };
    // Integer digits fill the places from the right; what does not fit goes to the first place.
    const int offset = length - intPlaces;
    // With 1234 and "00" the offset is 2, so the first place writes 1, 2 and 3 and the second
    // writes 4. With 7 and "###" it is -2, so the first two places stay blank.
    int place = 0;
    for (size_t i = 0; i < tokens.size(); ++i) {
        const PatternToken& t = tokens[i];
        if (i < pointAt) {
            if (t.isDigit()) {
                if (place == 0) {
                    for (int k = 0; k < offset; ++k) emitDigit(k);
                }
                if (place + offset >= 0) emitDigit(place + offset);
                ++place;
            } else if (t.kind != PatternToken::Comma) {
                out += t.text;
            }
        } else if (t.kind == PatternToken::Point) {
            // A pattern such as ".00" has no integer place to carry the digits, so they are
            // written just before the point: 12.5 gives "12.50".
            if (intPlaces == 0) {
                for (int k = 0; k < length; ++k) emitDigit(k);
            }
            // When every fraction digit was optional and got trimmed, the point goes too: 3 with
            // "0.##" is "3".
            if (!frac.empty()) out += '.';
            // From here on the counter indexes the fraction digits.
            place = 0;
        } else if (t.isDigit()) {
            if (place < int(frac.size())) out += frac[size_t(place)];
            ++place;
        } else if (t.kind != PatternToken::Comma) {
            out += t.text;
        }
    }
    return out;
}

// ---- format specifiers ----

struct Standard {
    char letter;
    int precision;  // -1 when not given
};

// A standard specifier is one letter and at most a few digits ("D2", "F", "N0"); anything else is
// a custom pattern.
std::optional<Standard> standardSpecifier(std::string_view spec) {
    // Four characters allow a precision of up to three digits; a longer text is read as a custom
    // pattern.
    if (spec.empty() || spec.size() > 4) return std::nullopt;
    char c = spec[0];
    if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'))) return std::nullopt;
    int precision = -1;
    if (spec.size() > 1) {
        auto r = std::from_chars(spec.data() + 1, spec.data() + spec.size(), precision);
        // from_chars accepts a leading minus for an int, so signs are refused explicitly; the
        // pointer check refuses trailing characters, as in "D2x".
        if (r.ec != std::errc() || r.ptr != spec.data() + spec.size() || spec[1] == '+' || spec[1] == '-') return std::nullopt;
    }
    return Standard{c, precision};
}

bool isUpper(char c) { return c >= 'A' && c <= 'Z'; }
char upperAscii(char c) { return c >= 'a' && c <= 'z' ? char(c - 32) : c; }

std::string hexText(unsigned long long v, int minDigits, bool upper) {
    // A 64-bit value needs at most 16 hex digits, so the conversion cannot run out of room.
    char buf[24];
    auto r = std::to_chars(buf, buf + sizeof buf, v, 16);
    std::string s(buf, r.ptr);
    if (upper) {
        for (char& c : s) c = upperAscii(c);
    }
    if (int(s.size()) < minDigits) s.insert(0, size_t(minDigits - int(s.size())), '0');
    return s;
}

// Integers: every standard specifier applies; nothing when the specifier is unknown.
std::optional<std::string> integerText(const Decimal& d, unsigned long long bits, std::string_view spec) {
    // With the limit at the largest int, integers are written out in full and not with an
    // exponent.
    if (spec.empty()) return generalText(d, 0, std::numeric_limits<int>::max(), 'E');
    std::optional<Standard> s = standardSpecifier(spec);
    if (!s) return customText(d, spec);
    int p = s->precision;
    switch (upperAscii(s->letter)) {
        case 'D': {
            std::string digits = integerDigits(d);
            // Zero may yield no integer digits, yet "D" has to print at least one.
            if (digits.empty()) digits.push_back('0');
            // The minus is added after the padding and does not count towards it: -42 with "D5" is
            // "-00042".
            if (int(digits.size()) < p) digits.insert(0, size_t(p - int(digits.size())), '0');
            return (d.negative ? "-" : "") + digits;
        }
        // Uses the raw 64 bits, so -1 prints as sixteen F digits.
        case 'X': return hexText(bits, p, isUpper(s->letter));
        case 'F': return fixedText(d, p < 0 ? 2 : p, false);
        case 'N': return fixedText(d, p < 0 ? 2 : p, true);
        case 'P': {
            Decimal scaled = d;
            if (!scaled.isZero()) scaled.point += 2;
            return fixedText(scaled, p < 0 ? 2 : p, true) + " %";
        }
        case 'E': return scientificText(d, p < 0 ? 6 : p, isUpper(s->letter) ? 'E' : 'e');
        case 'G': {
            char letter = isUpper(s->letter) ? 'E' : 'e';
            // "G0" is treated like a plain "G".
            return p > 0 ? generalText(d, p, p, letter) : generalText(d, 0, std::numeric_limits<int>::max(), letter);
        }
        case 'R': return generalText(d, 0, std::numeric_limits<int>::max(), 'E');
        default: return std::nullopt;
    }
}

// Doubles and floats: `roundTripBelow` is where the shortest form switches to an exponent
// (15 digits for doubles, 7 for floats).
template <class F>
std::optional<std::string> floatingText(F v, std::string_view spec, int roundTripBelow) {
    // Has to come before the conversion to digits. The specifier is ignored for these values,
    // though the width still applies.
    if (auto special = nonFiniteText(v)) return special;
    Decimal d = shortestDecimal(v);
    if (spec.empty()) return generalText(d, 0, roundTripBelow, 'E');
    std::optional<Standard> s = standardSpecifier(spec);
    if (!s) return customText(d, spec);
    int p = s->precision;
    switch (upperAscii(s->letter)) {
        case 'F': return fixedText(d, p < 0 ? 2 : p, false);
        case 'N': return fixedText(d, p < 0 ? 2 : p, true);
        case 'P': {
            if (!d.isZero()) d.point += 2;
            return fixedText(d, p < 0 ? 2 : p, true) + " %";
        }
        case 'E': return scientificText(d, p < 0 ? 6 : p, isUpper(s->letter) ? 'E' : 'e');
        case 'G': {
            char letter = isUpper(s->letter) ? 'E' : 'e';
            return p > 0 ? generalText(d, p, p, letter) : generalText(d, 0, roundTripBelow, letter);
        }
        case 'R': return generalText(d, 0, roundTripBelow, 'E');
        // "D" and "X" end up here as well: they apply to integers only, so the placeholder stays
        // in the output as written.
        default: return std::nullopt;
    }
}

// Booleans and strings ignore the specifier; the final branch takes the one remaining type,
// double.
std::optional<std::string> argumentText(const FormatArg& arg, std::string_view spec) {
    return std::visit(
        [&](const auto& v) -> std::optional<std::string> {
            using V = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<V, bool>) return std::string(boolText(v));
            else if constexpr (std::is_same_v<V, std::string>) return v;
            else if constexpr (std::is_same_v<V, long long>) return integerText(integerDecimal(v), static_cast<unsigned long long>(v), spec);
            else if constexpr (std::is_same_v<V, unsigned long long>) return integerText(integerDecimal(v, false), v, spec);
            else if constexpr (std::is_same_v<V, float>) return floatingText(v, spec, 7);
            else return floatingText(v, spec, 15);
        },
        arg.value);
}

bool isDigit(char c) { return c >= '0' && c <= '9'; }

struct Placeholder {
    size_t index = 0;
    int width = 0;  // negative: left-aligned
    // A view into the pattern, valid only while the pattern's text lives.
    std::string_view spec;
    size_t end = 0;  // one past the closing brace
};

// Reads "{index[,width][:spec]}" starting at the opening brace; nothing when it is malformed.
std::optional<Placeholder> readPlaceholder(std::string_view p, size_t open) {
    // For example, "{0,-8:F2}" read from position 0 gives index 0, width -8, spec "F2" and end 9.
    Placeholder ph;
    size_t i = open + 1;
    size_t start = i;
    while (i < p.size() && isDigit(p[i]) && i - start < 7) ph.index = ph.index * 10 + size_t(p[i++] - '0');
    // At least one digit is required, and an eighth is refused, which keeps the index far from
    // overflow. The width below is held to six digits in the same way.
    if (i == start || (i < p.size() && isDigit(p[i]))) return std::nullopt;
    while (i < p.size() && p[i] == ' ') ++i;
    if (i < p.size() && p[i] == ',') {
        ++i;
        while (i < p.size() && p[i] == ' ') ++i;
        bool left = i < p.size() && p[i] == '-';
        if (left) ++i;
        size_t widthStart = i;
        while (i < p.size() && isDigit(p[i]) && i - widthStart < 6) ph.width = ph.width * 10 + (p[i++] - '0');
        if (i == widthStart || (i < p.size() && isDigit(p[i]))) return std::nullopt;
        if (left) ph.width = -ph.width;
        while (i < p.size() && p[i] == ' ') ++i;
    }
    if (i < p.size() && p[i] == ':') {
        // Either brace ends the spec, so an opening one inside it makes the whole placeholder
        // malformed at the check below. Spaces in the spec are kept.
        size_t specStart = ++i;
        while (i < p.size() && p[i] != '}' && p[i] != '{') ++i;
        ph.spec = p.substr(specStart, i - specStart);
    }
    if (i >= p.size() || p[i] != '}') return std::nullopt;
    ph.end = i + 1;
    return ph;
}

}  // namespace

std::string formatArgs(std::string_view pattern, const std::vector<FormatArg>& args) {
    std::string out;
    out.reserve(pattern.size() + 16 * args.size());
    size_t i = 0;
    while (i < pattern.size()) {
        char c = pattern[i];
        // Doubled braces are tested before placeholders, so "{{0}}" comes out as "{0}" and no
        // argument is used.
        if ((c == '{' || c == '}') && i + 1 < pattern.size() && pattern[i + 1] == c) {
            out += c;
            i += 2;
            continue;
        }
        if (c != '{') {
            out += c;
            ++i;
            continue;
        }
        std::optional<Placeholder> ph = readPlaceholder(pattern, i);
        // Only the brace is copied and scanning goes on right behind it, so in "{x {0}" the second
        // brace still starts a placeholder.
        if (!ph) {
            out += c;
            ++i;
            continue;
        }
        std::optional<std::string> text;
        // An index past the arguments leaves the text empty, just as an unknown specifier does.
        if (ph->index < args.size()) text = argumentText(args[ph->index], ph->spec);
        if (!text) {
            out.append(pattern.substr(i, ph->end - i));
        } else {
            size_t width = size_t(ph->width < 0 ? -ph->width : ph->width);
            size_t length = 0;  // in characters, not bytes
            // UTF-8 continuation bytes have the top bits 10 and are not counted, so a two-byte
            // letter adds one to the length.
            for (char b : *text) length += (static_cast<unsigned char>(b) & 0xC0) != 0x80;
            // The comparison keeps the unsigned subtraction from wrapping; text longer than the
            // width is not cut.
            size_t pad = width > length ? width - length : 0;
            if (ph->width > 0) out.append(pad, ' ');
            out += *text;
            if (ph->width < 0) out.append(pad, ' ');
        }
        // Continues behind the placeholder in the pattern, so braces inside an argument's text are
        // never read as placeholders.
        i = ph->end;
    }
    return out;
}

}  // namespace engine
