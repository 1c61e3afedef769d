/*
 * Checks which trigger and collision reports are sent, to whom and in which step. Reporter
 * components write each report to the journal, and the tests compare its lines after stepping.
 * Most tests build on Zone, where build places a trigger box and a moving circle with gravity off,
 * so that nothing but the test itself ends the overlap. The parameterised tests let the pair
 * enter, change something, clear the journal and then look at what follows; one group makes its
 * change from inside a report.
 */
#include <gmock/gmock.h>

#include "PhysicsFixtures.h"
#include "engine/core/Resources.h"
#include "engine/physics/PhysicsWorld.h"

using namespace engine;
using namespace physicstest;
using ::testing::ElementsAre;

namespace {

/// A static trigger zone at the origin and a body of gravity 0 that starts inside or to its left.
struct Zone : PhysicsTest {
    GameObject* zone = nullptr;
    GameObject* mover = nullptr;
    Rigidbody2D* rb = nullptr;
    // With no zoneBody the zone is a lone static collider. That matters to the outcome: a static
    // zone loses a mover that turns kinematic, whereas a zone on a dynamic body keeps it.
    void build(Vec2 moverAt, Vec2 velocity, const RigidbodyType2D* zoneBody = nullptr) {
        zone = makeObject("zone", {0, 0}, zoneBody);
        if (zoneBody) zone->GetComponent<Rigidbody2D>()->setGravityScale(0);
        // The box covers [-1, 1] on each axis, so a circle of radius 0.25 on the x axis overlaps
        // it while its centre is between -1.25 and 1.25.
        addBox(zone, {2, 2}, true);
        zone->AddComponent<Reporter>();
        mover = makeObject("mover", moverAt, &kDynamic);
        addCircle(mover, 0.25f);
        mover->AddComponent<Reporter>();
        rb = mover->GetComponent<Rigidbody2D>();
        rb->setGravityScale(0);
        rb->setVelocity(velocity);
    }
};

TEST_F(Zone, EnterOnceThenStayEveryLaterStepThenExitOnce) {
    build({-2, 0}, {10, 0});  // 0.2 units per step: crosses the 2.5-unit overlap range in ~13 steps
    std::vector<std::string> perStep;
    for (int i = 0; i < 40; ++i) {
        // Lines added past this size belong to the coming step. Keeping one string per step lets
        // the checks below tie each event to a step.
        size_t before = journal().size();
        step();
        std::string s;
        // rfind with position 0 is a prefix test, and substr(5) cuts off "zone:", so a step's
        // entry reads like "TriggerEnter:mover;".
        for (size_t k = before; k < journal().size(); ++k)
            if (journal()[k].rfind("zone:", 0) == 0) s += journal()[k].substr(5) + ";";
        perStep.push_back(s);
    }
    int enterStep = -1, exitStep = -1;
    for (int i = 0; i < 40; ++i) {
        // The whole string is compared, so a step that held an enter and a stay together would not
        // match.
        if (perStep[size_t(i)] == "TriggerEnter:mover;") enterStep = i;
        if (perStep[size_t(i)] == "TriggerExit:mover;") exitStep = i;
    }
    ASSERT_GE(enterStep, 0);
    // Leaves at least one step between the two, so the loop below has a stay to check.
    ASSERT_GT(exitStep, enterStep + 1);
    for (int i = enterStep + 1; i < exitStep; ++i) EXPECT_EQ(perStep[size_t(i)], "TriggerStay:mover;") << "step " << i;
    EXPECT_EQ(count("zone:TriggerEnter"), 1);
    EXPECT_EQ(count("zone:TriggerExit"), 1);
    // The other side hears the same pair.
    EXPECT_EQ(count("mover:TriggerEnter:zone"), 1);
    EXPECT_EQ(count("mover:TriggerExit:zone"), 1);
}

TEST_F(Zone, ReportsReachTheColliderObjectAndItsBodyObject) {
    build({0, 0}, {});
    // A second zone on a child of the moving body: the body's object hears it too.
    GameObject* child = GameObject::Create("childZone", mover->transform());
    addBox(child, {0.5f, 0.5f}, true);
    child->AddComponent<Reporter>();
    // The probe has a body of its own and no Reporter; its name shows up in the lines of the
    // others.
    GameObject* probe = makeObject("probe", {0, 0}, &kKinematic);
    addCircle(probe, 0.1f);
    step(2);
    EXPECT_EQ(count("childZone:TriggerEnter:probe"), 1);
    EXPECT_EQ(count("mover:TriggerEnter:probe"), 1);  // through its child's collider
    // The child has no body, so its collider belongs to the body of the parent.
    EXPECT_EQ(child->GetComponent<Collider2D>()->attachedRigidbody(), rb);
}

struct TypeSwitch {
    const char* name;
    std::vector<RigidbodyType2D> moverTypes;  // applied in one frame, in order
    RigidbodyType2D zoneType;
};

struct BodyTypeSwitch : Zone, ::testing::WithParamInterface<TypeSwitch> {};

TEST_P(BodyTypeSwitch, KeepsTouchingPairsWithoutExitAndEnter) {
    // The zone is on a dynamic body so that the pair survives either type of the mover.
    build({0, 0}, {}, &kDynamic);
    step(3);
    ASSERT_EQ(count("zone:TriggerEnter:mover"), 1);
    // No step runs between these changes, so the pair has to survive the whole sequence, including
    // one that ends on the type it began with.
    for (RigidbodyType2D t : GetParam().moverTypes) rb->setBodyType(t);
    zone->GetComponent<Rigidbody2D>()->setBodyType(GetParam().zoneType);
    // Cleared after the switches and before the steps: any exit or enter they cause in a step is
    // counted, while the first enter is not.
    journal().clear();
    step(3);
    EXPECT_EQ(count("TriggerExit"), 0);
    EXPECT_EQ(count("TriggerEnter"), 0);
    // One stay in each of the three steps shows that the pair went on without a gap, not merely in
    // silence.
    EXPECT_EQ(count("zone:TriggerStay:mover"), 3);
}

INSTANTIATE_TEST_SUITE_P(Switches, BodyTypeSwitch,
                         ::testing::Values(TypeSwitch{"ToKinematic", {RigidbodyType2D::Kinematic}, RigidbodyType2D::Dynamic},
                                           TypeSwitch{"KinematicAndBack",
                                                      {RigidbodyType2D::Kinematic, RigidbodyType2D::Dynamic},
                                                      RigidbodyType2D::Dynamic},
                                           TypeSwitch{"ZoneToKinematic", {}, RigidbodyType2D::Kinematic},
                                           TypeSwitch{"MoverToStatic", {RigidbodyType2D::Static}, RigidbodyType2D::Dynamic}),
                         [](const auto& info) { return std::string(info.param.name); });

struct Ending {
    const char* name;
    std::function<void(GameObject* mover)> act;
    bool exitReported;
};

struct EndingPolicy : Zone, ::testing::WithParamInterface<Ending> {};

TEST_P(EndingPolicy, DestroyIsSilentAndDisableSendsExit) {
    build({0, 0}, {});
    step(2);
    ASSERT_EQ(count("zone:TriggerEnter:mover"), 1);
    journal().clear();
    GetParam().act(mover);
    step(1);  // a deferred destroy happens at the end of this frame, after its step's reports
    // Counted before the journal is cleared. A deferred destroy leaves the mover in place for this
    // step, so a stay may still be written here, and clearing keeps it out of the last check.
    const int exits = count("zone:TriggerExit:mover");
    journal().clear();
    step(2);
    // Adding both parts accepts the exit in either stretch, but never twice.
    EXPECT_EQ(exits + count("zone:TriggerExit:mover"), GetParam().exitReported ? 1 : 0);
    EXPECT_EQ(count("TriggerStay"), 0);
}

// The first three endings destroy something and expect no exit; the last three only switch
// something off and expect exactly one.
INSTANTIATE_TEST_SUITE_P(
    Policies, EndingPolicy,
    ::testing::Values(Ending{"DestroyObject", [](GameObject* g) { Destroy(g); }, false},
                      Ending{"DestroyCollider", [](GameObject* g) { Destroy(g->GetComponent<Collider2D>()); }, false},
                      Ending{"DestroyImmediate", [](GameObject* g) { Engine::current().DestroyImmediate(g); }, false},
                      Ending{"DisableCollider", [](GameObject* g) { g->GetComponent<Collider2D>()->setEnabled(false); }, true},
                      Ending{"DeactivateObject", [](GameObject* g) { g->SetActive(false); }, true},
                      Ending{"Unsimulate", [](GameObject* g) { g->GetComponent<Rigidbody2D>()->setSimulated(false); }, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Zone, ToggledTriggerReportsItsContentsAgain) {
    build({0, 0}, {});
    step(2);
    auto* box = zone->GetComponent<Collider2D>();
    // The flag ends as it began, yet the contents are reported as new, unlike after a body type
    // switch. No exit is expected, and the zone's line comes before the mover's.
    box->setIsTrigger(false);
    box->setIsTrigger(true);
    journal().clear();
    step(1);
    EXPECT_THAT(journal(), ElementsAre("zone:TriggerEnter:mover", "mover:TriggerEnter:zone"));
}

TEST_F(Zone, InactiveOrDestroyedReceiversHearNothing) {
    build({0, 0}, {});
    step(2);
    mover->SetActive(false);
    // Cleared after the deactivation, so the exit has to come from the next step and not from
    // within SetActive.
    journal().clear();
    step(1);
    // The zone hears the exit; the deactivated side does not.
    EXPECT_THAT(journal(), ElementsAre("zone:TriggerExit:mover"));
}

// One change made from inside the zone's enter report, where the engine is still handing out
// reports for that step.
struct Mutation {
    const char* name;
    std::function<void(GameObject* zone, GameObject* mover)> act;
    std::vector<std::string> afterwards;  // the zone's reports in the next 2 steps
};

struct MutationInReport : Zone, ::testing::WithParamInterface<Mutation> {};

TEST_P(MutationInReport, AppliesSafely) {
    build({0, 0}, {});
    auto* rep = zone->GetComponent<Reporter>();
    bool done = false;
    rep->onReport = [&](const std::string& e, Collider2D*) {
        // Acts once only. The NewColliderInside case causes a second enter in a later step, and
        // without the flag that report would create yet another object.
        if (e != "TriggerEnter" || done) return;
        done = true;
        GetParam().act(zone, mover);
    };
    step(1);
    // Without this, a zone that never fired would pass the cases that expect no reports.
    ASSERT_TRUE(done);
    journal().clear();
    step(2);
    std::vector<std::string> zoneLines;
    for (auto& l : journal())
        if (l.rfind("zone:", 0) == 0) zoneLines.push_back(l);
    // The zone's lines must match in number and order; lines from the mover are ignored.
    EXPECT_EQ(zoneLines, GetParam().afterwards);
}

// Destroying the mover leaves nothing to report. A disabled collider still gets its exit, as the
// zone object stays active. A kinematic mover cannot touch a static zone, so that pair ends.
// Giving the zone a body must not restart the pair: two steps, two stays.
INSTANTIATE_TEST_SUITE_P(
    Mutations, MutationInReport,
    ::testing::Values(
        Mutation{"DestroyImmediateOther", [](GameObject*, GameObject* m) { Engine::current().DestroyImmediate(m); }, {}},
        Mutation{"DestroyOther", [](GameObject*, GameObject* m) { Destroy(m); }, {}},
        Mutation{"DisableOwnCollider", [](GameObject* z, GameObject*) { z->GetComponent<Collider2D>()->setEnabled(false); },
                 {"zone:TriggerExit:mover"}},
        Mutation{"OtherBecomesKinematic",
                 [](GameObject*, GameObject* m) { m->GetComponent<Rigidbody2D>()->setBodyType(RigidbodyType2D::Kinematic); },
                 {"zone:TriggerExit:mover"}},
        Mutation{"ZoneGetsABody",
                 [](GameObject* z, GameObject*) { z->AddComponent<Rigidbody2D>()->setGravityScale(0); },
                 {"zone:TriggerStay:mover", "zone:TriggerStay:mover"}},
        Mutation{"NewColliderInside",
                 [](GameObject*, GameObject*) {
                     // At x = 0.5 with radius 0.1 the newcomer is inside the zone but clear of the
                     // mover, which ends at 0.25. It enters in the first of the two steps and
                     // stays in the second.
                     GameObject* g = makeObject("late", {0.5f, 0}, &kDynamic);
                     g->GetComponent<Rigidbody2D>()->setGravityScale(0);
                     addCircle(g, 0.1f);
                 },
                 {"zone:TriggerEnter:late", "zone:TriggerStay:mover", "zone:TriggerStay:mover", "zone:TriggerStay:late"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PhysicsTest, CollisionReportsCarryTheContactSeenFromTheReceiver) {
    GameObject* ground = makeObject("ground", {0, 0}, nullptr);
    addBox(ground, {10, 1});
    ground->AddComponent<Reporter>();
    GameObject* ball = makeObject("ball", {0, 2}, &kDynamic);
    addCircle(ball, 0.5f);
    auto* ballRep = ball->AddComponent<Reporter>();
    // The ball's underside starts at 1.5 and the ground's top is at 0.5, so it falls one unit and
    // has the remaining steps to rest and collect stays.
    step(60);
    EXPECT_EQ(count("ball:CollisionEnter:ground"), 1);
    EXPECT_EQ(count("ground:CollisionEnter:ball"), 1);
    EXPECT_GT(count("ball:CollisionStay:ground"), 10);
    EXPECT_NEAR(ballRep->lastNormal.y, 1, 1e-4);  // pushes the ball up, away from the ground
    EXPECT_EQ(ground->GetComponent<Collider2D>()->attachedRigidbody(), nullptr);
    // Two kinematic bodies never touch.
    GameObject* k1 = makeObject("k1", {20, 0}, &kKinematic);
    addBox(k1, {1, 1});
    // k1 covers [19.5, 20.5] and k2 covers [20, 21], so they overlap by half a unit and silence
    // cannot be put down to distance.
    GameObject* k2 = makeObject("k2", {20.5f, 0}, &kKinematic);
    addBox(k2, {1, 1});
    k1->AddComponent<Reporter>();
    step(2);
    EXPECT_EQ(count("k1:"), 0);
}

}  // namespace
