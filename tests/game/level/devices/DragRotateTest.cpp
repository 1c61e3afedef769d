// The wheel turned by a finger: the signed angle, following the finger, and the value events.
#include <cmath>
#include <numbers>

#include <gmock/gmock.h>

#include "DragFixture.h"
#include "game/level/devices/RotateByDrag.h"

using namespace engine;
using namespace devicestest;
using namespace PellixScripts;
using ::testing::Each;
using ::testing::Gt;
using ::testing::IsEmpty;
using ::testing::Lt;

namespace {

TEST(DragSignedAngleTest, TheAngleBetweenTwoDirectionsTakesTheSignOfTheirTurnAboutTheAxis) {
    struct Case {
        Vec3 a, b, n;
        float degrees;
    } cases[] = {
        {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}, 90},     // a to b counter-clockwise about z
        {{0, 1, 0}, {1, 0, 0}, {0, 0, 1}, -90},
        {{0, 1, 0}, {1, 0, 0}, {0, 0, -1}, 90},    // the axis decides the sign
        {{1, 0, 0}, {-1, 0, 0}, {0, 0, 1}, 180},   // no turn sense: counts as positive
        {{1, 0, 0}, {3, 0, 0}, {0, 0, 1}, 0},
        {{1, 0, 0}, {1, -1, 0}, {0, 0, 1}, -45},
        {{0, 0, 0}, {1, 0, 0}, {0, 0, 1}, 0},      // a zero direction has no angle
    };
    for (const Case& c : cases)
        EXPECT_NEAR(RotateByDrag::SignedAngleBetween(c.a, c.b, c.n), c.degrees, 1e-3f) << c.degrees;
}

struct WheelTest : DragTest {
    GameObject* wheel = point("wheel", {1, 1});
    RotateByDrag* control = nullptr;
    std::vector<float> ups, downs;

    WheelTest() {
        control = wheel->AddComponent<RotateByDrag>();
        control->rotator = point("spokes", {1, 1});
        control->onValueUp.AddListener([this](float a) { ups.push_back(a); });
        control->onValueDown.AddListener([this](float a) { downs.push_back(a); });
        hook(control->onClick, "click");
        hook(control->onRelease, "release");
    }
    /// The finger on a circle of radius 2 about the wheel, at `degrees` from the x axis.
    static Vec2 OnRim(float degrees) {
        const float r = degrees * std::numbers::pi_v<float> / 180;
        return {1 + 2 * std::cos(r), 1 + 2 * std::sin(r)};
    }
    float WheelAngle() {
        const Vec3 right = control->rotator->transform()->right();
        return std::atan2(right.y, right.x) * 180 / std::numbers::pi_v<float>;
    }
    /// Takes hold at `fromDeg`, then moves round the rim in `stepDeg` steps to `toDeg`.
    void TurnFinger(float fromDeg, float toDeg, float stepDeg) {
        Down(0, OnRim(fromDeg));
        step(1);
        control->OnClick(0);
        const int n = int(std::round((toDeg - fromDeg) / stepDeg));
        for (int i = 1; i <= n; ++i) {
            Move(0, OnRim(fromDeg + stepDeg * float(i)));
            step(1);
        }
    }
};

TEST_F(WheelTest, AQuarterTurnOfTheFingerCounterClockwiseTurnsTheWheelAQuarterTurnWithItRaisingValueUp) {
    TurnFinger(0, 90, 3);
    EXPECT_NEAR(WheelAngle(), 90, 0.05f);
    EXPECT_EQ(ups.size(), 30u);
    EXPECT_THAT(ups, Each(Lt(0)));
    float sum = 0;
    for (float a : ups) sum += a;
    EXPECT_NEAR(sum, -90, 0.05f);  // each event carries the angle of its frame
    EXPECT_THAT(downs, IsEmpty());
}

TEST_F(WheelTest, TurningBackClockwiseRaisesValueDownWithPositiveAngles) {
    TurnFinger(60, 0, -4);
    EXPECT_NEAR(WheelAngle(), -60, 0.05f);
    EXPECT_EQ(downs.size(), 15u);
    EXPECT_THAT(downs, Each(Gt(0)));
    EXPECT_THAT(ups, IsEmpty());
}

TEST_F(WheelTest, MovesBelowTheSmallestAngleGatherUntilTheyPassIt) {
    // 0.3 degree a frame: nothing on the first frame, a turn of 0.6 on the second.
    TurnFinger(0, 0.6f, 0.3f);
    EXPECT_NEAR(WheelAngle(), 0.6f, 0.01f);
    ASSERT_EQ(ups.size(), 1u);
    EXPECT_NEAR(ups[0], -0.6f, 0.01f);
}

TEST_F(WheelTest, OnlyAHeldWheelFollowsTheFinger) {
    TurnFinger(0, 30, 5);
    control->OnRelease(0);
    EXPECT_FALSE(control->drag);
    Move(0, OnRim(80));
    step(2);
    EXPECT_NEAR(WheelAngle(), 30, 0.05f);
    EXPECT_EQ(journal, (std::vector<std::string>{"click", "release"}));
}

}  // namespace
