// The turning device on the real hero: the hero turns its own way, mirrored by every turn.
#include <gtest/gtest.h>

#include "game/level/AnimEventController.h"
#include "game/level/AnimationController.h"
#include "game/level/HeroFixtures.h"
#include "game/level/devices/ExternalControlledDetector.h"
#include "game/level/devices/ItemTurningAroundDevice.h"

using namespace herotest;
using PellixScripts::ItemTurningAroundDevice;

namespace {

struct TurningHero : HeroTest {
    ItemTurningAroundDevice* device = nullptr;
    AnimationController* anim = nullptr;
    engine::LogCapture quiet;  // the device's animation has no animator behind it

    // The device is put at the hero's position with a 3 x 3 trigger, so the hero is inside from
    // the start. The sensor child is made before the device is added, and the two frames let the
    // detector report the hero.
    void SetUp() override {
        ASSERT_NE(Ready(), nullptr);
        hero->TurnMotion(false);  // stands still inside the zone
        engine::GameObject* d = engine::GameObject::Create("turner");
        d->transform()->setPosition(hero->transform()->position());
        engine::GameObject* zone = engine::GameObject::Create("sensor", d->transform());
        auto* box = zone->AddComponent<engine::BoxCollider2D>();
        box->setSize({3, 3});
        box->setIsTrigger(true);
        zone->AddComponent<PellixScripts::ExternalControlledDetector>();
        auto* relay = d->AddComponent<AnimEventController>();
        anim = d->AddComponent<AnimationController>();
        anim->animEventController.reset(relay);
        device = d->AddComponent<ItemTurningAroundDevice>();
        device->animationController.reset(anim);
        frames(2);
    }
};

// A hero facing right gets TurnRight and must end up facing left, while the device, after "End",
// records right: the hero mirrors itself whatever side is asked.
TEST_F(TurningHero, TurningToTheSideTheHeroFacesStillMirrorsIt) {
    ASSERT_EQ(device->externalControlledDetector->GetControlledObjects().size(), 1u);
    const bool facedRight = hero->lookAtTheRight;
    if (facedRight) device->TurnRight();
    else device->TurnLeft();
    // Leaves the hero time to finish its own turn before its facing is read; the device's lock is
    // released separately, by the "End" below.
    seconds(3);
    EXPECT_EQ(hero->lookAtTheRight, !facedRight);
    anim->animEventController->SendEvent("End");
    EXPECT_EQ(device->atTheRight, facedRight);
    EXPECT_FALSE(device->locked);
}

}  // namespace
