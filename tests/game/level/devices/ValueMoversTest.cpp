// The value movers: a body placed by a fraction, a body pushed by numbers within a band, a
// rotator turned within limits or spun, and a scale grown within limits.
#include <cmath>
#include <numbers>

#include <gmock/gmock.h>

#include "DragFixture.h"
#include "engine/core/Time.h"
#include "game/level/devices/MoveByNormalizedValuePhys.h"
#include "game/level/devices/MoveByValuePhys.h"
#include "game/level/devices/RotateByValue.h"
#include "game/level/devices/ScaleByValue.h"

using namespace engine;
using namespace devicestest;
using namespace PellixScripts;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

using ValueMoversTest = DragTest;

// The target is point1 + v * (point2 - point1), and v is not clamped to 0..1. From (0.5, 0.5) the
// way is (1, -1), so -0.5 gives (0, 1), before the first point, and 1.5 gives (2, -1), beyond the
// second.
TEST_F(ValueMoversTest, ANormalizedValuePlacesTheBodyAtThatFractionOfTheWayBetweenThePoints) {
    GameObject* g = body("gate", {0, 0}, false);
    auto* mover = g->AddComponent<MoveByNormalizedValuePhys>();
    mover->moved = g->GetComponent<Rigidbody2D>();
    mover->point1 = point("p1", {0.5f, 0.5f});
    mover->point2 = point("p2", {1.5f, -0.5f});
    struct Case {
        float v;
        Vec2 at;
    } cases[] = {{0, {0.5f, 0.5f}}, {-0.5f, {0, 1}}, {0.25f, {0.75f, 0.25f}}, {1, {1.5f, -0.5f}}, {1.5f, {2, -1}}};
    for (const Case& c : cases) {
        mover->SetNormalizedValue(c.v);
        step(1);  // through the physics engine: it arrives with the step
        EXPECT_NEAR(pos(g).x, c.at.x, 1e-3f) << c.v;
        EXPECT_NEAR(pos(g).y, c.at.y, 1e-3f) << c.v;
    }
}

// The base fixture is complete before this class's members are initialised, so body() can already
// be called for g, and the constructor can rely on g when it adds the mover.
struct PushedTest : DragTest {
    GameObject* g = body("block", {0, 0}, false);
    MoveByValuePhys* mover = nullptr;
    PushedTest() {
        mover = g->AddComponent<MoveByValuePhys>();
        mover->moved = g->GetComponent<Rigidbody2D>();
        mover->point1 = point("p1", {0, 0});
        mover->point2 = point("p2", {0, 2});
        // The scaled value is a distance along the line, not a fraction of it: the points are 2
        // apart, and a push of 1 moves the body 0.5.
        mover->valueScale = 0.5f;
    }
    void Push(float v) {
        mover->SetValue(v);
        step(1);
    }
};

// Pushes add up from where the body stands: 1 * 0.5 gives 0.5, then -3 * 0.5 takes it from 0.5 to
// -1, which lies before point1.
TEST_F(PushedTest, EachValueMovesTheBodyAlongTheLineByValueTimesScale) {
    Push(1);
    EXPECT_NEAR(pos(g).y, 0.5f, 1e-3f);
    Push(-3);
    EXPECT_NEAR(pos(g).y, -1, 1e-3f);  // unlimited: anywhere on the line
    EXPECT_NEAR(pos(g).x, 0, 1e-3f);
}

// A step past an end is refused whole, not shortened to the end, while a step that lands exactly
// on the end is made. Four pushes of 0.5 therefore reach 2, and the next one, of 0.25, leaves the
// body there.
TEST_F(PushedTest, ALimitedBodyRefusesTheStepThatWouldPassAnEndAndMakesTheOthers) {
    mover->limited = true;
    mover->locked = true;  // kept with the data, refuses nothing
    for (int i = 0; i < 4; ++i) Push(1);
    EXPECT_NEAR(pos(g).y, 2, 1e-3f);
    Push(0.5f);  // to 2.25: past point2
    EXPECT_NEAR(pos(g).y, 2, 1e-3f);
    Push(-1);
    EXPECT_NEAR(pos(g).y, 1.5f, 1e-3f);
    for (int i = 0; i < 3; ++i) Push(-1);
    EXPECT_NEAR(pos(g).y, 0, 1e-3f);  // the last push would pass point1
}

