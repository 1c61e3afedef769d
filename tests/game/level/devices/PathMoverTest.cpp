/*
 * Drives path movers in frames of 0.02 s and checks where the carried item goes, which points are
 * reported and when completion callbacks run. A path has to be built before makeMover, which takes
 * the current one and creates the item. The listener added there fills the arrivals list, while
 * counter() raises a separate count, so a test can tell reaching a point from finishing a move.
 * The later tests add a physics body, a container or a settings component around the same mover,
 * or edit the path itself.
 */
#include <memory>

#include "PathFixture.h"
#include "engine/core/Log.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/level/devices/ItemMovedByPathContainer.h"
#include "game/level/devices/SettingsForItemMovedByPath.h"

namespace pathtest {
namespace {

using Strings = std::vector<std::string>;

// One mode with the arrivals it should give from P0, and the direction messages that its turns
// should log.
struct ModeCase {
    MovingType type;
    Strings expected;
    Strings turnLogs;
};

TEST_F(PathTest, LoopAndPingPongVisitTheirPointsInOrder) {
    // The five pingPong arrivals include two turns, at P2 and at P0, which log 1 and then -1. The
    // loop goes from P2 straight to P0 without a turn.
    const ModeCase cases[] = {
        {MovingType::loop, {"P1", "P2", "P0", "P1", "P2"}, {}},
        {MovingType::pingPong, {"P1", "P2", "P1", "P0", "P1"}, {"1", "-1"}},
    };
    for (const ModeCase& c : cases) {
        SCOPED_TRACE(std::string(enumName(c.type)));
        arrivals.clear();
        makeLine(3);
        auto* m = makeMover({0, 0, 0});
        m->movingType = c.type;
        engine::LogCapture log;
        m->Move(nullptr);
        while (arrivals.size() < c.expected.size() && engine.frameCount() < 100000) frames(1);
        EXPECT_EQ(arrivals, c.expected);
        // Keeps just the two direction messages, so other info lines in the log do not matter.
        Strings turns;
        for (const auto& t : log.texts(engine::LogLevel::Info))
            if (t == "1" || t == "-1") turns.push_back(t);
        EXPECT_EQ(turns, c.turnLogs);
        // These modes do not end by themselves. Without the stop, this mover would go on adding to
        // the shared arrivals during the next case.
        m->Stop();
        EXPECT_FALSE(m->locked);
    }
}

// The item starts on P1, so the first arrival is P2. The callback belongs to the whole run: it
// comes once, at P3, and not for each point.
TEST_F(PathTest, OnceRunsToTheEndAndCompletesThere) {
    makeLine(4);
    auto* m = makeMover({1, 0, 0});
    m->movingType = MovingType::once;
    m->Move(counter());
    frames(200);
    EXPECT_EQ(arrivals, (Strings{"P2", "P3"}));
    EXPECT_EQ(completions, 1);

    // At the last point, going forward, there is nowhere left: it completes at once.
    m->Move(counter());
    EXPECT_EQ(completions, 2);
    EXPECT_EQ(arrivals.size(), 2u);
}

TEST_F(PathTest, StepAtTheLastPointCompletesAtOnceUnlessMovedAway) {
    makeLine(4);
    auto* m = makeMover({3, 0, 0});
    m->movingType = MovingType::step;
    // The item already stands on the last point, so the move completes inside the call, with no
    // frame run and no arrival reported.
    m->Move(counter());
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(arrivals.empty());

    // Half a unit off P3 the same call has a real way to go, so the callback waits for the arrival
    // instead of running at once.
    item->transform()->setPosition({2.5f, 0, 0});
    m->Move(counter());
    EXPECT_EQ(completions, 1);
    frames(100);
    EXPECT_EQ(arrivals, (Strings{"P3"}));
    EXPECT_EQ(completions, 2);
    EXPECT_NEAR(itemAt().x, 3, 1e-5);
}

TEST_F(PathTest, StepMeasuresTheMovedObjectNotTheMoversOwn) {
    makeLine(2);
    // The mover sits far from the points; only the carried item's place counts.
    auto* m = makeMover({1, 0, 0});
    // Measured from here, the distance to P1 would be large and the move would not complete inside
    // the call.
    m->gameObject()->transform()->setPosition({50, 50, 0});
    m->movingType = MovingType::step;
    m->Move(counter());
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(arrivals.empty());
}

// A pause runs after the arrival event and before completion, and the mover stays locked during
// it. At speed 10 the item covers 1 unit in 0.1 s, so about 0.1 s of the 1.5 s pause is over after
// the first 0.2 s.
TEST_F(PathTest, PauseFollowsArrivalOnGameTime) {
    makeLine(2);
    auto* m = makeMover({0, 0, 0});
    m->pointList = {{points[0], 0}, {points[1], 1.5f}};
    m->MoveNext(counter());
    seconds(0.2f);
    ASSERT_EQ(arrivals, (Strings{"P1"}));
    EXPECT_TRUE(m->locked);

    engine::Time::setTimeScale(0);
    // Five seconds would outlast the pause if it ran on real time.
    seconds(5);
    EXPECT_EQ(completions, 0);
    engine::Time::setTimeScale(1);

    // Brings the pause to about 1.3 s, still short of 1.5; the 0.4 s after it takes it to about
    // 1.7 s, past the end.
    seconds(1.2f);
    EXPECT_EQ(completions, 0);
    seconds(0.4f);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(m->locked);
}

// At speed 1 the item is about halfway after 0.5 s. Stopping game time has to freeze it there,
// with no jump to the end and no arrival.
TEST_F(PathTest, StoppedGameTimeHoldsTheItemMidMove) {
    makeLine(2);
    auto* m = makeMover({0, 0, 0}, 1);
    m->MoveNext(counter());
    seconds(0.5f);
    const float x = itemAt().x;
    engine::Time::setTimeScale(0);
    seconds(3);
    EXPECT_FLOAT_EQ(itemAt().x, x);
    EXPECT_TRUE(arrivals.empty());
}

// Three units at speed 2 take 1.5 s. The checks bracket that moment: no arrival after 1.45 s, an
// arrival by 1.55 s. The tolerance at the midpoint is a little over one frame of travel, 0.04.
TEST_F(PathTest, AMoveTakesDistanceOverSpeed) {
    makePath({{0, 0, 0}, {3, 0, 0}});
    auto* m = makeMover({0, 0, 0}, 2);
    EXPECT_FLOAT_EQ(m->GetTimeBySpeed({0, 0, 0}, {3, 0, 0}), 1.5f);
    m->MoveNext(counter());
    seconds(0.75f);
    EXPECT_NEAR(itemAt().x, 1.5f, 0.05f);
    seconds(0.7f);
    EXPECT_TRUE(arrivals.empty());
    seconds(0.1f);
    EXPECT_EQ(arrivals, (Strings{"P1"}));
    EXPECT_FLOAT_EQ(itemAt().x, 3);
}

TEST_F(PathTest, EasingShapesTheMove) {
    makePath({{0, 0, 0}, {1, 0, 0}});
    auto* m = makeMover({0, 0, 0}, 1);
    m->ease = engine::Ease::InCubic;
    m->MoveNext(nullptr);
    seconds(0.5f);
    // Halfway through the time, a cubic ease-in has covered 0.5 cubed, or 0.125 of the way. The
    // item moves about 0.015 per frame there, so the tolerance allows two frames.
    EXPECT_NEAR(itemAt().x, 0.125f, 0.03f);
}

// In these paths no next point lies at a distance, so a repeating mode could start zero-length
// moves without end. Each case must instead come to rest unlocked, with no arrival.
TEST_F(PathTest, PathsWithoutAWayOnEndTheLoopAtOnce) {
    struct Case {
        const char* name;
        std::vector<engine::Vec3> at;
        MovingType type;
    };
    const Case cases[] = {
        {"empty loop", {}, MovingType::loop},
        {"empty pingPong", {}, MovingType::pingPong},
        {"one point pingPong", {{0, 0, 0}}, MovingType::pingPong},
        {"one point loop", {{0, 0, 0}}, MovingType::loop},
        {"coincident loop", {{0, 0, 0}, {0, 0, 0}, {0, 0, 0}}, MovingType::loop},
        {"empty step", {}, MovingType::step},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        makePath(c.at);
        auto* m = makeMover({0, 0, 0});
        m->movingType = c.type;
        m->Move(nullptr);
        frames(5);
        EXPECT_FALSE(m->locked);
        EXPECT_TRUE(arrivals.empty());
    }
}

TEST_F(PathTest, AMoveToThePointItStandsOnCompletesAtOnce) {
    makeLine(2);
    auto* m = makeMover({0, 0, 0});
    m->MoveTo(points[0], engine::Ease::Linear, 1, counter());
    EXPECT_EQ(completions, 1);
    // The point is recorded as the last one even though nothing moved, so a following move starts
    // from it.
    EXPECT_EQ(m->lastPoint.get(), points[0]);
    EXPECT_FALSE(m->locked);
}

TEST_F(PathTest, SetToPointIndexGoesToThatPoint) {
    makeLine(4);
    auto* m = makeMover({0, 0, 0});
    m->SetToPointIndex(3);
    // At speed 10 a normal move over 3 units would need 0.3 s. Arriving within two frames, 0.04 s,
    // shows that the item is placed there directly.
    frames(2);
    EXPECT_FLOAT_EQ(itemAt().x, 3);
    EXPECT_EQ(m->lastPoint.get(), points[3]);

    engine::LogCapture log;
    // Valid indexes are 0 to 3. A bad one logs a single error and leaves the item where it was.
    m->SetToPointIndex(7);
    frames(2);
    EXPECT_EQ(log.errorCount(), 1);
    EXPECT_FLOAT_EQ(itemAt().x, 3);
}

// Stopping releases the lock but drops the callback: the item stays about 0.4 along the way, and
// the extra two seconds would reveal a move still running.
TEST_F(PathTest, StopLeavesTheItemWhereItIsAndCallsNothing) {
    makeLine(2);
    auto* m = makeMover({0, 0, 0}, 1);
    m->MoveNext(counter());
    seconds(0.4f);
    m->Stop();
    const float x = itemAt().x;
    seconds(2);
    EXPECT_FLOAT_EQ(itemAt().x, x);
    EXPECT_GT(x, 0);
    EXPECT_LT(x, 1);
    EXPECT_EQ(completions, 0);
    EXPECT_FALSE(m->locked);
}

TEST_F(PathTest, ANextMoveWhileLockedIsIgnored) {
    makeLine(3);
    auto* m = makeMover({0, 0, 0}, 1);
    m->MoveNext(counter());
    seconds(0.3f);
    // Comes at 0.3 s into a one-second move. Both calls pass the same counter, so a single
    // completion shows that the second callback was dropped and not kept for later.
    m->MoveNext(counter());
    seconds(1);
    EXPECT_EQ(arrivals, (Strings{"P1"}));
    EXPECT_EQ(completions, 1);
}

TEST_F(PathTest, NearestPointAndAForeignLastPoint) {
    makeLine(3);
    auto* m = makeMover({1.4f, 0, 0});
    // From 1.4 the distances are 0.4 to P1 and 0.6 to P2, so P1 is nearest. With no last point
    // set, the next point is counted from the nearest one.
    EXPECT_EQ(m->GetNearestPoint(), points[1]);
    EXPECT_EQ(m->GetNextPoint(), points[2]);

    // A last point that is not on the list counts as index -1: forward leads to the first point.
    auto* stray = engine::GameObject::Create("stray");
    m->SetLastPoint(stray);
    EXPECT_EQ(m->GetPointIndex(stray), -1);
    EXPECT_EQ(m->GetNextPoint(), points[0]);
}

TEST_F(PathTest, ThePointListComesFromTheDataOrThePath) {
    makeLine(3);
    auto* m = makeMover({0, 0, 0});
    m->pointList = {{points[2], 0.5f}, {points[0], 0}};
    EXPECT_EQ(m->GetPointsList().size(), 2u);
    EXPECT_FLOAT_EQ(m->GetPauseValueByPoint(points[2]), 0.5f);

    m->UpdatePath(path);  // the same path keeps the list
    EXPECT_EQ(m->GetPointsList().size(), 2u);

    auto* other = engine::GameObject::Create("other")->AddComponent<PellixScripts::Path>();
    // The new path uses the same container and so the same three points. The list is rebuilt
    // because the path object differs, and the 0.5 pause of the old list goes with it.
    other->pathContainer.reset(container);
    m->UpdatePath(other);
    ASSERT_EQ(m->GetPointsList().size(), 3u);
    EXPECT_EQ(m->GetPointsList()[0].point.get(), points[0]);
    EXPECT_FLOAT_EQ(m->GetPauseValueByPoint(points[2]), 0);
}

// The path has three points, yet the second switch returns to P0 instead of going on to P2. Thirty
// frames, 0.6 s, leave ample time for a move of 0.1 s.
TEST_F(PathTest, SwitchTwoPointsTogglesBetweenTheFirstTwo) {
    makeLine(3);
    auto* m = makeMover({0, 0, 0});
    m->SwitchTwoPoints();
    frames(30);
    EXPECT_FLOAT_EQ(itemAt().x, 1);
    m->SwitchTwoPoints();
    frames(30);
    EXPECT_FLOAT_EQ(itemAt().x, 0);
    EXPECT_EQ(arrivals, (Strings{"P1", "P0"}));
}

TEST_F(PathTest, BodyModeMovesTheBodyThroughThePhysicsSteps) {
    makeLine(2);
    auto* m = makeMover({0, 0, 0}, 5);
    auto* rb = item->AddComponent<engine::Rigidbody2D>();
    // A kinematic body is not moved by gravity or contacts, so its position comes from the mover
    // alone.
    rb->setBodyType(engine::RigidbodyType2D::Kinematic);
    m->moveWithTransform = false;
    m->movedRb.reset(rb);
    m->MoveNext(counter());
    // The whole move takes 1 / 5 = 0.2 s, or 10 frames. After five the body must be under way but
    // not there, which rules out a jump to the target.
    frames(5);
    EXPECT_GT(rb->position().x, 0.2f);
    EXPECT_LT(rb->position().x, 1);
    frames(20);
    EXPECT_NEAR(rb->position().x, 1, 1e-4);
    EXPECT_EQ(completions, 1);
}

TEST_F(PathTest, LocalPositionsInBodyModeAreTakenThroughTheParent) {
    // Points and body share a parent moved away from the origin; local targets must land there.
    auto* parent = engine::GameObject::Create("parent");
    // With this offset, P1 at local (1, 0) stands at world (11, 5). Taking the local value as a
    // world position would send the body to (1, 0) instead.
    parent->transform()->setPosition({10, 5, 0});
    makeLine(2);
    container->transform()->SetParent(parent->transform(), false);
    auto* m = makeMover({0, 0, 0}, 5);
    item->transform()->SetParent(parent->transform(), false);
    item->transform()->setLocalPosition({0, 0, 0});
    auto* rb = item->AddComponent<engine::Rigidbody2D>();
    rb->setBodyType(engine::RigidbodyType2D::Kinematic);
    m->moveWithTransform = false;
    m->uselocalPosition = true;
    m->movedRb.reset(rb);
    m->MoveNext(counter());
    frames(30);
    EXPECT_EQ(completions, 1);
    EXPECT_NEAR(rb->position().x, 11, 1e-4);
    EXPECT_NEAR(rb->position().y, 5, 1e-4);
}

TEST_F(PathTest, ContainerStepMovesRaiseTheirEventAfterThePause) {
    makeLine(3);
    auto* m = makeMover({0, 0, 0});
    // Empties the mover's own path and points, so the path it follows below can come just from the
    // container.
    m->path.reset();
    m->pointList.clear();
    auto* c = engine::GameObject::Create("crane")->AddComponent<PellixScripts::ItemMovedByPathContainer>();
    c->path.reset(path);
    c->movedByPath.reset(m);
    int steps = 0;
    c->onCompleteStepMove.AddListener([&] { ++steps; });
    m->ClearPointsList();

    c->MoveForward();
    ASSERT_EQ(m->path.get(), path);
    ASSERT_TRUE(engine.runUntil([&] { return !arrivals.empty(); }, 100, kDt));
    EXPECT_EQ(arrivals, (Strings{"P1"}));
    EXPECT_EQ(steps, 0);
    // The pauses of the path's own points are 0, which still waits a frame after the arrival.
    frames(1);
    EXPECT_EQ(steps, 1);
    EXPECT_EQ(c->GetIMovedItemByPath(), m);

    // The caller's callback still sees one step, so it runs before the container raises its event;
    // the count becomes 2 after that.
    c->MoveBackward([&] { EXPECT_EQ(steps, 1); });
    frames(20);
    EXPECT_EQ(steps, 2);
    EXPECT_FLOAT_EQ(itemAt().x, 0);
}

TEST_F(PathTest, ContainerWithoutAMoverOnlyLogs) {
    auto* c = engine::GameObject::Create("crane")->AddComponent<PellixScripts::ItemMovedByPathContainer>();
    engine::LogCapture log;
    c->MoveNext();
    c->Stop();
    // The two calls together log one error, and neither needs a mover to return normally.
    EXPECT_EQ(log.errorCount(), 1);
}

TEST_F(PathTest, SettingsApplyOnlyWhatTheirFlagsAllow) {
    makeLine(2);
    auto* m = makeMover({0, 0, 0}, 1);
    m->movingType = MovingType::step;
    auto* s = engine::GameObject::Create("settings")->AddComponent<PellixScripts::SettingsForItemMovedByPath>();
    s->itemMovedByPath.reset(m);
    s->movingType = MovingType::once;
    s->ease = engine::Ease::OutBack;
    s->speed = 4;
    // With the flags at their defaults, ease and speed are copied but the moving type is not. The
    // second call below reverses two flags: the type now goes through, and the speed stays 4
    // although the settings say 9.
    s->ApplySettings();
    EXPECT_EQ(m->movingType, MovingType::step);
    EXPECT_EQ(m->ease, engine::Ease::OutBack);
    EXPECT_FLOAT_EQ(m->speed, 4);
    s->applyMovingType = true;
    s->applySpeed = false;
    s->speed = 9;
    s->ApplySettings();
    EXPECT_EQ(m->movingType, MovingType::once);
    EXPECT_FLOAT_EQ(m->speed, 4);
}

TEST_F(PathTest, SettersRefuseValuesOutOfRange) {
    makeLine(2);
    auto* m = makeMover({0, 0, 0});
    engine::LogCapture log;
    // Direction -1 is valid and is kept when the next call passes 3. The three refused values, 3,
    // 9 and 40, log one error each and leave the previous setting in place.
    m->SetMoveDirection(-1);
    m->SetMoveDirection(3);
    m->SetMovingType(MovingType(9));
    m->SetEaseFunction(engine::Ease(40));
    EXPECT_EQ(m->moveDirection, ItemMovedByPath::MoveDirection::backward);
    EXPECT_EQ(m->movingType, MovingType::loop);
    EXPECT_EQ(m->ease, engine::Ease::Linear);
    EXPECT_EQ(log.errorCount(), 3);
}

// Distance over speed has no finite result at 0, so the move has to finish promptly and not wait
// for ever. The error count is a lower bound, as more than one message is acceptable.
TEST_F(PathTest, ZeroSpeedIsLoggedAndMovesAtOnce) {
    makeLine(2);
    auto* m = makeMover({0, 0, 0}, 0);
    engine::LogCapture log;
    m->MoveNext(counter());
    frames(3);
    EXPECT_EQ(completions, 1);
    EXPECT_FLOAT_EQ(itemAt().x, 1);
    EXPECT_GE(log.errorCount(), 1);
}

TEST_F(PathTest, AMoverDestroyedMidMoveCompletesNothing) {
    makeLine(2);
    auto* m = makeMover({0, 0, 0}, 1);
    m->MoveNext(counter());
    frames(5);
    // Only 0.1 s of a one-second move has passed. The next two seconds would show a callback that
    // outlived its mover.
    engine::Destroy(m->gameObject());
    frames(100);
    EXPECT_EQ(completions, 0);
}

TEST_F(PathTest, ADeactivatedMoverIsNotLeftLocked) {
    makeLine(2);
    auto* m = makeMover({0, 0, 0}, 1);
    m->MoveNext(counter());
    seconds(0.3f);
    // Deactivation must clear the lock itself, because a lock left on would make the later
    // MoveNext be ignored. The interrupted move's callback is dropped, so just the second move
    // counts, covering the remaining 0.7 units well within 1.5 s.
    m->gameObject()->SetActive(false);
    EXPECT_FALSE(m->locked);
    m->gameObject()->SetActive(true);
    m->MoveNext(counter());
    seconds(1.5f);
    EXPECT_EQ(arrivals, (Strings{"P1"}));
    EXPECT_EQ(completions, 1);
}

TEST_F(PathTest, PathEditingNamesAndRemovesPoints) {
    makeLine(2);
    engine::GameObject* added = nullptr;
    path->onPointAdd.add([&](engine::GameObject* g) { added = g; });
    int removed = -1;
    path->onPointDelete.add([&](int i) { removed = i; });

    engine::GameObject* p = path->AddPoint();
    ASSERT_NE(p, nullptr);
    // A new point is named by the count including itself, so the third is point3, while
    // RenamePoints numbers from 0.
    EXPECT_EQ(p->name(), "point3");
    EXPECT_EQ(added, p);
    EXPECT_EQ(path->GetPathPoints().size(), 3u);

    path->RemovePoint(0);
    EXPECT_EQ(removed, 0);
    auto left = path->GetPathPoints();
    ASSERT_EQ(left.size(), 2u);
    EXPECT_EQ(left[0]->name(), "P1");

    // Names follow the current order after the removal: P1 becomes point0 and the added point3
    // becomes point1.
    path->RenamePoints();
    EXPECT_EQ(path->GetPathPoints()[0]->name(), "point0");
    EXPECT_EQ(path->GetPathPoints()[1]->name(), "point1");

    engine::LogCapture log;
    // Two points are left, so index 5 is out of range: it logs one error and removes nothing.
    path->RemovePoint(5);
    EXPECT_EQ(log.errorCount(), 1);
    EXPECT_EQ(path->GetPathPoints().size(), 2u);
}

}  // namespace
}  // namespace pathtest
