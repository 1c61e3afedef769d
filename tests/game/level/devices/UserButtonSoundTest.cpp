// The push button's click sound through the sound facade.
#include <gtest/gtest.h>

#include "game/core/Proxy.h"
#include "game/core/sound/SoundFixtures.h"
#include "game/core/sound/Sound.h"
#include "game/level/devices/UserButton.h"

using namespace soundtest;
using PellixScripts::ButtonState;
using PellixScripts::UserButton;

namespace {

// The proxy is given to the game manager before the sound manager is loaded and before the button
// exists. The button starts up, so the first OnClick of a test is accepted.
struct ButtonSound : SoundTest {
    UserButton* button = nullptr;
    SoundSystem::SoundManager* manager = nullptr;
    void SetUp() override {
        GameManager::Existing()->SetProxy(std::make_shared<Proxy>());
        manager = LoadManager();
        ASSERT_NE(manager, nullptr);
        button = engine::GameObject::Create("button")->AddComponent<UserButton>();
        button->isReturnButton = true;
        button->UpdateButtonState(ButtonState::up);
    }
};

TEST_F(ButtonSound, EachAcceptedPushPlaysButton1OnGameTime) {
    button->OnClick(0);
    std::vector<SoundSystem::Sound*> playing = manager->GetAllSounds();
    ASSERT_EQ(playing.size(), 1u);
    EXPECT_EQ(playing[0]->gameObject()->name(), "Button1");
    // Unscaled time is off, so the click follows the game's time scale.
    EXPECT_FALSE(playing[0]->unscaledTime);
    button->OnClick(0);  // cooling down: no push, no sound
    EXPECT_EQ(manager->GetAllSounds().size(), 1u);
}

// The flag mutes the click and nothing else: the push itself must still go through, which the down
// state proves.
TEST_F(ButtonSound, SilentWhenTheDefaultSoundIsOff) {
    button->playDefaultSound = false;
    button->OnClick(0);
    EXPECT_TRUE(manager->GetAllSounds().empty());
    EXPECT_EQ(button->buttonState, ButtonState::down);
}

}  // namespace