struct TurnedTest : DragTest {
    GameObject* r = point("rotor", {0, 0});
    RotateByValue* rot = nullptr;
    TurnedTest() {
        rot = GameObject::Create("driver")->AddComponent<RotateByValue>();
        rot->rotator = r;
        step(1);  // components start running with the frame after their creation
    }
    // Measured from the direction of the right axis, so the result lies between -180 and 180. An
    // angle of -20 reads back as -20, not as 340, and can be compared with the table as it stands.
    float Angle() {
        const Vec3 right = r->transform()->right();
        return std::atan2(right.y, right.x) * 180 / std::numbers::pi_v<float>;
    }
    void SetAngle(float d) { r->transform()->setLocalEulerAngles({0, 0, d}); }
};

// Each call turns on from the present angle: 2 * 10 gives 20, then -0.5 * 10 brings it back to 15.
// The value is kept as passed in, before scaling.
TEST_F(TurnedTest, AValueTurnsTheRotatorByValueTimesScaleAndIsKept) {
    rot->valueScale = 10;
    rot->SetValue(2);
    EXPECT_NEAR(Angle(), 20, 1e-3f);
    rot->SetValue(-0.5f);
    EXPECT_NEAR(Angle(), 15, 1e-3f);
    EXPECT_EQ(rot->value, -0.5f);
    rot->SetValueScale(2);
    EXPECT_EQ(rot->GetValueScale(), 2);
}

// The turn is tested as a whole and not cut short: from 80 a turn of 10 ends on 90 and is made,
// from 85 it would end on 95 and is dropped. Outside the range, a turn towards it is allowed even
// if it does not get there, as -20 to -10 shows.
TEST_F(TurnedTest, WithLimitsATurnThatWouldPassALimitIsIgnored) {
    rot->useLimits = true;
    rot->valueScale = 10;
    rot->min = 0;
    rot->max = 90;
    struct Case {
        float from, v;
        float to;  // == from: ignored
    } cases[] = {
        {0, 1, 10},    {80, 1, 90},  {85, 1, 85},  {90, 1, 90},   // up to max, not past it
        {90, -1, 80},  {10, -1, 0},  {5, -1, 5},   {0, -1, 0},    // down to min, not past it
        {-20, 1, -10},                                           // from outside, back towards the range
        {40, 0, 40},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.from << " by " << c.v);
        SetAngle(c.from);
        // A marker that none of the rows passes in, so a value left alone can be told from one
        // that was stored.
        rot->value = 7;
        rot->SetValue(c.v);
        EXPECT_NEAR(Angle(), c.to, 1e-3f);
        // A zero turn also leaves the angle as it was, but it counts as accepted and stores its 0;
        // the test on c.v keeps that row apart from the refused ones.
        EXPECT_EQ(rot->value, c.to == c.from && c.v != 0 ? 7 : c.v);  // an ignored call keeps the value
    }
}

// At 100 degrees a second, ten frames of 0.02 s give 20 degrees. At half speed the scaled frame
// loop gives 10, and so does the fixed one, since half as many steps run; unscaled time keeps the
// full 20.
TEST_F(TurnedTest, SpinningTurnsByValueTimesScaleOverFramesOrSteps) {
    struct Case {
        bool fixed, unscaled;
        float timeScale;
        float after;  // degrees after 10 frames of 0.02 s (one step each)
    } cases[] = {
        {false, false, 1, 20}, {true, false, 1, 20}, {false, false, 0.5f, 10},
        {false, true, 0.5f, 20}, {true, false, 0.5f, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.fixed << c.unscaled << c.timeScale);
        SetAngle(0);
        rot->value = 20;
        rot->valueScale = 5;  // 100 degrees a second
        rot->useFixedUpdate = c.fixed;
        rot->unscaledTime = c.unscaled;
        Time::setTimeScale(c.timeScale);
        rot->StartMoving();
        step(10);
        rot->Stop();
        // Three more frames after Stop would add up to 6 degrees if it did not take effect, far
        // beyond the tolerance below.
        step(3);
        EXPECT_NEAR(Angle(), c.after, 0.2f);
    }
    Time::setTimeScale(1);
}

