// The turning device's sound through the sound facade.
#include <gtest/gtest.h>

#include "game/core/Proxy.h"
#include "game/core/sound/SoundFixtures.h"
#include "game/core/sound/Sound.h"
#include "game/level/AnimEventController.h"
#include "game/level/AnimationController.h"
#include "game/level/devices/ExternalControlledDetector.h"
#include "game/level/devices/ItemTurningAroundDevice.h"

using namespace soundtest;
using PellixScripts::ItemTurningAroundDevice;

namespace {

struct TurningSound : SoundTest {
    ItemTurningAroundDevice* device = nullptr;
    AnimationController* anim = nullptr;
    SoundSystem::SoundManager* manager = nullptr;
    // The proxy and the sound manager are set up before the device exists, so its first turn
    // already has somewhere to play. The sensor gets no collider and so never holds an object: the
    // sound must depend on the turn alone.
    void SetUp() override {
        GameManager::Existing()->SetProxy(std::make_shared<Proxy>());
        manager = LoadManager();
        ASSERT_NE(manager, nullptr);
        engine::GameObject* d = engine::GameObject::Create("turner");
        engine::GameObject::Create("sensor", d->transform())->AddComponent<PellixScripts::ExternalControlledDetector>();
        auto* relay = d->AddComponent<AnimEventController>();
        anim = d->AddComponent<AnimationController>();
        anim->animEventController.reset(relay);
        device = d->AddComponent<ItemTurningAroundDevice>();
        device->animationController.reset(anim);
    }
};

TEST_F(TurningSound, EachAcceptedTurnPlaysItsSoundOnGameTime) {
    engine::LogCapture quiet;  // the test animation has no animator behind it
    // A turn is accepted, and heard, even with nobody in the zone to turn.
    device->TurnLeft();
    std::vector<SoundSystem::Sound*> playing = manager->GetAllSounds();
    ASSERT_EQ(playing.size(), 1u);
    EXPECT_EQ(playing[0]->gameObject()->name(), "TurningAroundDevice");
    // False means the sound follows scaled game time, so it slows and pauses with the game.
    EXPECT_FALSE(playing[0]->unscaledTime);
    device->TurnRight();  // locked until "End": no turn, no sound
    // The count stays at 1: the refused turn adds nothing and leaves the first sound in place.
    EXPECT_EQ(manager->GetAllSounds().size(), 1u);
}

}  // namespace
