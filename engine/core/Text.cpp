/*
 * Turns numbers, booleans and strings into display text, fills placeholders such as "{0,8:F2}",
 * reads values back from text and maps letter case in UTF-8. formatArgs walks the pattern,
 * readPlaceholder splits a brace group into its parts, and argumentText picks the formatter by the
 * argument's type. Finite numbers become a Decimal, which the formatters round and lay out digit
 * by digit without any locale. An empty optional from a formatter means the specifier does not
 * apply, and formatArgs then copies the placeholder unchanged. No state is kept between calls.
 */
#include "engine/core/Text.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <system_error>

namespace engine {
namespace {

// Every number is formatted from its decimal digits: value = 0.digits x 10^point, so `point`
// digits stand before the decimal point. `digits` has no leading or trailing zeros; zero has none.
// Doubles enter with their shortest round-trip digits, so rounding for display works on the number
// as it would be written ("2.675" shows as "2.68" with two decimals) and halves go away from zero.
struct Decimal {
    std::string digits;
    int point = 0;
    // Can be set on a zero too: shortestDecimal keeps the sign of -0.0, and -0.001 may round to no
    // digits. The fixed, scientific and custom forms therefore test isZero before writing a minus,
    // while generalText writes "-0".
    bool negative = false;

    bool isZero() const { return digits.empty(); }
    // Positions outside the stored digits read as '0', which restores trimmed zeros: 1200 is held
    // as "12" with point 4, and positions 2 and 3 supply the rest.
    char digitAt(int i) const { return i >= 0 && i < int(digits.size()) ? digits[size_t(i)] : '0'; }
};

void trimTrailingZeros(Decimal& d) {
    while (!d.digits.empty() && d.digits.back() == '0') d.digits.pop_back();
}

Decimal integerDecimal(unsigned long long magnitude, bool negative) {
    Decimal d;
    if (magnitude == 0) return d;
    char buf[24];
    auto r = std::to_chars(buf, buf + sizeof buf, magnitude);
    d.digits.assign(buf, r.ptr);
    // Set before the trim, because the point also counts the zeros that the trim removes.
    d.point = int(d.digits.size());
    d.negative = negative;
    trimTrailingZeros(d);
    return d;
}

Decimal integerDecimal(long long v) {
    // Through unsigned arithmetic so that the most negative value has a magnitude too.
    unsigned long long magnitude = v < 0 ? 0ULL - static_cast<unsigned long long>(v) : static_cast<unsigned long long>(v);
    return integerDecimal(magnitude, v < 0);
}

// Only for finite values.
template <class F>
Decimal shortestDecimal(F v) {
    Decimal d;
    d.negative = std::signbit(v);
    if (v == 0) return d;
    char buf[48];
    // Without a precision, to_chars gives the fewest digits that read back as the same F, so 0.1f
    // yields just "1" and not the longer digits of its value as a double.
    auto r = std::to_chars(buf, buf + sizeof buf, std::fabs(v), std::chars_format::scientific);
    std::string_view s(buf, size_t(r.ptr - buf));  // "d.ddde+xx"
    size_t e = s.find('e');
    for (char c : s.substr(0, e)) {
        if (c != '.') d.digits += c;
    }
    std::string_view exp = s.substr(e + 1);
    bool negativeExp = exp.front() == '-';
    // from_chars does not accept a leading plus, so the sign is taken off by hand.
    exp.remove_prefix(1);
    int x = 0;
    std::from_chars(exp.data(), exp.data() + exp.size(), x);
    // Scientific form has one digit before its point and Decimal has none, hence the + 1: 1234.5
    // is "1.2345e+03" and gets point 4, 0.00123 is "1.23e-03" and gets point -2.
    d.point = (negativeExp ? -x : x) + 1;
    trimTrailingZeros(d);
    return d;
}

// Keeps `keep` leading digits, rounding half away from zero.
void roundDigits(Decimal& d, int keep) {
    if (keep >= int(d.digits.size())) return;
    // The value is below a tenth of the last place kept: 0.004 has point -2, so one decimal gives
    // keep = -1 and the result is zero.
    if (keep < 0) {
        d.digits.clear();
        return;
    }
    // With keep = 0 the first digit alone decides: 0.6 without decimals becomes 1, 0.4 becomes
    // zero.
    bool up = d.digits[size_t(keep)] >= '5';
    d.digits.resize(size_t(keep));
    if (up) {
        int i = keep - 1;
        while (i >= 0 && d.digits[size_t(i)] == '9') d.digits[size_t(i--)] = '0';
        if (i >= 0) {
            ++d.digits[size_t(i)];
        } else {
            // Every kept digit was a nine, or none was kept, so the number gains a place: 9.95 to
            // one decimal goes from "99" to "100" with point 2, which the trim shortens to "1".
            d.digits.insert(d.digits.begin(), '1');
            ++d.point;
        }
    }
    trimTrailingZeros(d);
}

void roundToDecimals(Decimal& d, int decimals) { roundDigits(d, d.point + decimals); }

// The integer part's digits, without leading zeros ("" below 1).
std::string integerDigits(const Decimal& d) {
    std::string s;
    for (int i = 0; i < d.point; ++i) s += d.digitAt(i);
    return s;
}

void appendGrouped(std::string& out, const std::string& digits) {
    for (size_t i = 0; i < digits.size(); ++i) {
        // The comma goes before a digit when the count still to write, this one included, is a
        // multiple of three.
        if (i > 0 && (digits.size() - i) % 3 == 0) out += ',';
        out += digits[i];
    }
}

std::string fixedText(Decimal d, int decimals, bool grouped) {
    // Rounding comes before the sign and the integer part because it can change both: with two
    // decimals -0.001 gives "0.00" and 999.995 gives "1000.00".
    roundToDecimals(d, decimals);
    std::string out;
    if (d.negative && !d.isZero()) out += '-';
    std::string ip = integerDigits(d);
    if (ip.empty()) ip.push_back('0');
    if (grouped) appendGrouped(out, ip);
    else out += ip;
    if (decimals > 0) {
        out += '.';
        for (int f = 0; f < decimals; ++f) out += d.digitAt(d.point + f);
    }
    return out;
}

void appendExponent(std::string& out, char letter, int exponent, int minDigits) {
    out += letter;
    out += exponent < 0 ? '-' : '+';
    std::string digits = std::to_string(exponent < 0 ? -exponent : exponent);
    // The max keeps a negative difference from turning into a huge size_t when the exponent is
    // already long enough.
    out.append(size_t(std::max(0, minDigits - int(digits.size()))), '0');
    out += digits;
}

// d.ddd...E+xxx with exactly `decimals` digits after the point.
std::string scientificText(Decimal d, int decimals, char letter) {
    roundDigits(d, decimals + 1);
    std::string out;
    if (d.negative && !d.isZero()) out += '-';
    out += d.digitAt(0);
    if (decimals > 0) {
        out += '.';
        for (int i = 1; i <= decimals; ++i) out += d.digitAt(i);
    }
    // The exponent is one less than the point, as one digit stands in front: 1234 with two
    // decimals is "1.23E+003".
    appendExponent(out, letter, d.isZero() ? 0 : d.point - 1, 3);
    return out;
}

// The general form: plain digits while the exponent is above -5 and below `fixedBelow`, otherwise
// one digit, the other significant digits and an exponent of at least two digits ("1E+20").
// `significant` = 0 keeps every digit of `d`.
std::string generalText(Decimal d, int significant, int fixedBelow, char letter) {
    // Rounds first, since a carry can raise the exponent and so change the form: 999.6 to three
    // digits becomes 1000, and with fixedBelow = 3 that prints as "1E+03".
    if (significant > 0) roundDigits(d, significant);
    std::string out;
    if (d.negative) out += '-';
    if (d.isZero()) return out + '0';
    int exponent = d.point - 1;
    if (exponent > -5 && exponent < fixedBelow) {
        std::string ip = integerDigits(d);
        out += ip.empty() ? "0" : ip;
        // For values below 0.1 the loop starts at a negative position, where digitAt supplies the
        // zeros: 0.05 has point -1 and yields '0', then '5'.
        if (int(d.digits.size()) > d.point) {
            out += '.';
            for (int i = d.point; i < int(d.digits.size()); ++i) out += d.digitAt(i);
        }
    } else {
        out += d.digits[0];
        if (d.digits.size() > 1) {
            out += '.';
            out.append(d.digits, 1);
        }
        appendExponent(out, letter, exponent, 2);
    }
    return out;
}

// Has to run before shortestDecimal, which relies on finding an exponent in the digits. Callers
// return this text at once, whatever the specifier says.
template <class F>
std::optional<std::string> nonFiniteText(F v) {
    if (std::isnan(v)) return "NaN";
    if (std::isinf(v)) return v < 0 ? "-Infinity" : "Infinity";
    return std::nullopt;
}

// ---- custom patterns: "00", "0.0", "#,##0.##", "0%", literals, quotes and backslash escapes ----

struct PatternToken {
    enum Kind { Zero, Hash, Point, Comma, Percent, Literal } kind;
    // What customText copies to the output; filled for literals and the percent sign only.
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
                // The next character becomes plain text, so an escaped percent sign prints without
                // scaling the value. A backslash at the very end prints nothing.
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

std::string customText(Decimal d, std::string_view pattern) {
    std::vector<PatternToken> tokens = tokenize(pattern);
    // Without a point this stays one past the last token, so every place counts as an integer
    // place.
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
            // Counting starts at the first '0' and then includes each later place, '#' too: "#0#"
            // asks for at least two integer digits.
            if (t.kind == PatternToken::Zero && minIntDigits == 0) minIntDigits = 1;
            else if (minIntDigits > 0) ++minIntDigits;
            ++intPlaces;
            lastIntPlace = i;
        } else {
            ++fracPlaces;
            // The last '0' decides: "0.0#0" always shows three decimals, "0.0##" at least one.
            if (t.kind == PatternToken::Zero) minFracDigits = fracPlaces;
        }
    }
    // Commas right after the last integer place divide by 1000 each; a comma between integer
    // places asks for thousands separators.
    int scaleCommas = 0;
    bool grouped = false;
    if (lastIntPlace < tokens.size()) {
        // "0,," shows 1234567 as "1", while "#,##0," both groups and divides once.
        for (size_t i = lastIntPlace + 1; i < pointAt && tokens[i].kind == PatternToken::Comma; ++i) ++scaleCommas;
        bool placeBefore = false;
        for (size_t i = 0; i < lastIntPlace; ++i) {
            if (tokens[i].isDigit()) placeBefore = true;
            else if (tokens[i].kind == PatternToken::Comma && placeBefore) grouped = true;
        }
    }