// The component is enabled within the call itself, before a frame has run. Five frames at 50
// degrees a second then give 5 degrees.
TEST_F(TurnedTest, StartMovingEnablesADisabledRotator) {
    rot->setEnabled(false);
    rot->value = 50;
    rot->StartMoving();
    EXPECT_TRUE(rot->enabled());
    step(5);
    EXPECT_NEAR(Angle(), 5, 0.1f);
}

struct ScaledTest : DragTest {
    GameObject* t = point("balloon", {0, 0});
    ScaleByValue* scaler = nullptr;
    ScaledTest() {
        scaler = GameObject::Create("pump")->AddComponent<ScaleByValue>();
        scaler->scaledObject = t;
        // The zero on z takes that axis out of the work: it is neither scaled nor held to the
        // limits, so the zeros in min and max do no harm to a z scale of 1.
        scaler->value = {0.1f, 0.1f, 0};
        scaler->min = {1, 1, 0};
        scaler->max = {2, 2, 0};
        scaler->useLimits = true;
        hook(scaler->onMax, "max");
        hook(scaler->onMin, "min");
    }
    void Scale(Vec3 s) { t->transform()->setLocalScale(s); }
    void ExpectScale(Vec3 s) {
        const Vec3 got = t->transform()->localScale();
        EXPECT_NEAR(got.x, s.x, 1e-5f);
        EXPECT_NEAR(got.y, s.y, 1e-5f);
        EXPECT_NEAR(got.z, s.z, 1e-5f);
    }
};

// 1.95 + 0.1 would be 2.05, so the scale is set to the limit itself. Unlike the rotator, which
// refuses such a turn, the scaler goes to the end, and it reports onMax again for a call made when
// already there.
TEST_F(ScaledTest, GrowingPastMaxStopsAtMaxOnTheWorkingAxesAndRaisesOnMaxEachTime) {
    Scale({1.95f, 1.95f, 1});
    scaler->SetValue(1);
    ExpectScale({2, 2, 1});  // z does not take part: it keeps its scale, above its max of 0
    EXPECT_THAT(journal, ElementsAre("max"));
    scaler->SetValue(1);
    ExpectScale({2, 2, 1});
    EXPECT_THAT(journal, ElementsAre("max", "max"));
}

// x would fall to 0.95, below its minimum, while y would still be fine at 1.4; both are set to 1
// all the same. An uneven scale is therefore lost once a limit is hit.
TEST_F(ScaledTest, ShrinkingPastMinStopsAtMin) {
    Scale({1.05f, 1.5f, 1});
    scaler->SetValue(-1);
    ExpectScale({1, 1, 1});  // one axis below: every working axis goes to min
    EXPECT_THAT(journal, ElementsAre("min"));
    scaler->SetValue(3);
    ExpectScale({1.3f, 1.3f, 1});
    EXPECT_THAT(journal, ElementsAre("min"));
}

// Ten times 0.1 adds 1 to both working axes, past the maximum, without an event. The call made
// while off is dropped, not saved up: after TurnOn a single -10 brings the scale back to 1.95.
TEST_F(ScaledTest, WithoutLimitsItGrowsFreelyAndTurnedOffItIgnoresInput) {
    scaler->useLimits = false;
    Scale({1.95f, 1.95f, 1});
    scaler->SetValue(10);
    ExpectScale({2.95f, 2.95f, 1});
    scaler->TurnOff();
    scaler->SetValue(-10);
    ExpectScale({2.95f, 2.95f, 1});
    scaler->TurnOn();
    scaler->SetValue(-10);
    ExpectScale({1.95f, 1.95f, 1});
    EXPECT_THAT(journal, IsEmpty());
}

}  // namespace
