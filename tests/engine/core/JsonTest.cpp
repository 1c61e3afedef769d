/*
 * Checks the JSON helpers in three layers: writing compact text, parsing without exceptions, and
 * filling records from parsed members. The records here have fromJson functions built from
 * json::get, and overwriteFromJson parses a text and runs them over an existing record. Two kinds
 * of failure are kept apart: a text that cannot be used leaves the record untouched, while a
 * single bad member is logged and skipped as the rest are read. LogCapture counts the errors, so a
 * test can also show that nothing was reported.
 */
#include "engine/core/Json.h"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <functional>
#include <limits>
#include <random>
#include <stdexcept>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/Log.h"

namespace {

using nlohmann::ordered_json;
namespace json = engine::json;

struct Level {
    int chapterNum = 0;
    int levelNum = 0;
    bool operator==(const Level&) const = default;
};

// Found through the argument's type, so json::get can fill a Level member or list element by
// calling this.
void fromJson(const ordered_json& j, Level& l) {
    json::get(j, "chapterNum", l.chapterNum);
    json::get(j, "levelNum", l.levelNum);
}

// Read from its number, so 2 gives Key; the text "Key" is refused.
enum class Kind { None, Star, Key };

// The defaults differ from zero and empty wherever that helps to tell a member left alone from one
// that was cleared.
struct Settings {
    std::string name = "default";
    int count = 3;
    float speed = 1.5f;
    bool music = true;
    Kind kind = Kind::None;
    Level last{1, 1};
    std::vector<Level> levels{{1, 2}};
    std::vector<std::string> tags{"a"};
    bool operator==(const Settings&) const = default;
};

void fromJson(const ordered_json& j, Settings& s) {
    json::get(j, "name", s.name);
    json::get(j, "count", s.count);
    json::get(j, "speed", s.speed);
    json::get(j, "music", s.music);
    json::get(j, "kind", s.kind);
    json::get(j, "last", s.last);
    json::get(j, "levels", s.levels);
    json::get(j, "tags", s.tags);
}

TEST(Json, DumpCompactKeepsMemberOrderAndHasNoBlanks) {
    ordered_json j = ordered_json::object();
    j["z"] = 1;
    j["a"] = "two words";
    j["n"] = {{"y", {1, 2}}, {"x", nullptr}};
    EXPECT_EQ(json::dumpCompact(j), R"({"z":1,"a":"two words","n":{"y":[1,2],"x":null}})");
}

TEST(Json, DumpCompactWritesDoublesThatReadBack) {
    // A whole double keeps its ".0", so it reads back as a floating number and not as an integer.
    // 0.1 + 0.2 needs 17 digits to survive the round trip, and NaN becomes null because JSON has
    // no way to write it.
    const struct {
        double value;
        const char* text;
    } cases[] = {
        {3.0, "3.0"}, {0.1, "0.1"}, {-0.5, "-0.5"}, {1e20, "1e+20"}, {0.1 + 0.2, "0.30000000000000004"}, {std::nan(""), "null"},
    };
    for (const auto& c : cases) EXPECT_EQ(json::dumpCompact(ordered_json(c.value)), c.text);

    // A fixed seed gives the same patterns on every run, so a failure can be repeated.
    std::mt19937_64 bits(11);
    for (int i = 0; i < 5000; ++i) {
        // Random bits reach all magnitudes, including very small ones, which evenly drawn numbers
        // would hardly touch.
        uint64_t pattern = bits();
        double v;
        std::memcpy(&v, &pattern, sizeof v);
        // Infinities and NaN have no JSON form that reads back.
        if (!std::isfinite(v)) continue;
        ordered_json back;
        ASSERT_TRUE(json::tryParse(json::dumpCompact(ordered_json(v)), back));
        ASSERT_EQ(back.get<double>(), v) << json::dumpCompact(ordered_json(v));
    }
}

TEST(Json, DumpCompactNeverThrowsOnBrokenText) {
    // The byte 0xFF cannot occur in UTF-8; it is written as U+FFFD, the bytes EF BF BD, instead of
    // raising an error.
    ordered_json j = {{"name", std::string("ab\xff")}};
    EXPECT_EQ(json::dumpCompact(j), "{\"name\":\"ab\xEF\xBF\xBD\"}");
}

TEST(Json, TryParseReportsFailureWithoutThrowing) {
    ordered_json out;
    std::string error;
    ASSERT_TRUE(json::tryParse(R"( {"b":1,"a":[true]} )", out, &error));
    EXPECT_EQ(json::dumpCompact(out), R"({"b":1,"a":[true]})");

    // Besides cut-off texts, this covers a valid value followed by more text and a number too
    // large for a double.
    for (const char* bad : {"", "{", R"({"a":})", "[1,]", "tru", "{} extra", "1e400"}) {
        // Holds a value beforehand to show that a failed parse does not write to its output.
        ordered_json kept = {{"kept", 1}};
        error.clear();
        EXPECT_FALSE(json::tryParse(bad, kept, &error)) << bad;
        EXPECT_FALSE(error.empty()) << bad;
        EXPECT_EQ(json::dumpCompact(kept), R"({"kept":1})") << bad;
    }
    // The error text is optional; without it, failure is reported by the result alone.
    EXPECT_FALSE(json::tryParse("{", out));
}

TEST(Json, TryParseRefusesTextsNestedTooDeep) {
    // Repeats the opening and closing parts around the inner text: two levels of "[" and "]" give
    // "[[1]]". An empty closing part makes an unclosed text.
    auto nested = [](int levels, const char* open, const char* close, const char* inner = "1") {
        std::string t;
        for (int i = 0; i < levels; ++i) t += open;
        t += inner;
        for (int i = 0; i < levels; ++i) t += close;
        return t;
    };
    ordered_json out;
    std::string error;
    // The limit itself is still accepted; one level more is refused below.
    EXPECT_TRUE(json::tryParse(nested(json::kMaxDepth, "[", "]"), out, &error)) << error;
    EXPECT_TRUE(json::tryParse(nested(json::kMaxDepth, R"({"a":)", "}"), out, &error)) << error;
    struct Case {
        const char* what;
        std::string text;
    };
    // The very deep texts could exhaust the stack of a recursive reader, so they must be refused
    // by depth. The unclosed one has to report its depth too, not its missing brackets.
    const Case cases[] = {
        {"one array too deep", nested(json::kMaxDepth + 1, "[", "]")},
        {"objects 200000 deep", nested(200000, R"({"a":)", "}")},
        {"unclosed arrays 50000 deep", nested(50000, "[", "", "")},
    };
    for (const auto& c : cases) {
        ordered_json kept = {{"kept", 1}};
        error.clear();
        EXPECT_FALSE(json::tryParse(c.text, kept, &error)) << c.what;
        EXPECT_THAT(error, ::testing::HasSubstr("nested deeper than")) << c.what;
        EXPECT_EQ(json::dumpCompact(kept), R"({"kept":1})") << c.what;
    }
}

TEST(Json, OverwriteKeepsMembersTheTextLeavesOut) {
    Settings s;
    s.count = 7;
    engine::LogCapture log;
    ASSERT_TRUE(json::overwriteFromJson(
        s, R"({"name":"mine","last":{"levelNum":5},"levels":[{"chapterNum":2},{"levelNum":4}],"unknown":1})", "Settings"));
    EXPECT_EQ(s.name, "mine");
    EXPECT_EQ(s.count, 7);
    EXPECT_EQ(s.speed, 1.5f);
    EXPECT_TRUE(s.music);
    // A nested record is merged, not replaced: chapterNum keeps its 1 because the text gives only
    // levelNum.
    EXPECT_EQ(s.last, (Level{1, 5}));
    // A list is replaced whole; its elements start from their defaults.
    EXPECT_EQ(s.levels, (std::vector<Level>{{2, 0}, {0, 4}}));
    EXPECT_EQ(s.tags, std::vector<std::string>{"a"});
    EXPECT_EQ(log.errorCount(), 0);
}

TEST(Json, OverwriteWithBlankTextChangesNothing) {
    // Blank text means that there is nothing to apply, which counts as success; it is not treated
    // as malformed.
    for (const char* blank : {"", "   ", "\n\t "}) {
        Settings s;
        s.name = "kept";
        engine::LogCapture log;
        EXPECT_TRUE(json::overwriteFromJson(s, blank, "Settings"));
        EXPECT_EQ(s, [] { Settings k; k.name = "kept"; return k; }());
        EXPECT_EQ(log.errorCount(), 0);
    }
}

TEST(Json, OverwriteWithMalformedTextLogsAndLeavesTheRecord) {
    // The last four are valid JSON but not objects, so they cannot describe a record.
    for (const char* bad : {"{", R"({"name":"x",})", "[1,2]", R"("text")", "null", "12"}) {
        Settings s;
        s.count = 9;
        const Settings before = s;
        engine::LogCapture log;
        EXPECT_FALSE(json::overwriteFromJson(s, bad, "LevelSaveDataList")) << bad;
        EXPECT_EQ(s, before) << bad;
        EXPECT_TRUE(log.containsError("LevelSaveDataList")) << bad;
    }
}

struct Fragile {
    int a = 1;
    int b = 2;
};

void fromJson(const ordered_json& j, Fragile& f) {
    // Assigns first and may throw afterwards, which leaves a half-filled record behind if the
    // caller reads straight into it.
    json::get(j, "a", f.a);
    if (j.contains("b")) throw std::runtime_error("b is not allowed");
}

TEST(Json, OverwriteLeavesTheRecordWhenItsReaderThrows) {
    Fragile f;
    engine::LogCapture log;
    EXPECT_FALSE(json::overwriteFromJson(f, R"({"a":5,"b":6})", "Fragile"));
    // The reader had already taken 5 when it threw, so the caller's record must only receive the
    // result once reading has succeeded.
    EXPECT_EQ(f.a, 1);
    EXPECT_TRUE(log.containsError("b is not allowed"));
}

// Builds an expected record as the defaults plus one change, so a row states only what differs.
Settings with(std::function<void(Settings&)> change) {
    Settings s;
    change(s);
    return s;
}

TEST(Json, GetAssignsOnlyCompatibleMembers) {
    // An empty expected record means that the defaults stay. Integers accept 4.0 but not 4.5, and
    // 3000000000 exceeds the largest 32-bit value, 2147483647. A list with an element of the wrong
    // type is refused whole: ["x",1] leaves the default tags.
    const struct {
        const char* text;
        Settings expected;
        const char* error;  // a fragment of the one error line, or null when none is expected
    } cases[] = {
        {R"({"count":4})", with([](Settings& s) { s.count = 4; }), nullptr},
        {R"({"count":4.0})", with([](Settings& s) { s.count = 4; }), nullptr},
        {R"({"count":-2147483648})", with([](Settings& s) { s.count = INT32_MIN; }), nullptr},
        {R"({"count":4.5})", {}, "count"},
        {R"({"count":"4"})", {}, "count"},
        {R"({"count":3000000000})", {}, "count"},
        {R"({"count":true})", {}, "count"},
        {R"({"count":null})", {}, "count"},
        {R"({"speed":2})", with([](Settings& s) { s.speed = 2.0f; }), nullptr},
        {R"({"speed":"fast"})", {}, "speed"},
        {R"({"speed":1e300})", {}, "out of range"},
        {R"({"count":1e300})", {}, "count"},
        {R"({"music":false})", with([](Settings& s) { s.music = false; }), nullptr},
        {R"({"music":"false"})", {}, "music"},
        {R"({"music":0})", {}, "music"},
        {R"({"name":5})", {}, "name"},
        {R"({"kind":2})", with([](Settings& s) { s.kind = Kind::Key; }), nullptr},
        {R"({"kind":"Key"})", {}, "kind"},
        {R"({"last":[1]})", {}, "last"},
        {R"({"levels":{"chapterNum":1}})", {}, "levels"},
        {R"({"levels":[[1]]})", {}, "element 0"},
        // A bad member inside an element is that member's error only.
        {R"({"levels":[{"chapterNum":3},{"chapterNum":"x","levelNum":2}]})",
         with([](Settings& s) { s.levels = {{3, 0}, {0, 2}}; }), "chapterNum"},
        {R"({"tags":["x","y"]})", with([](Settings& s) { s.tags = {"x", "y"}; }), nullptr},
        {R"({"tags":["x",1]})", {}, "tags"},
    };
    for (const auto& c : cases) {
        ordered_json j;
        ASSERT_TRUE(json::tryParse(c.text, j)) << c.text;
        Settings s;
        engine::LogCapture log;
        fromJson(j, s);
        EXPECT_EQ(s, c.expected) << c.text;
        // Exactly one error, so a bad element must not be reported again by the list that holds
        // it.
        EXPECT_EQ(log.errorCount(), c.error ? 1 : 0) << c.text;
        if (c.error) {
            EXPECT_TRUE(log.containsError(c.error)) << c.text << ": " << ::testing::PrintToString(log.texts());
        }
    }
}

TEST(Json, GetIgnoresMissingMembersAndNonObjects) {
    int value = 5;
    engine::LogCapture log;
    // A missing member returns false without logging, because leaving members out is normal.
    EXPECT_FALSE(json::get(ordered_json::object(), "count", value));
    EXPECT_FALSE(json::get(ordered_json::array({1}), "count", value));
    // A default-constructed value is JSON null.
    EXPECT_FALSE(json::get(ordered_json(), "count", value));
    EXPECT_EQ(value, 5);
    EXPECT_EQ(log.errorCount(), 0);
}

TEST(Json, MemberErrorsInsideAnOverwriteNameTheRecord) {
    Settings s;
    engine::LogCapture log;
    // The overwrite still succeeds: the bad count keeps its default of 3 and the name after it is
    // read.
    EXPECT_TRUE(json::overwriteFromJson(s, R"({"count":"many","name":"ok"})", "Options"));
    EXPECT_EQ(s.count, 3);
    EXPECT_EQ(s.name, "ok");
    ASSERT_EQ(log.errorCount(), 1);
    EXPECT_TRUE(log.containsError("Options"));
    EXPECT_TRUE(log.containsError("count"));
}

}  // namespace
