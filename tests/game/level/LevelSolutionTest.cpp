/*
 * Checks the two halves of replaying a level's solution: ParseSolution turns JSON into taps, drags
 * and a star count, and DragPoint gives a drag's position at an elapsed time. The parsing tests
 * cover defaults and refusals. The drag test builds its drags by hand, so it doesn't depend on the
 * parser.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "game/level/LevelRun.h"

namespace {

LevelRun::Drag drag(std::vector<engine::Vec2> path, double duration) {
    LevelRun::Drag d;
    d.path = std::move(path);
    d.duration = duration;
    return d;
}

// Silences the expected parse errors for one scope. The destructor switches the log back on even
// when an assertion leaves the test early.
struct QuietLog {
    QuietLog() { engine::Log::SetQuiet(true); }
    ~QuietLog() { engine::Log::SetQuiet(false); }
};

}  // namespace

TEST(LevelSolution, ReadsTapsDragsAndStars) {
    const auto doc = engine::Json::parse(R"({
        "taps": [{"time": 1.5, "world": [2, -3]}, {"time": 4, "world": [0, 1], "hold": 0.2}],
        "drags": [{"time": 3.0, "path": [[0.3, 2.2], [0.3, 0.4]], "duration": 0.6, "hold": 6.0}],
        "stars": 2})");
    LevelRun::Solution s;
    ASSERT_TRUE(LevelRun::ParseSolution(doc, "test", s));
    ASSERT_EQ(s.taps.size(), 2u);
    EXPECT_DOUBLE_EQ(s.taps[0].hold, 0.1) << "a tap without a hold is a short press";
    EXPECT_DOUBLE_EQ(s.taps[1].hold, 0.2);
    ASSERT_EQ(s.drags.size(), 1u);
    EXPECT_DOUBLE_EQ(s.drags[0].time, 3.0);
    ASSERT_EQ(s.drags[0].path.size(), 2u);
    EXPECT_FLOAT_EQ(s.drags[0].path[1].y, 0.4f);
    EXPECT_DOUBLE_EQ(s.drags[0].duration, 0.6);
    EXPECT_DOUBLE_EQ(s.drags[0].hold, 6.0);
    EXPECT_EQ(s.stars, 2);

    // Drags without taps are enough, a path may be a single point, and missing stars read as -1.
    LevelRun::Solution dragsOnly;
    ASSERT_TRUE(LevelRun::ParseSolution(engine::Json::parse(R"({"drags": [{"time": 1, "path": [[0, 0]]}]})"), "test", dragsOnly));
    EXPECT_TRUE(dragsOnly.taps.empty());
    EXPECT_EQ(dragsOnly.stars, -1);
}

TEST(LevelSolution, RefusesMalformedFiles) {
    QuietLog quiet;
    // 4294967298 is 2^32 + 2, so cut to 32 bits it would pass as 2 stars. 1e300 and -1e39 are
    // valid doubles but lie beyond the float range of about 3.4e38.
    const char* bad[] = {
        R"([])",
        R"({})",
        R"({"taps": {}})",
        R"({"taps": [{"world": [0, 0]}]})",
        R"({"taps": [{"time": 1, "world": [0]}]})",
        R"({"drags": [{"time": 1}]})",
        R"({"drags": [{"time": 1, "path": []}]})",
        R"({"drags": [{"time": 1, "path": [[0, 0], [1]]}]})",
        R"({"taps": [], "stars": 4})",
        R"({"taps": [], "stars": "three"})",
        R"({"taps": [], "stars": 4294967298})",
        R"({"taps": [{"time": 1, "world": [1e300, 0]}]})",
        R"({"drags": [{"time": 1, "path": [[0, -1e39]]}]})",
    };
    for (const char* text : bad) {
        LevelRun::Solution s;
        // Neither the default -1 nor an accepted count, so a reset or a partly written result
        // would show.
        s.stars = 7;
        EXPECT_FALSE(LevelRun::ParseSolution(engine::Json::parse(text), "test", s)) << text;
        EXPECT_EQ(s.stars, 7) << "a refused file leaves the solution untouched: " << text;
    }
}

TEST(LevelSolution, ADragMovesEvenlyAlongItsPath) {
    // Two legs of 1 and 3 units: a quarter of the time ends the first leg.
    const auto d = drag({{0, 0}, {0, 1}, {3, 1}}, 2.0);
    struct Case {
        double elapsed;
        engine::Vec2 at;
    } cases[] = {
        {-1, {0, 0}}, {0, {0, 0}}, {0.25, {0, 0.5f}}, {0.5, {0, 1}}, {1.0, {1, 1}}, {2.0, {3, 1}}, {9.0, {3, 1}},
    };
    // The path is 4 units in 2 s, or 2 units a second: at 1.0 s the drag has covered 2 units, one
    // of them on the second leg, giving (1, 1). Times before 0 and past the duration clamp to the
    // path's ends.
    for (const auto& c : cases) {
        const engine::Vec2 p = LevelRun::DragPoint(d, c.elapsed);
        EXPECT_NEAR(p.x, c.at.x, 1e-5) << c.elapsed;
        EXPECT_NEAR(p.y, c.at.y, 1e-5) << c.elapsed;
    }
    // A drag without duration, or on one point, rests on its last point at once.
    EXPECT_NEAR(LevelRun::DragPoint(drag({{0, 0}, {2, 0}}, 0), 0).x, 2, 1e-5);
    EXPECT_NEAR(LevelRun::DragPoint(drag({{5, 5}}, 1), 0.5).x, 5, 1e-5);
    // Repeated points do not divide by zero.
    EXPECT_NEAR(LevelRun::DragPoint(drag({{1, 1}, {1, 1}, {1, 3}}, 1), 0.5).y, 2, 1e-5);
}
