/*
 * Tests the text layer mostly through tables: composite formatting, number text, parsing and case
 * mapping. Rows pair an input with its exact output, and many checks print the input on failure,
 * since the loops would otherwise hide which row broke. Number text and parsing are also tied
 * together by a round trip over random doubles. The failing rows for numbers fix a shared contract
 * as well: a refused text leaves the output variable as it was.
 */
#include "engine/core/CaseMapping.h"
#include "engine/core/Format.h"
#include "engine/core/NumberText.h"
#include "engine/core/TextParse.h"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>

#include <gtest/gtest.h>

namespace {

// Door has an enumName overload and formats as its name, while Unnamed has none and falls back to
// its number, so Unnamed::C is expected as 2.
enum class Door { Closed, Open };
std::string_view enumName(Door d) { return d == Door::Open ? "Open" : "Closed"; }
enum class Unnamed { A, B, C };

// Expands to one FormatArg per value, in order. With no values the list is empty, which the "{0}"
// row relies on to test an index without an argument.
template <class... A>
std::vector<engine::FormatArg> args(const A&... a) {
    return {engine::makeFormatArg(a)...};
}

struct FormatCase {
    const char* pattern;
    std::vector<engine::FormatArg> args;
    const char* expected;
};

// Formatting never fails here: an index past the list, an unknown specifier such as Q, or D2 on a
// fraction leaves the item in the output as it was written. An unclosed item does not hide the
// next one: in "{0:0{0}" the first "{0:0" stays as text and the second item becomes 5, giving
// "{0:05".
TEST(Text, FormatsLikeCompositeFormatting) {
    const double inf = std::numeric_limits<double>::infinity();
    // Rounding works on the shortest decimal text and not on the binary value: 1.005 is stored
    // slightly below itself, yet "0.00" gives 1.01. A negative number that rounds to zero loses
    // its sign, so -0.04 gives "0.0". Digits fill the placeholders from the right and the surplus
    // goes to the leftmost one, so 123 in "0-0" gives "12-3". A trailing comma divides by 1000
    // before rounding: 1234567 becomes 1234.567 and then 1235.
    const FormatCase cases[] = {
        // positions, repeats, text and boolean arguments
        {"{0}-{1}", args(3, "x"), "3-x"},
        {"{1}{0}{1}", args("a", "b"), "bab"},
        {"{0} {1}", args(true, false), "True False"},
        {"{0:00}", args(false), "False"},
        {"{0}", args(std::string("Привет")), "Привет"},
        {"{0} {1}", args(Door::Open, Unnamed::C), "Open 2"},
        // integer digits
        {"0:{0:00}", args(9), "0:09"},
        {"0:{0:00}", args(75), "0:75"},
        {"{0:00}", args(-5), "-05"},
        {"{0:000}", args(0u), "000"},
        {"{0:00}", args(3.7), "04"},
        {"{0:#0#}", args(5), "05"},
        {"{0:0-0}", args(123), "12-3"},
        // decimals, halves away from zero on the number as written
        {"{0:0.0}", args(2.25), "2.3"},
        {"{0:0.0}", args(-2.25), "-2.3"},
        {"{0:0.00}", args(1.005), "1.01"},
        {"{0:0.00}", args(2.675), "2.68"},
        {"{0:0.0}", args(9.96), "10.0"},
        {"{0:0.0}", args(-0.04), "0.0"},
        {"{0:0.0}", args(7), "7.0"},
        {"{0:0.0}", args(0.1f), "0.1"},
        // optional digits, grouping, percent, literals
        {"{0:#.##}", args(1.5), "1.5"},
        {"{0:#.##}", args(2.0), "2"},
        {"{0:#.##}", args(0.5), ".5"},
        {"{0:0.##}", args(0), "0"},
        {"{0:0.0#}", args(1.25), "1.25"},
        {"{0:0.0#}", args(1.0), "1.0"},
        {"{0:#,##0}", args(1234567), "1,234,567"},
        {"{0:#,##0.00}", args(-1234.5), "-1,234.50"},
        {"{0:0,}", args(1234567), "1235"},
        {"{0:0%}", args(0.256), "26%"},
        {"{0:0 'pts'}", args(12), "12 pts"},
        {"{0:\\#0}", args(4), "#4"},
        // standard specifiers
        {"{0:D2}", args(5), "05"},
        {"{0:D3}", args(-7), "-007"},
        {"{0:d}", args(42), "42"},
        {"{0:F1}", args(2.0), "2.0"},
        {"{0:F1}", args(3), "3.0"},
        {"{0:F}", args(1.5), "1.50"},
        {"{0:F0}", args(0.5), "1"},
        {"{0:N0}", args(1234.5), "1,235"},
        {"{0:N2}", args(-1234.5), "-1,234.50"},
        {"{0:N0}", args(std::numeric_limits<long long>::min()), "-9,223,372,036,854,775,808"},
        {"{0:E2}", args(12345.0), "1.23E+004"},
        {"{0:e1}", args(-0.00012), "-1.2e-004"},
        {"{0:G3}", args(0.000012345), "1.23E-05"},
        {"{0:G3}", args(123456), "1.23E+05"},
        {"{0:G}", args(0.1), "0.1"},
        {"{0:R}", args(1e20), "1E+20"},
        {"{0:P1}", args(0.1234), "12.3 %"},
        {"{0:X4}", args(255), "00FF"},
        {"{0:x}", args(255u), "ff"},
        {"{0}", args(std::numeric_limits<unsigned long long>::max()), "18446744073709551615"},
        {"{0} {1} {2:0.0}", args(inf, -inf, std::nan("")), "Infinity -Infinity NaN"},
        // alignment
        {"[{0,3}]", args(5), "[  5]"},
        {"[{0,-4}]", args("ab"), "[ab  ]"},
        {"[{0,4:00}]", args(7), "[  07]"},
        {"[{0,-3}]", args("жук"), "[жук]"},
        // braces
        {"{{{0}}}", args(1), "{1}"},
        {"{{0}}", args(1), "{0}"},
        // left as written
        {"{2}", args(1), "{2}"},
        {"{0}", args(), "{0}"},
        {"{x} {}", args(1), "{x} {}"},
        {"{0", args(1), "{0"},
        {"a}b{0}", args(1), "a}b1"},
        {"{-1}", args(1), "{-1}"},
        {"{0:D2}", args(1.5), "{0:D2}"},
        {"{0:Q}", args(5), "{0:Q}"},
        {"{0:0{0}", args(5), "{0:05"},
    };
    for (const FormatCase& c : cases) {
        EXPECT_EQ(engine::formatArgs(c.pattern, c.args), c.expected) << "pattern " << c.pattern;
    }
}

// Goes through the variadic entry point with mixed types, where the table above hands formatArgs a
// ready list; 3u and 20L cover unsigned and long arguments.
TEST(Text, FormatTemplatePassesEveryArgument) {
    EXPECT_EQ(engine::Format("Глава {0} разблокирована: {1}", 2, true), "Глава 2 разблокирована: True");
    EXPECT_EQ(engine::Format("{0}/{1}", 3u, 20L), "3/20");
}

// The rows sit on both sides of each switch to exponent form. A double stays plain at
// 123456789012345 but turns at 1e15, and 0.0001 stays plain while 1e-5 becomes "1E-05", with at
// least two exponent digits. Negative zero keeps its sign, unlike in the custom formats above.
TEST(Text, NumberTextIsTheShortestRoundTripForm) {
    const struct {
        double value;
        const char* text;
    } doubles[] = {
        {0.0, "0"},
        {-0.0, "-0"},
        {3.0, "3"},
        {0.5, "0.5"},
        {-2.5, "-2.5"},
        {0.1 + 0.2, "0.30000000000000004"},
        {1e20, "1E+20"},
        {1.5e300, "1.5E+300"},
        {1e-5, "1E-05"},
        {1.25e-7, "1.25E-07"},
        {0.0001, "0.0001"},
        {123456789012345.0, "123456789012345"},
        {1e15, "1E+15"},
        {1700000000.125, "1700000000.125"},
        {std::numeric_limits<double>::max(), "1.7976931348623157E+308"},
        {std::numeric_limits<double>::denorm_min(), "5E-324"},
    };
    for (const auto& c : doubles) EXPECT_EQ(engine::numberText(c.value), c.text);

    // Floats need their own shortest form: widened to double, 0.1f would print as
    // 0.10000000149011612. Their exponent form also starts earlier, at 1e7.
    const struct {
        float value;
        const char* text;
    } floats[] = {
        {0.1f, "0.1"}, {1234567.0f, "1234567"}, {1e7f, "1E+07"}, {16777216.0f, "1.6777216E+07"}, {-3.25f, "-3.25"},
    };
    for (const auto& c : floats) EXPECT_EQ(engine::numberText(c.value), c.text);
}

TEST(Text, NumberTextReadsBackToTheSameBits) {
    std::mt19937_64 bits(7);
    for (int i = 0; i < 20000; ++i) {
        // Random bit patterns, rather than random values, spread the samples over the whole
        // exponent range and both signs.
        uint64_t pattern = bits();
        double v;
        std::memcpy(&v, &pattern, sizeof v);
        // Skips NaN, whose payload bits the text does not carry, and infinity; both are checked
        // separately below.
        if (!std::isfinite(v)) continue;
        double back = 0;
        ASSERT_TRUE(engine::parseDouble(engine::numberText(v), back)) << engine::numberText(v);
        // Compares bytes because == would accept 0.0 for -0.0 and miss a lost sign.
        ASSERT_EQ(std::memcmp(&v, &back, sizeof v), 0) << engine::numberText(v);
    }
    for (double special : {std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity()}) {
        double back = 0;
        ASSERT_TRUE(engine::parseDouble(engine::numberText(special), back));
        EXPECT_EQ(back, special);
    }
    double nan = 0;
    ASSERT_TRUE(engine::parseDouble(engine::numberText(std::nan("")), nan));
    EXPECT_TRUE(std::isnan(nan));
}

// There is no error result: whatever is not "true", after trimming outer whitespace and ignoring
// case, reads as false, including "1" and "yes". Inner spaces are not removed, so "t rue" is
// false.
TEST(Text, ParseBoolAcceptsTrueInAnyCaseOnly) {
    const struct {
        const char* text;
        bool value;
    } cases[] = {
        {"True", true},   {"true", true},   {" TRUE ", true},  {"\ttRuE\n", true}, {"False", false},
        {"false", false}, {"yes", false},   {"1", false},      {"", false},        {"truex", false},
        {"tru", false},   {"t rue", false},
    };
    for (const auto& c : cases) EXPECT_EQ(engine::parseBool(c.text), c.value) << '"' << c.text << '"';
    EXPECT_EQ(engine::parseBool(engine::boolText(true)), true);
}

TEST(Text, ParseDoubleNeedsTheWholeTextToBeANumber) {
    const struct {
        const char* text;
        double value;
    } good[] = {
        {"0.5", 0.5}, {" -2.5 ", -2.5}, {"+3", 3}, {"1e3", 1000}, {"1E+20", 1e20}, {".5", 0.5}, {"5.", 5}, {"30", 30},
    };
    for (const auto& c : good) {
        double v = -1;
        EXPECT_TRUE(engine::parseDouble(c.text, v)) << c.text;
        EXPECT_EQ(v, c.value) << c.text;
    }
    // The preset 42 must survive each refusal, so callers can keep a default in the variable.
    // "1e400" is refused as out of range instead of becoming infinity, and "1,5" shows that a
    // comma is no decimal separator.
    for (const char* bad : {"", " ", "1,5", "0x10", "1.5abc", "abc", "+-1", "1 2", "--1", "1e", "1e400"}) {
        double v = 42;
        EXPECT_FALSE(engine::parseDouble(bad, v)) << bad;
        EXPECT_EQ(v, 42) << bad;
    }
}

// Leading zeros do not mean octal, so "007" is 7. The largest long long is accepted, while the
// 20-digit row lies beyond it and is refused rather than wrapped or clamped.
TEST(Text, ParseIntNeedsTheWholeTextToBeAnInteger) {
    const struct {
        const char* text;
        long long value;
    } good[] = {
        {"42", 42}, {" -7 ", -7}, {"+3", 3}, {"007", 7}, {"9223372036854775807", std::numeric_limits<long long>::max()},
    };
    for (const auto& c : good) {
        long long v = -1;
        EXPECT_TRUE(engine::parseInt(c.text, v)) << c.text;
        EXPECT_EQ(v, c.value) << c.text;
    }
    for (const char* bad : {"", "3.0", "1e3", "12a", "99999999999999999999", "0x1", "- 1", "+"}) {
        long long v = 42;
        EXPECT_FALSE(engine::parseInt(bad, v)) << bad;
        EXPECT_EQ(v, 42) << bad;
    }
}

// Every pair is mapped in both directions, so only letters whose upper and lower forms lead back
// to each other belong here; one-way letters go in the next test. Scripts without case must pass
// through unchanged.
TEST(Text, CaseMappingCoversEuropeanScriptsBothWays) {
    const struct {
        const char* lower;
        const char* upper;
    } pairs[] = {
        {"play 123!", "PLAY 123!"},
        {"français àéîõü", "FRANÇAIS ÀÉÎÕÜ"},
        {"zażółć gęślą jaźń", "ZAŻÓŁĆ GĘŚLĄ JAŹŃ"},
        {"şğüöç", "ŞĞÜÖÇ"},
        {"čšžřůňďť", "ČŠŽŘŮŇĎŤ"},
        {"ÿ", "Ÿ"},
        {"привет, ёж", "ПРИВЕТ, ЁЖ"},
        {"ґїєі ўђ", "ҐЇЄІ ЎЂ"},
        {"ӂӑ", "ӁӐ"},
        {"αβγ ωψ άέήίόύώ ϊϋ", "ΑΒΓ ΩΨ ΆΈΉΊΌΎΏ ΪΫ"},
        {"中文 日本語 한국어", "中文 日本語 한국어"},
    };
    for (const auto& p : pairs) {
        EXPECT_EQ(engine::toUpperInvariant(p.lower), p.upper);
        EXPECT_EQ(engine::toLowerInvariant(p.upper), p.lower);
    }
}

// Both mappings start from the text column, not from each other's result, since these letters do
// not return: "ı" goes up to "I", whose lower form is "i". In the broken UTF-8 row the cut-off
// lead byte must not swallow the space after it, and the x behind it is still mapped.
TEST(Text, CaseMappingOfLettersWithoutAPartner) {
    const struct {
        const char* text;
        const char* upper;
        const char* lower;
    } cases[] = {
        {"ı", "I", "ı"},      // dotless i
        {"İ", "İ", "i"},      // dotted capital I
        {"iI", "II", "ii"},   // no Turkish rule: the locale never matters
        {"ß", "ß", "ß"},
        {"ς", "Σ", "ς"},      // final sigma
        {"µ", "Μ", "µ"},
        {"\xff\xc3 x", "\xff\xc3 X", "\xff\xc3 x"},  // broken UTF-8 is kept byte for byte
    };
    for (const auto& c : cases) {
        EXPECT_EQ(engine::toUpperInvariant(c.text), c.upper) << c.text;
        EXPECT_EQ(engine::toLowerInvariant(c.text), c.lower) << c.text;
    }
}

}  // namespace
