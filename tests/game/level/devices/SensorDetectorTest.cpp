// The body sensor: which colliders count, the order and number of its reports, stays, switching
// off, and objects destroyed inside.
#include <gmock/gmock.h>

#include "SensorFixtures.h"

using namespace engine;
using namespace sensortest;
using PellixScripts::ExternalControlledDetector;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

// The events onEnter and onExit and the OnDetect callback all write to one journal, so a test can
// check their order against each other and not just their number.
struct BodySensor : SensorTest {
    ExternalControlledDetector* sensor = nullptr;
    void SetUp() override {
        sensor = zoneObject()->AddComponent<ExternalControlledDetector>();
        hook(sensor->onEnter, "enter");
        hook(sensor->onExit, "exit");
        sensor->OnDetect().add([this](IExternalControlled* obj, bool entered) {
            journal.push_back(std::string(entered ? "detect " : "leave ") + obj->GetTransform()->gameObject()->name());
        });
    }
    // Gives the names in the order in which the sensor lists its objects, so comparisons with
    // ElementsAre also check that order.
    std::vector<std::string> inside() {
        std::vector<std::string> names;
        for (auto& r : sensor->GetControlledObjects()) names.push_back(r->GetTransform()->gameObject()->name());
        return names;
    }
};

TEST_F(BodySensor, EveryEntryIsReportedAndTheObjectIsListedOnce) {
    GameObject* a = body("a", kOutside);
    GameObject* second = GameObject::Create("second", a->transform());
    second->transform()->setLocalPosition({1, 0, 0});
    second->AddComponent<CircleCollider2D>()->setRadius(0.2f);
    step();
    // The second collider sits 1 to the right with radius 0.2, so with the body at 0.5 it begins
    // at 1.3, beyond the zone. Moving the body to -0.5 brings it to 0.5 while the first collider
    // stays inside.
    place(a, {0.5f, 0});  // only the body's own collider inside
    step();
    EXPECT_THAT(journal, ElementsAre("enter", "detect a"));
    place(a, {-0.5f, 0});  // its second collider comes in too
    step();
    EXPECT_THAT(journal, ElementsAre("enter", "detect a", "enter", "detect a"));
    EXPECT_THAT(inside(), ElementsAre("a"));

    journal.clear();
    place(a, kOutside);
    step();
    // Each collider's leave is reported; the object goes with the first.
    EXPECT_THAT(journal, ElementsAre("exit", "leave a", "exit", "leave a"));
    EXPECT_THAT(inside(), IsEmpty());
}

TEST_F(BodySensor, OnlyControlledBodiesPassTheFilters) {
    struct Case {
        const char* what;
        bool triggerCollider;
        bool checkTriggers;
        bool controlled;
        bool turnedOff;
        bool counted;
    };
    // The last column is the expected outcome: it decides the list size as well as the number of
    // enter and exit reports.
    const Case cases[] = {
        {"plain controlled body", false, false, true, false, true},
        {"trigger collider, triggers ignored", true, false, true, false, false},
        {"trigger collider, triggers checked", true, true, true, false, true},
        {"body without a controllable part", false, false, false, false, false},
        {"sensor turned off", false, false, true, true, false},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The flags are set before the body comes in, since they must be in force when the contact
        // begins.
        sensor->checkTriggers = c.checkTriggers;
        sensor->turnedOff = c.turnedOff;
        journal.clear();
        GameObject* g = body("b" + std::to_string(n++), kOutside, c.controlled, c.triggerCollider);
        step();
        place(g, kInside);
        step();
        EXPECT_EQ(inside().size(), c.counted ? 1u : 0u);
        EXPECT_EQ(count("enter"), c.counted ? 1 : 0);
        place(g, kOutside);
        step();
        // A body that was not counted on its way in must also leave without a report, even when
        // the sensor is off.
        EXPECT_EQ(count("exit"), c.counted ? 1 : 0);
        // Removes the body and lets a step pass, so the next case starts with an empty zone.
        Destroy(g);
        step();
    }
}

