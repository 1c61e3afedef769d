// The hero sensor: which colliders are the hero, and its entry, stay-after-TurnOn and exit rules.
#include <gmock/gmock.h>

#include "DevicesFixture.h"
#include "game/level/PellixController.h"
#include "game/level/PellixDetector.h"

using namespace engine;
using namespace devicestest;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

struct Detector : DevicesTest {
    PellixDetector* detector = nullptr;
    GameObject* hero = nullptr;
    void SetUp() override {
        detector = zoneObject("sensor")->AddComponent<PellixDetector>();
        hook(detector->onPellixEnter, "enter");
        hook(detector->onPellixExit, "exit");
        detector->OnPellixEvent().add([this](bool in) { journal.push_back(in ? "event:in" : "event:out"); });
        hero = body("pellix", {0, 4}, false);
        hero->AddComponent<PellixController>();
        step();
    }
    Collider2D* zoneCollider() const { return detector->gameObject()->GetComponent<Collider2D>(); }
};

TEST_F(Detector, ReportsTheHerosOwnColliderComingAndGoing) {
    place(hero, kInside);
    step(3);
    place(hero, {0, 4});
    step();
    EXPECT_THAT(journal, ElementsAre("event:in", "enter", "event:out", "exit"));
}

TEST_F(Detector, IgnoresCollidersOfTheHerosOtherObjectsAndOtherBodies) {
    // The hero's collider stays away; its wheel (a body of its own on a child) and its tap area
    // (a trigger on a child, part of the hero's body) reach into the zone, and so does a
    // controllable box.
    GameObject* wheel = GameObject::Create("motor", hero->transform());
    wheel->transform()->setLocalPosition({0, -1.5f, 0});
    wheel->AddComponent<Rigidbody2D>()->setGravityScale(0);
    wheel->AddComponent<CircleCollider2D>()->setRadius(0.2f);
    GameObject* touch = GameObject::Create("touch", hero->transform());
    touch->transform()->setLocalPosition({0, -2.5f, 0});
    auto* area = touch->AddComponent<CircleCollider2D>();
    area->setRadius(0.3f);
    area->setIsTrigger(true);
    GameObject* other = body("box", {-3, 4});
    step();
    place(hero, {0, 2.1f});  // the hero's own collider ends at 1.9, the zone at 1
    place(other, {0.5f, 0});
    step(3);
    ASSERT_TRUE(wheel->GetComponent<Collider2D>()->IsTouching(zoneCollider()));
    ASSERT_TRUE(area->IsTouching(zoneCollider()));
    place(hero, {0, 6});
    place(other, {-3, 4});
    step();
    EXPECT_THAT(journal, IsEmpty());
}

TEST_F(Detector, TurnedOffItMissesEntriesButStillReportsExits) {
    detector->TurnOff();
    place(hero, kInside);
    step(2);
    EXPECT_THAT(journal, IsEmpty());
    place(hero, {0, 4});
    step();
    EXPECT_THAT(journal, ElementsAre("event:out", "exit"));
}

TEST_F(Detector, TurnOnWithTheHeroInsideReportsOneEntryAtTheNextStep) {
    detector->TurnOff();
    place(hero, kInside);
    step(3);
    detector->TurnOn();
    EXPECT_THAT(journal, IsEmpty());
    step();
    EXPECT_THAT(journal, ElementsAre("event:in", "enter"));
    step(5);
    EXPECT_EQ(count("enter"), 1);
}

TEST_F(Detector, AnEntryAfterTurnOnIsReportedOnce) {
    detector->TurnOn();  // armed while the hero is away
    step(2);
    place(hero, kInside);
    step(4);
    EXPECT_THAT(journal, ElementsAre("event:in", "enter"));
}

}  // namespace
