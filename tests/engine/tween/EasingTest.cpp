/*
 * Checks the easing curves as plain functions, with no engine running: values at chosen times, the
 * shared end points, clamping, and the numbers and names of the kinds. The table pins the shapes,
 * while a loop up to kEaseCount covers the ends. Failures print the kind's name, since inside a
 * loop the line alone would not tell which curve was wrong.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/tween/Easing.h"

using namespace engine;

namespace {

struct EaseCase {
    Ease kind;
    float t;
    float expected;
};

// One or more points per family, away from the ends where every curve agrees.
const EaseCase kCases[] = {
    {Ease::InQuad, 0.5f, 0.25f},         {Ease::OutQuad, 0.5f, 0.75f},       {Ease::InOutQuad, 0.25f, 0.125f},
    {Ease::InOutQuad, 0.75f, 0.875f},    {Ease::InCubic, 0.5f, 0.125f},      {Ease::OutCubic, 0.5f, 0.875f},
    {Ease::InOutCubic, 0.25f, 0.0625f},  {Ease::InQuart, 0.5f, 0.0625f},     {Ease::OutQuart, 0.5f, 0.9375f},
    {Ease::InOutQuart, 0.25f, 0.03125f}, {Ease::InQuint, 0.5f, 0.03125f},    {Ease::OutQuint, 0.5f, 0.96875f},
    {Ease::InOutQuint, 0.75f, 0.984375f}, {Ease::InSine, 0.5f, 0.2928932f},  {Ease::OutSine, 0.5f, 0.7071068f},
    {Ease::InOutSine, 0.25f, 0.1464466f}, {Ease::InExpo, 0.5f, 0.03125f},    {Ease::OutExpo, 0.5f, 0.96875f},
    {Ease::InOutExpo, 0.25f, 0.015625f}, {Ease::InCirc, 0.5f, 0.1339746f},   {Ease::OutCirc, 0.5f, 0.8660254f},
    {Ease::InOutCirc, 0.25f, 0.0669873f}, {Ease::Linear, 0.3f, 0.3f},        {Ease::Spring, 0.5f, 1.0510158f},
    {Ease::Spring, 0.25f, 0.6633367f},   {Ease::InBounce, 0.5f, 0.234375f},  {Ease::OutBounce, 0.5f, 0.765625f},
    {Ease::OutBounce, 0.8f, 0.94f},      {Ease::InOutBounce, 0.25f, 0.1171875f}, {Ease::InOutBounce, 0.75f, 0.8828125f},
    {Ease::InBack, 0.5f, -0.0876975f},   {Ease::OutBack, 0.5f, 1.0876975f},  {Ease::InOutBack, 0.25f, -0.0996818f},
    {Ease::InOutBack, 0.75f, 1.0996818f}, {Ease::InElastic, 0.9f, -0.25f},   {Ease::OutElastic, 0.1f, 1.25f},
    {Ease::InOutElastic, 0.25f, 0.0119694f}, {Ease::InOutElastic, 0.75f, 0.9880306f},
};

}  // namespace

// The table values follow from the curve formulas: InOutQuad at 0.25 is 2 * 0.25 * 0.25 = 0.125.
// Some Back and Elastic rows lie below 0 or above 1, so clamping a curve's result would break
// them.
TEST(Easing, CurvesHaveTheirValuesAtGivenTimes) {
    for (const auto& c : kCases)
        EXPECT_NEAR(EasingFunction(c.kind, c.t), c.expected, 1e-5f) << enumName(c.kind) << " at " << c.t;
}

TEST(Easing, EveryKindStartsAtZeroAndEndsAtOne) {
    for (int n = 0; n < kEaseCount; ++n) {
        Ease e = easeFromNumber(n);
        EXPECT_NEAR(EasingFunction(e, 0), 0, 1e-6f) << enumName(e);
        EXPECT_NEAR(EasingFunction(e, 1), 1, 1e-6f) << enumName(e);
    }
}

TEST(Easing, TimeOutsideTheUnitRangeIsClamped) {
    EXPECT_FLOAT_EQ(EasingFunction(Ease::OutBack, 1.7f), 1);
    EXPECT_FLOAT_EQ(EasingFunction(Ease::InQuad, -0.5f), 0);
    // Eased maps the curve onto a range: 2 + (6 - 2) * 0.25 = 3, and for the falling range below,
    // 10 + (0 - 10) * 0.75 = 2.5.
    EXPECT_FLOAT_EQ(Eased(Ease::Linear, 2, 6, 0.25f), 3);
    EXPECT_FLOAT_EQ(Eased(Ease::OutQuad, 10, 0, 0.5f), 2.5f);
}

// A kind inserted ahead of these would shift their numbers and fail here.
TEST(Easing, KindsKeepTheirNumbersAndNames) {
    EXPECT_EQ(easeFromNumber(0), Ease::InQuad);
    EXPECT_EQ(easeFromNumber(21), Ease::Linear);
    EXPECT_EQ(easeFromNumber(22), Ease::Spring);
    EXPECT_EQ(easeFromNumber(31), Ease::InOutElastic);
    Ease e{};
    ASSERT_TRUE(enumFromName("OutBack", e));
    EXPECT_EQ(static_cast<int>(e), 27);
    EXPECT_FALSE(enumFromName("OutWobble", e));
}

// 32 is one past InOutElastic, and -3 reaches the curve through a cast that skips easeFromNumber.
// Both fall back to linear, and the two calls together log two errors.
TEST(Easing, UnknownNumberIsLoggedAndEasesLinearly) {
    LogCapture log;
    EXPECT_EQ(easeFromNumber(32), Ease::Linear);
    EXPECT_FLOAT_EQ(EasingFunction(static_cast<Ease>(-3), 0.4f), 0.4f);
    EXPECT_EQ(log.errorCount(), 2);
}