TEST_F(BodySensor, StayReportsDetectEveryStepButEnterOnlyOnce) {
    sensor->onTriggerStay = true;
    GameObject* a = body("a", kOutside);
    step();
    place(a, kInside);
    step(4);  // the entry, then three stays
    EXPECT_EQ(count("enter"), 1);
    // One detection comes from the entry and three from the stays, four in all, while onEnter is
    // raised for the entry alone.
    EXPECT_EQ(count("detect a"), 4);

    sensor->onTriggerStay = false;
    journal.clear();
    step(3);
    EXPECT_THAT(journal, IsEmpty());
}

TEST_F(BodySensor, TurnOffRaisesOneExitWhateverIsInsideAndNoDetection) {
    for (int objects : {0, 1, 2}) {
        SCOPED_TRACE(objects);
        ExternalControlledDetector* s = zoneObject("zone" + std::to_string(objects))->AddComponent<ExternalControlledDetector>();
        // The zones stand at 10, 20 and 30, far enough apart that the bodies of one round, at most
        // 0.5 from their zone's centre, do not reach another.
        s->transform()->setPosition({float(10 * (objects + 1)), 0, 0});
        int exits = 0, detections = 0;
        s->onExit.AddListener([&] { ++exits; });
        s->OnDetect().add([&](IExternalControlled*, bool) { ++detections; });
        for (int i = 0; i < objects; ++i) body("o" + std::to_string(i), {float(10 * (objects + 1)) + 0.5f * float(i), 0});
        step();
        ASSERT_EQ(s->GetControlledObjects().size(), size_t(objects));
        // The entries themselves raised detections; clearing the count leaves only what TurnOff
        // might add.
        detections = 0;
        s->TurnOff();
        // One exit is raised for the sensor as a whole, not one per object: it comes for an empty
        // zone and is not doubled for two bodies.
        EXPECT_EQ(exits, 1);
        EXPECT_EQ(detections, 0);
        EXPECT_TRUE(s->GetControlledObjects().empty());
        EXPECT_TRUE(s->turnedOff);
        step(2);  // while off, nothing inside counts
        EXPECT_TRUE(s->GetControlledObjects().empty());
    }
}

TEST_F(BodySensor, AfterTurnOnAnObjectStillInsideIsSeenAtTheNextStayOnlyWithStayReports) {
    GameObject* a = body("a", kOutside);
    step();
    place(a, kInside);
    step();
    sensor->TurnOff();
    sensor->TurnOn();
    journal.clear();
    // TurnOff emptied the list and the body never left the zone, so no new entry comes. Without
    // stay reports the sensor does not notice it again.
    step(2);
    EXPECT_THAT(journal, IsEmpty());
    EXPECT_THAT(inside(), IsEmpty());

    sensor->onTriggerStay = true;
    step();
    // The body is no longer listed, so the first stay counts as an entry and raises onEnter too,
    // unlike the stays of an object already known.
    EXPECT_THAT(journal, ElementsAre("enter", "detect a"));
    EXPECT_THAT(inside(), ElementsAre("a"));
}

TEST_F(BodySensor, AnObjectDestroyedInsideDropsOutWithoutALeaveReport) {
    GameObject* a = body("a", kOutside);
    GameObject* b = body("b", {5, 3});
    step();
    place(a, {-0.5f, 0});
    place(b, {0.5f, 0});
    step();
    // Both bodies must be listed first, or the empty journal at the end would prove nothing.
    ASSERT_THAT(inside(), ElementsAre("a", "b"));
    journal.clear();
    Destroy(a);
    step(2);
    EXPECT_THAT(inside(), ElementsAre("b"));
    EXPECT_THAT(journal, IsEmpty());
}

TEST_F(BodySensor, AddAndRemoveByHand) {
    GameObject* a = body("a", kOutside);
    auto* c = a->GetComponent<IExternalControlled>();
    // The body is outside the zone, so adding by hand needs no contact. The result tells whether
    // the list changed: true for the first call, false for a duplicate or null.
    EXPECT_TRUE(sensor->AddControlledObject(c));
    EXPECT_FALSE(sensor->AddControlledObject(c));
    EXPECT_FALSE(sensor->AddControlledObject(nullptr));
    EXPECT_THAT(inside(), ElementsAre("a"));
    sensor->RemoveControlledObject(c);
    sensor->RemoveControlledObject(c);  // not present: nothing
    EXPECT_THAT(inside(), IsEmpty());
}

}  // namespace
