/*
 * Checks the engine's random source: a seed repeats its sequence, integer ranges leave out their
 * maximum and float ranges stay within both ends. The generator is shared static state, so a test
 * that depends on the values drawn seeds it first, and the order of the draws matters as much as
 * the seed.
 */
#include "engine/core/Random.h"

#include <algorithm>
#include <climits>
#include <set>
#include <vector>

#include <gtest/gtest.h>

namespace {

// Mixes the three kinds of draw, 150 values in all, so a change in how much state one kind
// consumes shifts everything after it and shows up in the comparison.
std::vector<float> draws(uint32_t seed) {
    engine::Random::Seed(seed);
    std::vector<float> out;
    for (int i = 0; i < 50; ++i) {
        out.push_back(float(engine::Random::Range(0, 1000)));
        out.push_back(engine::Random::Range(-1.0f, 1.0f));
        out.push_back(engine::Random::Value());
    }
    return out;
}

TEST(Random, ASeedRepeatsTheSameSequence) {
    EXPECT_EQ(draws(42), draws(42));
    EXPECT_NE(draws(42), draws(43));
}

TEST(Random, TheSequenceOfASeedIsFixed) {
    // Pinned so that a recorded run replays on any platform and library.
    engine::Random::Seed(1);
    const int expected[] = {5, 9, 4, 8, 3};
    for (int e : expected) EXPECT_EQ(engine::Random::Range(0, 10), e);
}

TEST(Random, IntegerRangesExcludeTheirMaximum) {
    const struct {
        int min, max;
    } ranges[] = {{0, 1}, {0, 2}, {-3, 3}, {5, 9}, {INT_MIN, INT_MIN + 2}, {INT_MAX - 2, INT_MAX}, {INT_MIN, INT_MAX}};
    engine::Random::Seed(7);
    for (const auto& r : ranges) {
        std::set<int> seen;
        for (int i = 0; i < 2000; ++i) {
            int v = engine::Random::Range(r.min, r.max);
            ASSERT_GE(v, r.min);
            ASSERT_LT(v, r.max);
            seen.insert(v);
        }
        // Full coverage is asked only of spans up to six, where 2000 draws are bound to hit every
        // value in practice: {-3, 3} must give 6 distinct results. The subtraction is widened
        // first because INT_MAX - INT_MIN overflows int.
        if (static_cast<long long>(r.max) - r.min <= 6) {
            EXPECT_EQ(seen.size(), size_t(r.max - r.min)) << r.min << ".." << r.max;
        }
    }
}

TEST(Random, EmptyIntegerRangeAnswersItsMinimum) {
    EXPECT_EQ(engine::Random::Range(5, 5), 5);
    EXPECT_EQ(engine::Random::Range(5, 2), 5);
    EXPECT_EQ(engine::Random::Range(-1, -8), -1);
}

TEST(Random, FloatRangesIncludeBothEnds) {
    engine::Random::Seed(3);
    float lowest = 1, highest = 0;
    for (int i = 0; i < 20000; ++i) {
        float v = engine::Random::Value();
        ASSERT_GE(v, 0.0f);
        ASSERT_LE(v, 1.0f);
        lowest = std::min(lowest, v);
        highest = std::max(highest, v);
        float r = engine::Random::Range(-1.0f, 1.0f);
        ASSERT_GE(r, -1.0f);
        ASSERT_LE(r, 1.0f);
    }
    EXPECT_LT(lowest, 0.001f);
    EXPECT_GT(highest, 0.999f);
    EXPECT_EQ(engine::Random::Range(2.5f, 2.5f), 2.5f);
}

}  // namespace
