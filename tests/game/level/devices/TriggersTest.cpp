// The trigger zones: which bodies count, when their events come, and the stay watchdog.
#include <gmock/gmock.h>

#include "DevicesFixture.h"
#include "game/level/devices/AllObjectsTrigger.h"
#include "game/level/devices/TriggerByFirstLast.h"
#include "game/level/devices/TriggerByLayer.h"
#include "game/level/devices/TriggerByObjects.h"

using namespace engine;
using namespace devicestest;
using PellixScripts::AllObjectsTrigger;
using PellixScripts::TriggerByFirstLast;
using PellixScripts::TriggerByLayer;
using PellixScripts::TriggerByObjects;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

// Each hook writes its label to the journal when the event fires, so comparing the journal checks
// the order and the number of events at once. The hooks are set before a body exists, so the first
// arrival cannot slip past them.
struct FirstLast : DevicesTest {
    TriggerByFirstLast* zone = nullptr;
    void SetUp() override {
        zone = zoneObject()->AddComponent<TriggerByFirstLast>();
        hook(zone->onFirstEnter, "first");
        hook(zone->onLastExit, "last");
    }
};

// Two bodies arrive in the same step, and that still makes one "first". When a leaves, b holds the
// zone, so "last" has to wait until b has gone too.
TEST_F(FirstLast, FirstArrivalAndLastDepartureOnly) {
    GameObject* a = body("a", kOutside);
    GameObject* b = body("b", {5, 3});
    step();
    place(a, {-0.5f, 0});
    place(b, {0.5f, 0});
    step(2);
    EXPECT_THAT(journal, ElementsAre("first"));
    EXPECT_EQ(zone->mainObjects.size(), 2u);

    place(a, kOutside);
    // Five steps are longer than the four the watchdog needs to let a silent body go. The
    // unchanged journal therefore also shows that b's stay reports keep it on the list.
    step(5);
    EXPECT_THAT(journal, ElementsAre("first"));

    place(b, {5, 3});
    step(5);
    EXPECT_THAT(journal, ElementsAre("first", "last"));
    EXPECT_THAT(zone->mainObjects, IsEmpty());
}

// The list holds bodies, not colliders: two colliders of one body make one entry, and the first
// collider to leave removes that entry. Code that listens to onLastExit must accept that part of
// the body may still be in the zone.
TEST_F(FirstLast, ABodyWithTwoCollidersCountsOnceAndLeavesWithItsFirstCollider) {
    GameObject* a = body("a", kOutside);
    // The child gets no Rigidbody2D of its own, so its circle belongs to the body of a. At local x
    // 1 it sits at 0.5 when a is at -0.5, and at 1.5 when a is at 0.5.
    GameObject* second = GameObject::Create("second", a->transform());
    second->transform()->setLocalPosition({1, 0, 0});
    second->AddComponent<CircleCollider2D>()->setRadius(0.2f);
    step();
    place(a, {-0.5f, 0});  // both colliders inside
    step(2);
    EXPECT_THAT(journal, ElementsAre("first"));
    EXPECT_EQ(zone->mainObjects.size(), 1u);

    place(a, {0.5f, 0});  // the child collider (at 1.5) is out, the body's own still in
    step();
    EXPECT_THAT(journal, ElementsAre("first", "last"));
    // The collider still inside keeps reporting stays; the watchdog has nothing to let go.
    step(10);
    EXPECT_THAT(journal, ElementsAre("first", "last"));
}

// A destroyed body brings no exit that the zone could act on, so the watchdog has to notice that
// its stay reports have stopped. If the last stay comes in step n, the body is still listed after
// step n+3, and "last" is raised in step n+4.
TEST_F(FirstLast, AnObjectDestroyedInsideIsLetGoOnTheFourthStepAfterItsLastStay) {
    GameObject* a = body("a", kOutside);
    step();
    place(a, kInside);
    step(3);  // enter, then stays
    ASSERT_THAT(journal, ElementsAre("first"));
    Destroy(a);
    step();  // its last stay report comes in this step; it goes at the end of the frame
    // Three silent steps are still tolerated: the body stays on the list and no event is raised.
    step(3);
    EXPECT_THAT(journal, ElementsAre("first"));
    EXPECT_EQ(zone->mainObjects.size(), 1u);
    step();
    EXPECT_THAT(journal, ElementsAre("first", "last"));
    EXPECT_THAT(zone->mainObjects, IsEmpty());
    // Once the list is empty the watchdog has nothing more to release, so further steps must not
    // raise "last" a second time.
    step(10);
    EXPECT_EQ(count("last"), 1);
}

// Turning the zone off stops the stay reports from refreshing the occupant, but it does not stop
// the watchdog. A listener that got "first" therefore still gets its "last", four steps after the
// last stay that counted.
TEST_F(FirstLast, TurnedOffWhileOccupiedTheWatchdogStillRaisesLastExit) {
    GameObject* a = body("a", kOutside);
    step();
    place(a, kInside);
    step(3);
    zone->TurnOff();  // the stay reports stop counting from the next step
    step(3);
    EXPECT_THAT(journal, ElementsAre("first"));
    step();
    EXPECT_THAT(journal, ElementsAre("first", "last"));
    EXPECT_THAT(zone->mainObjects, IsEmpty());
}

