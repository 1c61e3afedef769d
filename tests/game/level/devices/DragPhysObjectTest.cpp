// The finger-dragged body: the hold and its offset, the step limit, the band, and a finger that
// goes away.
#include <gmock/gmock.h>

#include "DragFixture.h"
#include "game/level/devices/DraggedPhysObject.h"

using namespace engine;
using namespace devicestest;
using namespace PellixScripts;
using ::testing::ElementsAre;

namespace {

struct DraggedTest : DragTest {
    GameObject* g = body("box", {0, 0}, false);
    DraggedPhysObject* dragged = nullptr;

    DraggedTest() {
        dragged = g->AddComponent<DraggedPhysObject>();
        dragged->rb = g->GetComponent<Rigidbody2D>();
        hook(dragged->onClick, "click");
        hook(dragged->onRelease, "release");
    }
    /// Finger 2 comes down at `w` and takes hold of the body.
    void Grab(Vec2 w) {
        Down(2, w);
        step(1);
        dragged->OnClick(2);
    }
    void Limit(Vec2 p1, Vec2 p2) {
        dragged->limited = true;
        dragged->point1 = point("p1", p1);
        dragged->point2 = point("p2", p2);
    }
};

TEST_F(DraggedTest, AFingerThatJumpsIsFollowedAtMostMaxDistancePerStepKeepingTheGrabOffset) {
    Grab({0.3f, 0.1f});
    EXPECT_TRUE(dragged->drag);
    EXPECT_EQ(dragged->mainFingerID, 2);
    EXPECT_NEAR(dragged->dragOffset.x, 0.3f, 1e-5f);
    EXPECT_NEAR(dragged->dragOffset.y, 0.1f, 1e-5f);
    step(3);
    EXPECT_NEAR(pos(g).x, 0, 1e-4f);  // held still: the body does not jump under the finger

    Move(2, {2.3f, 0.1f});
    for (int n = 1; n <= 20; ++n) {
        step(1);
        EXPECT_NEAR(pos(g).x, std::min(0.1f * n, 2.0f), 1e-3f) << "step " << n;
        EXPECT_NEAR(pos(g).y, 0, 1e-3f);
    }
    step(5);
    EXPECT_NEAR(pos(g).x, 2, 1e-3f);
    EXPECT_THAT(journal, ElementsAre("click"));
}

TEST_F(DraggedTest, AnyLiftingFingerLetsGoAndTheBodyStops) {
    Grab({0, 0});
    dragged->OnRelease(7);  // not the holding finger: it still lets go
    EXPECT_FALSE(dragged->drag);
    EXPECT_EQ(dragged->mainFingerID, -1);
    Move(2, {2, 0});
    step(5);
    EXPECT_NEAR(pos(g).x, 0, 1e-4f);
    EXPECT_THAT(journal, ElementsAre("click", "release"));
}

TEST_F(DraggedTest, TheBandRefusesPlacesBeforeTheFirstLineAndPastTheSecondButNotSideways) {
    Limit({0, 0}, {4, 0});
    struct Case {
        Vec2 p;
        bool inside;
    } cases[] = {
        {{2, 0}, true},    {{2, 30}, true},   {{2, -30}, true},  // the band is open sideways
        {{0, 0}, true},    {{4, 0}, true},    {{0, 5}, true},    // on the lines
        {{-0.01f, 3}, false}, {{4.01f, -3}, false}, {{-1, 0}, false}, {{5, 0}, false},
    };
    for (const Case& c : cases) EXPECT_EQ(dragged->CheckLimits(c.p), c.inside) << c.p.x << "," << c.p.y;
    dragged->limited = false;
    EXPECT_TRUE(dragged->CheckLimits({-100, 0}));
}

TEST_F(DraggedTest, ALimitedBodySlidesSidewaysButStopsAtTheLines) {
    Limit({-1, 0}, {1, 0});
    dragged->maxDistancePerFrame = 0.3f;
    Grab({0, 0});
    Move(2, {0, 2});
    step(20);
    EXPECT_NEAR(pos(g).y, 2, 1e-3f);
    Move(2, {3, 2});
    step(20);
    // The last step that would cross the line is refused: it stops short, within one step.
    EXPECT_LE(pos(g).x, 1.0f + 1e-4f);
    EXPECT_GT(pos(g).x, 0.7f - 1e-4f);
    EXPECT_NEAR(pos(g).y, 2, 1e-3f);
    Move(2, {-3, 2});
    step(20);
    EXPECT_GE(pos(g).x, -1.0f - 1e-4f);
    EXPECT_LT(pos(g).x, -0.7f + 1e-4f);
}

TEST_F(DraggedTest, ABodyWhoseFingerHasNoTouchWaitsWhereItIs) {
    place(g, {1, 1});
    Grab({1, 1});
    engine::Input::InjectTouchCancel(2);  // a cancelled touch is never released
    step(5);
    EXPECT_TRUE(dragged->drag);
    EXPECT_NEAR(pos(g).x, 1, 1e-4f);
    EXPECT_NEAR(pos(g).y, 1, 1e-4f);
}

TEST_F(DraggedTest, TheDragVectorPointsFromTheBodyToTheFinger) {
    Grab({0, 0});
    Move(2, {0, -3});
    step(1);
    const Vec2 d = dragged->GetDragVector();
    EXPECT_NEAR(d.x, 0, 1e-5f);
    EXPECT_NEAR(d.y, -1, 1e-5f);
}

}  // namespace