    // Scaling precedes rounding, so 0.125 under "0%" becomes 12.5 and then "13%". Zero keeps its
    // point, because integerDigits writes one digit for each place before it and a zero with point
    // 2 would show as "00".
    if (!d.isZero()) d.point += 2 * percents - 3 * scaleCommas;
    roundToDecimals(d, fracPlaces);

    std::string ip = integerDigits(d);
    // Values below 1 have no integer digits, so 0.5 shows as ".5" under "#.##" and as "0.5" under
    // "0.##".
    if (int(ip.size()) < minIntDigits) ip.insert(0, size_t(minIntDigits - int(ip.size())), '0');
    // Takes a digit for each place and then drops trailing zeros down to the required count: 1.5
    // under "0.0##" goes from "500" to "5".
    std::string frac;
    for (int f = 0; f < fracPlaces; ++f) frac += d.digitAt(d.point + f);
    while (int(frac.size()) > minFracDigits && frac.back() == '0') frac.pop_back();

    std::string out;
    if (d.negative && !d.isZero()) out += '-';
    const int length = int(ip.size());
    auto emitDigit = [&](int k) {
        out += ip[size_t(k)];
        // Separators depend on how many digits are still to come, not on where the pattern has its
        // commas.
        int right = length - 1 - k;
        if (grouped && right > 0 && right % 3 == 0) out += ',';
    };
    // Integer digits fill the places from the right; what does not fit goes to the first place.
    const int offset = length - intPlaces;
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
            // With no place before the point nothing has printed the integer part yet, so it goes
            // here: 12.5 under ".00" gives "12.50".
            if (intPlaces == 0) {
                for (int k = 0; k < length; ++k) emitDigit(k);
            }
            // The point disappears with an empty fraction: 3 under "0.##" is "3".
            if (!frac.empty()) out += '.';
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
    if (spec.empty() || spec.size() > 4) return std::nullopt;
    char c = spec[0];
    if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'))) return std::nullopt;
    int precision = -1;
    if (spec.size() > 1) {
        auto r = std::from_chars(spec.data() + 1, spec.data() + spec.size(), precision);
        // from_chars would accept a minus sign, hence the test of spec[1]. The digits must also
        // reach the end, so "D2x" is treated as a custom pattern.
        if (r.ec != std::errc() || r.ptr != spec.data() + spec.size() || spec[1] == '+' || spec[1] == '-') return std::nullopt;
    }
    return Standard{c, precision};
}

bool isUpper(char c) { return c >= 'A' && c <= 'Z'; }
char upperAscii(char c) { return c >= 'a' && c <= 'z' ? char(c - 32) : c; }

std::string hexText(unsigned long long v, int minDigits, bool upper) {
    char buf[24];
    auto r = std::to_chars(buf, buf + sizeof buf, v, 16);
    std::string s(buf, r.ptr);
    if (upper) {
        for (char& c : s) c = upperAscii(c);
    }
    // A precision of -1 adds no padding, as no length is below it.
    if (int(s.size()) < minDigits) s.insert(0, size_t(minDigits - int(s.size())), '0');
    return s;
}

// Integers: every standard specifier applies; nothing when the specifier is unknown.
std::optional<std::string> integerText(const Decimal& d, unsigned long long bits, std::string_view spec) {
    if (spec.empty()) return generalText(d, 0, std::numeric_limits<int>::max(), 'E');
    std::optional<Standard> s = standardSpecifier(spec);
    if (!s) return customText(d, spec);
    int p = s->precision;
    switch (upperAscii(s->letter)) {
        case 'D': {
            std::string digits = integerDigits(d);
            if (digits.empty()) digits.push_back('0');
            // The sign is not part of the padded length: -42 with "D5" is "-00042".
            if (int(digits.size()) < p) digits.insert(0, size_t(p - int(digits.size())), '0');
            return (d.negative ? "-" : "") + digits;
        }
        // Uses the raw two's complement bits instead of d, so a long long of -1 prints as sixteen
        // F digits and no minus.
        case 'X': return hexText(bits, p, isUpper(s->letter));
        case 'F': return fixedText(d, p < 0 ? 2 : p, false);
        case 'N': return fixedText(d, p < 0 ? 2 : p, true);
        case 'P': {
            Decimal scaled = d;
            // Zero must keep point 0 here as well, or integerDigits would write "00" for it.
            if (!scaled.isZero()) scaled.point += 2;
            return fixedText(scaled, p < 0 ? 2 : p, true) + " %";
        }
        case 'E': return scientificText(d, p < 0 ? 6 : p, isUpper(s->letter) ? 'E' : 'e');
        case 'G': {
            char letter = isUpper(s->letter) ? 'E' : 'e';
            // "G3" shows 1234 as "1.23E+03". Without a precision, or with 0, the limit is the
            // largest int, so integers stay in plain digits.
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
        // The letters D and X end here too, so "{0:D2}" with a double argument appears in the
        // output as written.
        default: return std::nullopt;
    }
}

std::optional<std::string> argumentText(const FormatArg& arg, std::string_view spec) {
    return std::visit(
        [&](const auto& v) -> std::optional<std::string> {
            using V = std::decay_t<decltype(v)>;
            // Booleans and strings ignore the specifier; the width still applies, since formatArgs
            // pads afterwards.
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
    // A view into the pattern, usable only while the pattern's characters exist.
    std::string_view spec;
    size_t end = 0;  // one past the closing brace
};

// Reads "{index[,width][:spec]}" starting at the opening brace; nothing when it is malformed.
std::optional<Placeholder> readPlaceholder(std::string_view p, size_t open) {
    // From "{0,-8:F2}" at position 0 come index 0, width -8, spec "F2" and end 9. Blanks may
    // follow the index, the comma and the width, but may not precede the index.
    Placeholder ph;
    size_t i = open + 1;
    size_t start = i;
    while (i < p.size() && isDigit(p[i]) && i - start < 7) ph.index = ph.index * 10 + size_t(p[i++] - '0');
    // The index has at most seven digits and the width at most six, which keeps the sums within an
    // int. A longer number makes the placeholder malformed instead of being cut.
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
        // Either brace stops the specifier, and an opening one then fails the check for '}' below.
        // A custom pattern therefore cannot contain braces, even in quotes.
        size_t specStart = ++i;
        while (i < p.size() && p[i] != '}' && p[i] != '{') ++i;
        ph.spec = p.substr(specStart, i - specStart);
    }
    if (i >= p.size() || p[i] != '}') return std::nullopt;
    ph.end = i + 1;
    return ph;
}

// ---- case mapping ----

char32_t upperOf(char32_t c) {
    if (c < 0x80) return c >= 'a' && c <= 'z' ? c - 32 : c;
    if (c < 0x100) {
        if (c == 0xB5) return 0x39C;  // micro sign -> capital mu
        if (c == 0xFF) return 0x178;
        // 0xF7 is the division sign, which lies among the small letters but has no capital.
        return c >= 0xE0 && c <= 0xFE && c != 0xF7 ? c - 32 : c;
    }
    if (c < 0x180) {
        if (c == 0x131) return 'I';  // dotless i; the dotted capital stays as it is
        if (c == 0x17F) return 'S';  // long s
        // Capitals and small letters alternate here with the capital on the even code, while in
        // the next two ranges it is on the odd one: 0x101 maps to 0x100, but 0x13A to 0x139.
        if (c <= 0x12F || (c >= 0x132 && c <= 0x137) || (c >= 0x14A && c <= 0x177)) return c & 1 ? c - 1 : c;
        if ((c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E)) return c & 1 ? c : c - 1;
        return c;
    }
    if (c >= 0x370 && c < 0x400) {
        if (c == 0x3AC) return 0x386;
        if (c >= 0x3AD && c <= 0x3AF) return c - 0x25;
        // Handled before the range below, whose shift would give 0x3A2, which is not a letter.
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

// Mirrors upperOf but does not undo it in every case: the final sigma 0x3C2 goes up to 0x3A3 and
// comes down as 0x3C3.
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

void appendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += char(c);
    } else {
        // Two bytes reach up to 0x7FF, which is enough because the case maps return values below
        // 0x800 for the inputs mapCase decodes.
        out += char(0xC0 | (c >> 6));
        out += char(0x80 | (c & 0x3F));
    }
}

// Every letter that changes lies below U+0800, so only one- and two-byte sequences are decoded;
// longer sequences and stray bytes are copied as they are.
template <class Map>
std::string mapCase(std::string_view s, Map map) {
    std::string out;
    // The result is never longer than the input, though it can be shorter: the two-byte 0x131
    // becomes the single byte 'I'.
    out.reserve(s.size());
    for (size_t i = 0; i < s.size(); ++i) {
        unsigned char b = static_cast<unsigned char>(s[i]);
        if (b < 0x80) {
            appendUtf8(out, map(char32_t(b)));
        } else if (b >= 0xC2 && b <= 0xDF && i + 1 < s.size() && (static_cast<unsigned char>(s[i + 1]) & 0xC0) == 0x80) {
            char32_t c = char32_t(b & 0x1F) << 6 | char32_t(static_cast<unsigned char>(s[i + 1]) & 0x3F);
            appendUtf8(out, map(c));
            ++i;
        } else {
            out += s[i];
        }
    }
    return out;
}

std::string_view trimBlanks(std::string_view s) {
    auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; };
    while (!s.empty() && blank(s.front())) s.remove_prefix(1);
    while (!s.empty() && blank(s.back())) s.remove_suffix(1);
    return s;
}

}  // namespace

std::string numberText(double v) {
    if (auto special = nonFiniteText(v)) return *special;
    // The limit of 15 prints 1e14 in plain digits and 1e15 as "1E+15".
    return generalText(shortestDecimal(v), 0, 15, 'E');
}

std::string numberText(float v) {
    if (auto special = nonFiniteText(v)) return *special;
    // Here 16777216 has exponent 7, which is not below the limit, and prints as "1.6777216E+07".
    return generalText(shortestDecimal(v), 0, 7, 'E');
}

bool parseBool(std::string_view text) {
    std::string_view t = trimBlanks(text);
    if (t.size() != 4) return false;
    for (size_t i = 0; i < 4; ++i) {
        if (upperAscii(t[i]) != "TRUE"[i]) return false;
    }
    return true;
}

bool parseDouble(std::string_view text, double& out) {
    std::string_view t = trimBlanks(text);
    if (!t.empty() && t.front() == '+') {
        t.remove_prefix(1);
        // Without this test "+-5" would be read as -5, since from_chars accepts the minus left
        // after the plus is removed.
        if (!t.empty() && t.front() == '-') return false;
    }
    if (t.empty()) return false;
    double v = 0;
    auto r = std::from_chars(t.data(), t.data() + t.size(), v, std::chars_format::general);
    // The whole text must be used up, so "1.5x" fails, as does a value out of range. On failure
    // the caller's variable keeps its old value.
    if (r.ec != std::errc() || r.ptr != t.data() + t.size()) return false;
    out = v;
    return true;
}

bool parseInt(std::string_view text, long long& out) {
    std::string_view t = trimBlanks(text);
    if (!t.empty() && t.front() == '+') {
        t.remove_prefix(1);
        if (!t.empty() && t.front() == '-') return false;
    }
    if (t.empty()) return false;
    long long v = 0;
    auto r = std::from_chars(t.data(), t.data() + t.size(), v, 10);
    // Only whole decimal numbers get through: "12.0" and "0x10" stop early, and a value beyond
    // long long reports an error.
    if (r.ec != std::errc() || r.ptr != t.data() + t.size()) return false;
    out = v;
    return true;
}

std::string toUpperInvariant(std::string_view utf8) { return mapCase(utf8, upperOf); }
std::string toLowerInvariant(std::string_view utf8) { return mapCase(utf8, lowerOf); }

std::string formatArgs(std::string_view pattern, const std::vector<FormatArg>& args) {
    std::string out;
    out.reserve(pattern.size() + 16 * args.size());
    size_t i = 0;
    while (i < pattern.size()) {
        char c = pattern[i];
        // Doubled braces are tested before placeholders, so "{{0}}" yields the text "{0}" and uses
        // no argument.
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
        // Only the brace is copied and scanning goes on right after it, so in "{a {0}" the later
        // placeholder is still filled.
        if (!ph) {
            out += c;
            ++i;
            continue;
        }
        std::optional<std::string> text;
        // An index past the last argument leaves text empty, just like an unknown specifier.
        if (ph->index < args.size()) text = argumentText(args[ph->index], ph->spec);
        if (!text) {
            out.append(pattern.substr(i, ph->end - i));
        } else {
            size_t width = size_t(ph->width < 0 ? -ph->width : ph->width);
            size_t length = 0;  // in characters, not bytes
            // Counts the bytes that are not UTF-8 continuation bytes, so a two-byte letter takes
            // one column of the width.
            for (char b : *text) length += (static_cast<unsigned char>(b) & 0xC0) != 0x80;
            size_t pad = width > length ? width - length : 0;
            if (ph->width > 0) out.append(pad, ' ');
            out += *text;
            if (ph->width < 0) out.append(pad, ' ');
        }
        // Resumes in the pattern behind the placeholder. Inserted text is not scanned again, so
        // braces inside an argument stay as they are.
        i = ph->end;
    }
    return out;
}

}  // namespace engine