// The list passes from the destroyed body to the new one without becoming empty in between. So b's
// arrival raises no second "first", and letting a go raises no "last" while b is inside.
TEST_F(FirstLast, WhenADestroyedOccupantIsFollowedByAnotherTheEventsStayPaired) {
    GameObject* a = body("a", {-0.5f, 3});
    GameObject* b = body("b", {0.5f, 3});
    step();
    place(a, {-0.5f, 0});
    step(2);
    Destroy(a);
    step();
    place(b, {0.5f, 0});  // arrives before the watchdog lets the destroyed one go
    // Ten steps give the watchdog ample time to drop a. The empty list at the end shows that it
    // did so without an event of its own.
    step(10);
    EXPECT_THAT(journal, ElementsAre("first"));
    place(b, {0.5f, 3});
    step(2);
    EXPECT_THAT(journal, ElementsAre("first", "last"));
    EXPECT_THAT(zone->mainObjects, IsEmpty());
}

// One row of the filter table: the first three flags set up the body and the zone, and counts is
// the expected outcome. The name becomes part of the test's name, so it has to be unique and made
// of letters, digits or underscores.
struct Filter {
    const char* name;
    bool controlled;
    bool colliderIsTrigger;
    bool checkTriggers;
    bool counts;
};

struct FirstLastFilter : FirstLast, ::testing::WithParamInterface<Filter> {};

TEST_P(FirstLastFilter, CountsOnlyControllableBodiesAndTriggersWhenAsked) {
    const Filter& f = GetParam();
    // Set before the body arrives, because the arrival is what gets filtered.
    zone->checkTriggers = f.checkTriggers;
    GameObject* a = body("a", kOutside, f.controlled, f.colliderIsTrigger);
    step();
    place(a, kInside);
    step(2);
    place(a, kOutside);
    step(2);
    // A body that counts must give both events and one that does not must give neither, so a
    // filter applied to entries alone or to exits alone would fail here.
    if (f.counts) { EXPECT_THAT(journal, ElementsAre("first", "last")); }
    else EXPECT_THAT(journal, IsEmpty());
}

