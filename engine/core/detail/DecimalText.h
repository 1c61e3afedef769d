#pragma once
// Inside the engine's number texts: a number as its decimal digits, rounded and written in the
// fixed, scientific and general forms. Used by NumberText.cpp and Format.cpp only.
#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>
#include <string>
#include <string_view>

namespace engine::detail {

// Every number is formatted from its decimal digits: value = 0.digits x 10^point, so `point`
// digits stand before the decimal point. `digits` has no leading or trailing zeros; zero has none.
// Doubles enter with their shortest round-trip digits, so rounding for display works on the number
// as it would be written ("2.675" shows as "2.68" with two decimals) and halves go away from zero.
struct Decimal {
    std::string digits;
    int point = 0;
    bool negative = false;

    bool isZero() const { return digits.empty(); }
    char digitAt(int i) const { return i >= 0 && i < int(digits.size()) ? digits[size_t(i)] : '0'; }
};

inline void trimTrailingZeros(Decimal& d) {
    while (!d.digits.empty() && d.digits.back() == '0') d.digits.pop_back();
}

inline Decimal integerDecimal(unsigned long long magnitude, bool negative) {
    Decimal d;
    if (magnitude == 0) return d;
    char buf[24];
    auto r = std::to_chars(buf, buf + sizeof buf, magnitude);
    d.digits.assign(buf, r.ptr);
    d.point = int(d.digits.size());
    d.negative = negative;
    trimTrailingZeros(d);
    return d;
}

inline Decimal integerDecimal(long long v) {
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
    auto r = std::to_chars(buf, buf + sizeof buf, std::fabs(v), std::chars_format::scientific);
    std::string_view s(buf, size_t(r.ptr - buf));  // "d.ddde+xx"
    size_t e = s.find('e');
    for (char c : s.substr(0, e)) {
        if (c != '.') d.digits += c;
    }
    std::string_view exp = s.substr(e + 1);
    bool negativeExp = exp.front() == '-';
    exp.remove_prefix(1);
    int x = 0;
    std::from_chars(exp.data(), exp.data() + exp.size(), x);
    d.point = (negativeExp ? -x : x) + 1;
    trimTrailingZeros(d);
    return d;
}

// Keeps `keep` leading digits, rounding half away from zero.
inline void roundDigits(Decimal& d, int keep) {
    if (keep >= int(d.digits.size())) return;
    if (keep < 0) {
        d.digits.clear();
        return;
    }
    bool up = d.digits[size_t(keep)] >= '5';
    d.digits.resize(size_t(keep));
    if (up) {
        int i = keep - 1;
        while (i >= 0 && d.digits[size_t(i)] == '9') d.digits[size_t(i--)] = '0';
        if (i >= 0) {
            ++d.digits[size_t(i)];
        } else {
            d.digits.insert(d.digits.begin(), '1');
            ++d.point;
        }
    }
    trimTrailingZeros(d);
}

inline void roundToDecimals(Decimal& d, int decimals) { roundDigits(d, d.point + decimals); }

// The integer part's digits, without leading zeros ("" below 1).
inline std::string integerDigits(const Decimal& d) {
    std::string s;
    for (int i = 0; i < d.point; ++i) s += d.digitAt(i);
    return s;
}

inline void appendGrouped(std::string& out, const std::string& digits) {
    for (size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0) out += ',';
        out += digits[i];
    }
}

inline std::string fixedText(Decimal d, int decimals, bool grouped) {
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

inline void appendExponent(std::string& out, char letter, int exponent, int minDigits) {
    out += letter;
    out += exponent < 0 ? '-' : '+';
    std::string digits = std::to_string(exponent < 0 ? -exponent : exponent);
    out.append(size_t(std::max(0, minDigits - int(digits.size()))), '0');
    out += digits;
}

// d.ddd...E+xxx with exactly `decimals` digits after the point.
inline std::string scientificText(Decimal d, int decimals, char letter) {
    roundDigits(d, decimals + 1);
    std::string out;
    if (d.negative && !d.isZero()) out += '-';
    out += d.digitAt(0);
    if (decimals > 0) {
        out += '.';
        for (int i = 1; i <= decimals; ++i) out += d.digitAt(i);
    }
    appendExponent(out, letter, d.isZero() ? 0 : d.point - 1, 3);
    return out;
}

// The general form: plain digits while the exponent is above -5 and below `fixedBelow`, otherwise
// one digit, the other significant digits and an exponent of at least two digits ("1E+20").
// `significant` = 0 keeps every digit of `d`.
inline std::string generalText(Decimal d, int significant, int fixedBelow, char letter) {
    if (significant > 0) roundDigits(d, significant);
    std::string out;
    if (d.negative) out += '-';
    if (d.isZero()) return out + '0';
    int exponent = d.point - 1;
    if (exponent > -5 && exponent < fixedBelow) {
        std::string ip = integerDigits(d);
        out += ip.empty() ? "0" : ip;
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

template <class F>
std::optional<std::string> nonFiniteText(F v) {
    if (std::isnan(v)) return "NaN";
    if (std::isinf(v)) return v < 0 ? "-Infinity" : "Infinity";
    return std::nullopt;
}

}  // namespace engine::detail
