// The game's easing of numbers, vectors and rotations, with the curves by the numbers scene data stores.
#include <cmath>

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "game/core/EasingTools.h"

using engine::Ease;
using engine::Quat;
using engine::Vec3;

namespace {

// One sample of a curve: the number to look up, the progress t and the value expected there.
struct CurveCase {
    int number;  // as scene data stores it
    float t;
    float expected;  // eased between 0 and 1
};

class EasingByNumber : public ::testing::TestWithParam<CurveCase> {};

// Each case is checked twice. Between 10 and 30, in-quad at 0.5 gives 10 + 20 * 0.25 = 15, so the
// ends must scale the curve and not change its shape.
TEST_P(EasingByNumber, TheStoredNumberNamesItsCurve) {
    const CurveCase c = GetParam();
    EXPECT_NEAR(EasingTools::Ease(0, 1, c.t, engine::easeFromNumber(c.number)), c.expected, 1e-4f);
    // The same curve between other ends.
    EXPECT_NEAR(EasingTools::Ease(10, 30, c.t, engine::easeFromNumber(c.number)), 10 + 20 * c.expected, 1e-3f);
}

// The numbers are part of the stored data, so reordering the curves would change existing scenes.
// In-sine at 0.5 uses the cosine of a quarter of pi, and in-circ at 0.6 uses 0.6 squared, 0.36.
// In-back gives about -0.088, below the starting value, so results must not be clamped to 0 and 1.
// Out-bounce and in-out-elastic are checked just at their end.
INSTANTIATE_TEST_SUITE_P(Curves, EasingByNumber,
                         ::testing::Values(CurveCase{0, 0.5f, 0.25f},                          // in-quad
                                           CurveCase{1, 0.5f, 0.75f},                          // out-quad
                                           CurveCase{2, 0.25f, 0.125f},                        // in-out-quad
                                           CurveCase{3, 0.5f, 0.125f},                         // in-cubic
                                           CurveCase{6, 0.5f, 0.0625f},                        // in-quart
                                           CurveCase{9, 0.5f, 0.03125f},                       // in-quint
                                           CurveCase{12, 0.5f, 1 - std::cos(0.785398f)},       // in-sine
                                           CurveCase{18, 0.6f, 1 - std::sqrt(1 - 0.36f)},      // in-circ
                                           CurveCase{21, 0.3f, 0.3f},                          // linear
                                           CurveCase{24, 1.0f, 1.0f},                          // out-bounce
                                           CurveCase{26, 0.5f, 0.25f * (2.70158f * 0.5f - 1.70158f)},  // in-back
                                           CurveCase{31, 1.0f, 1.0f}));                        // in-out-elastic

// In-quad at 0.5 is 0.25, so y becomes 10 + 10 * 0.25 = 12.5 and z becomes -2 + 4 * 0.25 = -1.
TEST(EasingTools, AVectorIsEasedComponentByComponent) {
    const Vec3 v = EasingTools::EaseVector({0, 10, -2}, {10, 20, 2}, 0.5f, Ease::InQuad);
    EXPECT_FLOAT_EQ(v.x, 2.5f);
    EXPECT_FLOAT_EQ(v.y, 12.5f);
    EXPECT_FLOAT_EQ(v.z, -1.0f);
}

TEST(EasingTools, ARotationIsEasedPerComponentAndLeftUnnormalised) {
    const Quat q = EasingTools::EaseQuaternion(Quat{0, 0, 0, 1}, Quat{0, 0, 1, 0}, 0.5f, Ease::Linear);
    EXPECT_FLOAT_EQ(q.z, 0.5f);
    EXPECT_FLOAT_EQ(q.w, 0.5f);
    // Two halves give a length of about 0.707. Code that needs a unit rotation has to normalise
    // the result itself.
    EXPECT_NEAR(std::sqrt(q.z * q.z + q.w * q.w), 0.7071f, 1e-4f);
}

TEST(EasingTools, AStoredNumberOutsideTheTableIsLoggedAndEasesLinearly) {
    engine::LogCapture log;
    // Linear easing gives 4 * 0.25 = 1; in-quad would give 0.25, so the value shows which curve
    // took over.
    EXPECT_FLOAT_EQ(EasingTools::Ease(0, 4, 0.25f, engine::easeFromNumber(40)), 1.0f);
    EXPECT_EQ(log.errorCount(), 1);
}

}  // namespace