// The last two rows differ only in checkTriggers, so that flag alone decides whether a controlled
// body with a trigger collider counts.
INSTANTIATE_TEST_SUITE_P(Bodies, FirstLastFilter,
                         ::testing::Values(Filter{"controlled", true, false, false, true},
                                           Filter{"notControlled", false, false, false, false},
                                           Filter{"triggerIgnored", true, true, false, false},
                                           Filter{"triggerChecked", true, true, true, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// Entries missed while off are not made up for later: after TurnOn the body is still inside and
// reports stays, but a stay does not put it on the list. Its departure then finds nothing to
// remove and raises no "last".
TEST_F(FirstLast, TurnedOffIgnoresArrivals) {
    zone->TurnOff();
    GameObject* a = body("a", kOutside);
    step();
    place(a, kInside);
    step(2);
    zone->TurnOn();
    step(2);
    EXPECT_THAT(journal, IsEmpty());
    place(a, kOutside);
    step(2);
    EXPECT_THAT(journal, IsEmpty());  // it never came in as far as the zone knows
}

// ---- TriggerByLayer and TriggerByObjects ----------------------------------------------------

struct Simple : DevicesTest {
    /// A zone with a dynamic body (so body-less colliders reach it) and a body-less static box.
    GameObject* zoneWithBody() {
        GameObject* z = zoneObject();
        // Without gravity the dynamic zone stays where it was put while the steps run.
        z->AddComponent<Rigidbody2D>()->setGravityScale(0);
        return z;
    }
    GameObject* bodyless(const std::string& name, Vec2 pos) {
        GameObject* g = GameObject::Create(name);
        g->transform()->setPosition({pos.x, pos.y, 0});
        g->AddComponent<BoxCollider2D>()->setSize({0.4f, 0.4f});
        return g;
    }
};

// The two directions are filtered differently: an entry needs a rigid body, an exit does not. The
// wall therefore adds an "exit" that has no "enter" before it, and a listener must not count on
// pairs.
TEST_F(Simple, ByLayerEntersOnlyWithABodyAndExitsForAnyCollider) {
    GameObject* z = zoneWithBody();
    auto* t = z->AddComponent<TriggerByLayer>();
    hook(t->onEnter, "enter");
    hook(t->onExit, "exit");
    // The body is created as not controlled, and it still counts for this trigger.
    GameObject* a = body("a", kOutside, false);
    GameObject* wall = bodyless("wall", {0.5f, 0});
    step();
    EXPECT_THAT(journal, IsEmpty());  // the body-less wall entered without a body
    place(a, kInside);
    step();
    EXPECT_THAT(journal, ElementsAre("enter"));
    place(a, kOutside);
    step();
    wall->SetActive(false);  // the wall leaves: an exit with no body test
    step();
    EXPECT_THAT(journal, ElementsAre("enter", "exit", "exit"));

    t->TurnOff();
    place(a, kInside);
    step();
    place(a, kOutside);
    step();
    EXPECT_THAT(journal, ElementsAre("enter", "exit", "exit"));
}

// Only objects on the list raise events here, and the list is checked on entry and on exit alike.
// The other body passes through in the same steps as the listed one and leaves no trace in the
// journal.
TEST_F(Simple, ByObjectsCountsListedObjectsOnly) {
    GameObject* z = zoneObject();
    auto* t = z->AddComponent<TriggerByObjects>();
    hook(t->onEnter, "enter");
    hook(t->onExit, "exit");
    GameObject* listed = body("listed", kOutside, false);
    GameObject* other = body("other", {5, 3}, false);
    // The empty reference stands in the list on purpose: comparing against it must neither fail
    // nor match a visitor.
    t->objects = {Ref<GameObject>(listed), Ref<GameObject>(nullptr)};
    step();
    place(other, {0.5f, 0});
    place(listed, {-0.5f, 0});
    step();
    place(other, {5, 3});
    place(listed, kOutside);
    step();
    EXPECT_THAT(journal, ElementsAre("enter", "exit"));

    // This trigger keeps no record of who is inside. The entry made while off is lost, yet the
    // exit made while on is raised, unlike in TriggerByFirstLast, where such an exit stays silent.
    t->TurnOff();
    place(listed, kInside);
    step();
    t->TurnOn();
    place(listed, kOutside);
    step();
    EXPECT_THAT(journal, ElementsAre("enter", "exit", "exit"));  // only the exit came while on
}

// ---- AllObjectsTrigger -----------------------------------------------------------------------

struct AllObjects : DevicesTest {
    AllObjectsTrigger* zone = nullptr;
    GameObject* a = nullptr;
    GameObject* b = nullptr;
    void SetUp() override {
        zone = zoneObject()->AddComponent<AllObjectsTrigger>();
        hook(zone->onAllObjectsEnter, "allIn");
        hook(zone->onAllObjectsExit, "allOut");
        a = body("a", {-0.5f, 3}, false);
        b = body("b", {0.5f, 3}, false);
        // Both objects are listed while they stand at y 3, outside the zone, so each test begins
        // with nobody inside.
        zone->objects = {Ref<GameObject>(a), Ref<GameObject>(b)};
        step();
    }
    // Each object keeps its own x, -0.5 for a and 0.5 for b, and moves only up or down, so the two
    // do not end up in the same place. The single step lets the zone report the change before the
    // caller looks at the journal.
    void in(GameObject* g) { place(g, {g == a ? -0.5f : 0.5f, 0}); step(); }
    void out(GameObject* g) { place(g, {g == a ? -0.5f : 0.5f, 3}); step(); }
};

// The events mark the two extremes: "allIn" when the last missing object arrives, "allOut" when
// the last one present leaves. With one of the two inside, nothing is raised in either direction.
TEST_F(AllObjects, AllInThenAllOut) {
    in(a);
    EXPECT_THAT(journal, IsEmpty());
    in(b);
    EXPECT_THAT(journal, ElementsAre("allIn"));
    out(a);
    EXPECT_THAT(journal, ElementsAre("allIn"));
    out(b);
    EXPECT_THAT(journal, ElementsAre("allIn", "allOut"));
}

// Entries and exits still update mainObjects while the zone is off; only the events are held back.
// TurnOn does not look at the list, so a full zone stays silent until some entry completes it
// again.
TEST_F(AllObjects, WhileOffTheListIsKeptButNothingIsRaised) {
    zone->TurnOff();
    in(a);
    in(b);
    out(a);
    out(b);
    EXPECT_THAT(journal, IsEmpty());
    in(a);
    in(b);
    EXPECT_EQ(zone->mainObjects.size(), 2u);
    zone->TurnOn();
    step(3);
    EXPECT_THAT(journal, IsEmpty());  // nothing until the next entry that finds all inside
    out(a);
    in(a);
    EXPECT_THAT(journal, ElementsAre("allIn"));
}

// A destroyed object's entry stays in the list of required objects and can no longer be met. The
// zone can still empty and raise "allOut", but b coming back alone must not pass for everyone
// being inside.
TEST_F(AllObjects, ADestroyedListedObjectIsNeverInside) {
    in(a);
    in(b);
    Destroy(a);
    step();
    out(b);
    EXPECT_THAT(journal, ElementsAre("allIn", "allOut"));
    EXPECT_THAT(zone->mainObjects, IsEmpty());
    in(b);
    EXPECT_THAT(journal, ElementsAre("allIn", "allOut"));
}

}  // namespace
