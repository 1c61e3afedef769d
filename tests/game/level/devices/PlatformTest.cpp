/*
 * Sends platforms between the points of a path and checks where they stop, how fast they go and
 * how often they report completion. A test lays the path first, then makes a mover on it and
 * passes counter() to each move; the shared completions and arrivals record what happened while
 * frames run. The physics tests add a kinematic body, whose velocity and position they read
 * instead of the item's.
 */
#include <cmath>

#include "PathFixture.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/level/devices/SimplePlatform.h"
#include "game/level/devices/SimplePlatformPhys.h"

namespace pathtest {
namespace {

using Strings = std::vector<std::string>;

TEST_F(PathTest, SimplePlatformTogglesBetweenItsTwoPoints) {
    makeLine(3);
    auto* p = makeMover<PellixScripts::SimplePlatform>({0, 0, 0});
    p->Move(counter());
    frames(20);
    EXPECT_FLOAT_EQ(itemAt().x, 1);
    p->Move(counter());
    frames(20);
    EXPECT_FLOAT_EQ(itemAt().x, 0);
    EXPECT_EQ(completions, 2);

    // Forward always heads for the second point, backward for the first, stopping any move.
    p->MoveForward(counter());
    // Three frames are too few to reach P1, so the interrupted forward move leaves no arrival in
    // the list below.
    frames(3);
    p->MoveBackward(counter());
    frames(20);
    EXPECT_FLOAT_EQ(itemAt().x, 0);
    EXPECT_EQ(arrivals, (Strings{"P1", "P0", "P0"}));
}

// With one point there is no second to head for, so Move and MoveForward leave the item at 0.5,
// while MoveBackward still finds the first point.
TEST_F(PathTest, SimplePlatformNeedsTwoPoints) {
    makeLine(1);
    auto* p = makeMover<PellixScripts::SimplePlatform>({0.5f, 0, 0});
    p->Move(counter());
    p->MoveForward(counter());
    frames(20);
    EXPECT_FLOAT_EQ(itemAt().x, 0.5f);
    p->MoveBackward(counter());
    frames(20);
    EXPECT_FLOAT_EQ(itemAt().x, 0);
}

struct PhysPlatformTest : PathTest {
    PellixScripts::SimplePlatformPhys* platform = nullptr;
    engine::Rigidbody2D* rb = nullptr;

    void SetUp() override {
        makePath({{0, 0, 0}, {2, 0, 0}});
        platform = makeMover<PellixScripts::SimplePlatformPhys>({0, 0, 0}, 0.5f);
        platform->moveWithTransform = false;
        rb = item->AddComponent<engine::Rigidbody2D>();
        rb->setBodyType(engine::RigidbodyType2D::Kinematic);
        platform->movedRb.reset(rb);
    }
};

TEST_F(PhysPlatformTest, EaseInAcceleratesTowardsTheForceScale) {
    platform->ease = engine::Ease::InQuad;
    platform->forceScale = 1;
    platform->Move(counter());
    // Starting below zero lets a first sample of 0 pass. Forty steps of 0.02 s at a speed of at
    // most 1 cover at most 0.8 of the 2 units, so no braking at the point disturbs the rising
    // speed.
    float last = -1;
    for (int i = 0; i < 40; ++i) {
        frames(1);
        const float v = rb->velocity().x;
        EXPECT_GE(v, last);
        EXPECT_LE(v, 1.0f);
        last = v;
    }
    EXPECT_GT(last, 0);
}

TEST_F(PhysPlatformTest, StopsExactlyOnThePointAndShuttlesBackAfterItsPause) {
    platform->forceScale = 7;  // 0.14 a step: the body passes the point within a step
    platform->pointList = {{points[0], 0}, {points[1], 0.5f}};
    platform->Move(counter());
    ASSERT_TRUE(engine.runUntil([&] { return completions == 1; }, 400, kDt));
    // At full speed fourteen steps reach 1.96 and the fifteenth would reach 2.10, so an exact 2
    // means the body was put on the point.
    EXPECT_FLOAT_EQ(rb->position().x, 2);
    EXPECT_FLOAT_EQ(rb->velocity().x, 0);
    EXPECT_EQ(arrivals.size(), 1u);

    // The body still rests 0.3 s after the completion, so here the pause of 0.5 s follows the
    // report.
    seconds(0.3f);
    EXPECT_FLOAT_EQ(rb->position().x, 2);
    seconds(0.5f);
    EXPECT_LT(rb->velocity().x, 0);
    ASSERT_TRUE(engine.runUntil([&] { return completions == 2; }, 400, kDt));
    EXPECT_FLOAT_EQ(rb->position().x, 0);

    platform->Stop();
    EXPECT_FLOAT_EQ(rb->velocity().x, 0);
    frames(200);
    EXPECT_EQ(completions, 2);
    EXPECT_FLOAT_EQ(rb->position().x, 0);
}

TEST_F(PhysPlatformTest, OnceMakesOneTrip) {
    platform->forceScale = 7;
    platform->movingType = PellixScripts::ItemMovedByPath::MovingType::once;
    platform->Move(counter());
    frames(300);
    EXPECT_EQ(completions, 1);
    EXPECT_FLOAT_EQ(rb->position().x, 2);
}

TEST_F(PhysPlatformTest, StopMidWayLeavesThePlatformStanding) {
    platform->forceScale = 1;
    platform->Move(counter());
    seconds(0.5f);
    platform->Stop();
    // One frame passes before x is read, so the reference position is taken after the stop has
    // reached the body.
    frames(1);
    const float x = rb->position().x;
    EXPECT_GT(x, 0);
    seconds(1);
    EXPECT_FLOAT_EQ(rb->position().x, x);
    EXPECT_EQ(completions, 0);
}

TEST_F(PhysPlatformTest, WithoutABodyItOnlyLogs) {
    platform->movedRb.reset();
    engine::LogCapture log;
    platform->Move(counter());
    frames(10);
    EXPECT_EQ(log.errorCount(), 1);
    EXPECT_EQ(completions, 0);
}

}  // namespace
}  // namespace pathtest
