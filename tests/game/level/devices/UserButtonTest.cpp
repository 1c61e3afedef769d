// The push button: pushes, cool-downs, release, the switch and its pictures; and its template.
#include <gmock/gmock.h>

#include "DevicesFixture.h"
#include "engine/core/ProjectSettings.h"
#include "engine/core/Resources.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/level/devices/UserButton.h"

using namespace engine;
using namespace devicestest;
using namespace PellixScripts;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

// The button is wired by hand with a red and a green skin and no blue one, so blue can serve as
// the colour without a skin. The tests call OnClick and OnRelease directly, without real touches.
struct Button : DevicesTest {
    UserButton* button = nullptr;
    SpriteRenderer* renderer = nullptr;
    ButtonSkin red, green;
    SpritePtr off;

    void SetUp() override {
        GameObject* g = GameObject::Create("button");
        renderer = g->AddComponent<SpriteRenderer>();
        button = g->AddComponent<UserButton>();
        red = {SkinColors::red, Sprite::Load("devices/button_red_up"), Sprite::Load("devices/button_red_down")};
        green = {SkinColors::green, Sprite::Load("devices/button_green_up"), Sprite::Load("devices/button_green_down")};
        off = Sprite::Load("devices/button_off");
        // The tests compare sprites with each other, and two that failed to load would compare
        // equal, so a missing picture has to stop the test here.
        ASSERT_TRUE(red.up && red.down && green.up && green.down && off);
        button->buttonSkins = {red, green};
        button->skin = SkinColors::red;
        button->turnedOffSprite = off;
        button->spriteRenderer = Ref<SpriteRenderer>(renderer);
        button->UpdateButtonState(ButtonState::up);
        // The hooks come after UpdateButtonState, so nothing done during set-up can reach the
        // journal.
        hook(button->onPush, "push");
        hook(button->onRelease, "release");
    }
    // Press and release come in the same frame, with no game time in between, so a button that
    // comes up later was raised by its timer.
    void tap() {
        button->OnClick(0);
        button->OnRelease(0);
    }
    /// Game seconds, one 0.02 s step per frame.
    void wait(float seconds) { step(int(seconds / 0.02f + 0.5f)); }
};

// The cooldown lasts 0.25 s. The second tap at 0.1 s is refused and does not restart it: a restart
// would end at 0.35 s, but the release is already there at 0.3 s. The button then accepts a tap at
// once.
TEST_F(Button, AReturnButtonIgnoresASecondTapWithinItsCooldownThenComesUp) {
    button->isReturnButton = true;
    tap();
    EXPECT_EQ(button->buttonState, ButtonState::down);
    EXPECT_EQ(renderer->sprite, red.down);
    wait(0.1f);
    tap();
    EXPECT_THAT(journal, ElementsAre("push"));
    wait(0.2f);
    EXPECT_THAT(journal, ElementsAre("push", "release"));
    EXPECT_EQ(button->buttonState, ButtonState::up);
    EXPECT_EQ(renderer->sprite, red.up);
    tap();
    EXPECT_THAT(journal, ElementsAre("push", "release", "push"));
}

// An ordinary button stays down after its push however long one waits, and it raises no release.
// Either setting it up again or turning it on makes it ready for one more push.
TEST_F(Button, AnOrdinaryButtonIsOneShotUntilTurnedOnOrSetUp) {
    tap();
    wait(1);
    tap();
    tap();
    EXPECT_THAT(journal, ElementsAre("push"));
    EXPECT_EQ(button->buttonState, ButtonState::down);
    // Setting the state by hand makes the button ready without raising "release", as the journal
    // below shows.
    button->UpdateButtonState(ButtonState::up);
    tap();
    EXPECT_THAT(journal, ElementsAre("push", "push"));
    wait(1);
    button->TurnOn();
    tap();
    EXPECT_THAT(journal, ElementsAre("push", "push", "push"));
}

// Without a cooldown the state follows the calls directly: OnClick pushes, OnRelease brings the
// button up, and the next OnClick may follow in the same frame.
TEST_F(Button, WithoutCooldownAReturnButtonFollowsTheFinger) {
    button->isReturnButton = true;
    button->dontUseCooldown = true;
    button->OnClick(3);
    EXPECT_THAT(journal, ElementsAre("push"));
    EXPECT_FALSE(button->cooldown);
    button->OnRelease(3);
    EXPECT_THAT(journal, ElementsAre("push", "release"));
    button->OnClick(3);  // at once: nothing cools down
    EXPECT_THAT(journal, ElementsAre("push", "release", "push"));
    // A whole second passes with the button held down. The release count stays at 1, so no hidden
    // timer is running.
    wait(1);
    EXPECT_EQ(count("release"), 1);  // no timer brings it up
}

// OnRelease has an effect only when both conditions hold: a return button, and no cooldown. Each
// half of the test breaks one of them while the button is down, and neither raises a release.
TEST_F(Button, AReleaseOnlyMattersForAReturnButtonWithoutCooldown) {
    button->isReturnButton = true;
    button->OnClick(0);
    button->OnRelease(0);
    EXPECT_THAT(journal, ElementsAre("push"));  // the cooldown brings it up, not the finger
    button->isReturnButton = false;
    button->dontUseCooldown = true;
    button->OnRelease(0);
    EXPECT_THAT(journal, ElementsAre("push"));
}

// TurnOn does not look at whether the button was down before it raises the release of a return
// button. Listeners must therefore cope with a release that follows no push; an ordinary button
// raises none.
TEST_F(Button, TurnOnRaisesReleaseOnAReturnButtonEvenIfNeverPushed) {
    button->isReturnButton = true;
    button->TurnOn();
    EXPECT_THAT(journal, ElementsAre("release"));
    button->isReturnButton = false;
    button->TurnOn();
    EXPECT_THAT(journal, ElementsAre("release"));
}

// Being off is kept apart from the button's state: the off picture covers the skin, but
// buttonState stays up and no event is raised. That is why TurnOn can bring back the red picture.
TEST_F(Button, TurnedOffItIgnoresTapsAndShowsItsOffPictureKeepingItsState) {
    button->isReturnButton = true;
    button->TurnOff();
    EXPECT_EQ(renderer->sprite, off);
    tap();
    EXPECT_THAT(journal, IsEmpty());
    EXPECT_EQ(button->buttonState, ButtonState::up);
    button->ResetCooldown();  // nothing while off
    EXPECT_THAT(journal, IsEmpty());
    button->TurnOn();
    EXPECT_EQ(renderer->sprite, red.up);
}

// Ending a cooldown early must also cancel its timer. If the first timer lived on, it would raise
// the button at 0.25 s, in the middle of the second cooldown, which runs from 0.16 s to 0.41 s.
TEST_F(Button, ACooldownCutShortByTurnOnDoesNotEndALaterOne) {
    button->isReturnButton = true;
    tap();  // its cooldown would end at 0.25 s
    wait(0.1f);
    button->TurnOn();  // ends it now, with a release
    wait(0.06f);
    tap();  // a new push at 0.16 s, cooling down until 0.41 s
    wait(0.14f);  // 0.30 s: past the first push's end
    EXPECT_THAT(journal, ElementsAre("push", "release", "push"));
    EXPECT_TRUE(button->cooldown);
    EXPECT_EQ(button->buttonState, ButtonState::down);
    // This brings the clock to 0.42 s, just past the second cooldown's own end, so the second
    // release comes from the right timer.
    wait(0.12f);
    EXPECT_THAT(journal, ElementsAre("push", "release", "push", "release"));
}

// The time runs out while the button is off, but neither the flag nor the state changes then.
// TurnOn settles it with a single release, so the push still gets its partner.
TEST_F(Button, ACooldownEndingWhileTurnedOffWaitsForTurnOn) {
    button->isReturnButton = true;
    tap();
    button->TurnOff();
    wait(0.5f);
    EXPECT_TRUE(button->cooldown);
    EXPECT_THAT(journal, ElementsAre("push"));
    button->TurnOn();
    EXPECT_FALSE(button->cooldown);
    EXPECT_THAT(journal, ElementsAre("push", "release"));
}

TEST_F(Button, CooldownRunsOnGameTime) {
    button->isReturnButton = true;
    tap();
    engine.time().timeScale = 0;
    // At normal speed sixty steps would be 1.2 s, well over the cooldown; with the time scale at 0
    // none of it counts.
    step(60);
    EXPECT_TRUE(button->cooldown);
    engine.time().timeScale = 1;
    wait(0.3f);
    EXPECT_FALSE(button->cooldown);
}

// One row of the redraw table: what is set on the button and which picture must follow.
struct Picture {
    const char* name;
    SkinColors skin;
    ButtonState state;
    bool turnedOff;
    const char* sprite;  // what the renderer shows after a redraw; "keep" leaves the old one
};
struct Pictures : Button, ::testing::WithParamInterface<Picture> {};

TEST_P(Pictures, RedrawShowsTheSkinsSpriteForTheState) {
    const Picture& p = GetParam();
    // This picture is expected by none of the rows, so a "keep" row can tell an untouched renderer
    // from one that was redrawn.
    SpritePtr before = Sprite::Load("devices/button_base");
    renderer->sprite = before;
    button->skin = p.skin;
    // The fields are written directly, not through UpdateButtonState or TurnOff, so the picture
    // can change only in the UpdateGraphics call below.
    button->buttonState = p.state;
    button->turnedOff = p.turnedOff;
    button->UpdateGraphics();
    // Turned into a string first, because comparing two character pointers would compare addresses
    // and not text.
    if (std::string(p.sprite) == "keep") {
        EXPECT_EQ(renderer->sprite, before);
    } else {
        ASSERT_TRUE(renderer->sprite);
        EXPECT_EQ(renderer->sprite->path(), p.sprite);
    }
}

// The rows also fix the precedence: the off picture wins over the state and needs no matching
// skin. A colour without a skin and the disabled state both leave the old picture alone.
INSTANTIATE_TEST_SUITE_P(
    Cases, Pictures,
    ::testing::Values(Picture{"redUp", SkinColors::red, ButtonState::up, false, "devices/button_red_up"},
                      Picture{"greenDown", SkinColors::green, ButtonState::down, false, "devices/button_green_down"},
                      Picture{"off", SkinColors::green, ButtonState::down, true, "devices/button_off"},
                      Picture{"offWithoutSkin", SkinColors::blue, ButtonState::up, true, "devices/button_off"},
                      Picture{"noSkinForColour", SkinColors::blue, ButtonState::up, false, "keep"},
                      Picture{"disabledState", SkinColors::red, ButtonState::disabled, false, "keep"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Button, TheCurrentSkinIsTheFirstOfItsColour) {
    // The second red skin borrows the green pictures, so the test can tell which of the two red
    // entries was found.
    ButtonSkin second{SkinColors::red, green.up, green.down};
    button->buttonSkins = {green, red, second};
    ASSERT_NE(button->GetCurrentButtonSkin(), nullptr);
    EXPECT_EQ(button->GetCurrentButtonSkin()->up, red.up);
    button->skin = SkinColors::none;
    EXPECT_EQ(button->GetCurrentButtonSkin(), nullptr);
}

// ---- the template ----------------------------------------------------------------------------

// The scene data's skin, state and switch show from the first frame, before any push.
TEST_F(DevicesTest, ThePushButtonShowsItsSceneDataFromTheStart) {
    struct Case {
        SkinColors skin;
        ButtonState state;
        bool turnedOff;
        const char* sprite;
    } cases[] = {
        {SkinColors::green, ButtonState::up, false, "devices/button_green_up"},
        {SkinColors::blue, ButtonState::down, false, "devices/button_blue_down"},
        {SkinColors::green, ButtonState::up, true, "devices/button_off"},
    };
    GameObject* tpl = Resources::Load("Prefabs/Devices/PushButton");
    ASSERT_NE(tpl, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sprite);
        GameObject* g = Instantiate(tpl);
        auto* b = g->GetComponent<UserButton>();
        // The values are written between Instantiate and the first step, as scene data would be,
        // so the component finds them in place when it starts. Nothing here asks for a redraw: the
        // first step has to do it.
        b->skin = c.skin;
        b->buttonState = c.state;
        b->turnedOff = c.turnedOff;
        step();
        EXPECT_EQ(b->spriteRenderer->sprite->path(), c.sprite);
    }
}

TEST_F(DevicesTest, ThePushButtonTemplateLoadsAndWorks) {
    GameObject* tpl = Resources::Load("Prefabs/Devices/PushButton");
    ASSERT_NE(tpl, nullptr);
    GameObject* g = Instantiate(tpl);
    auto* b = g->GetComponent<UserButton>();
    ASSERT_NE(b, nullptr);
    ASSERT_EQ(b->buttonSkins.size(), 3u);
    for (const ButtonSkin& s : b->buttonSkins) EXPECT_TRUE(s.up && s.down) << int(s.skinColor);
    EXPECT_EQ(b->buttonState, ButtonState::up);
    EXPECT_GT(b->TouchLayer(), 0);
    auto* collider = g->GetComponent<Collider2D>();
    ASSERT_NE(collider, nullptr);
    // A trigger collider can be touched but does not block bodies.
    EXPECT_TRUE(collider->isTrigger());
    EXPECT_EQ(g->layer(), Project().NameToLayer("Touch"));  // only taps reach it
    SpriteRenderer* cap = b->spriteRenderer.get();
    ASSERT_NE(cap, nullptr);
    EXPECT_EQ(cap->gameObject()->name(), "cap");
    EXPECT_EQ(cap->sprite->path(), "devices/button_red_up");

    int pushes = 0;
    b->onPush.AddListener([&] { ++pushes; });
    b->OnClick(0);
    EXPECT_EQ(pushes, 1);
    EXPECT_EQ(cap->sprite->path(), "devices/button_red_down");
    // Changing the skin field shows nothing by itself; the picture follows at the next
    // UpdateGraphics.
    b->skin = SkinColors::blue;
    b->UpdateGraphics();
    EXPECT_EQ(cap->sprite->path(), "devices/button_blue_down");
    b->TurnOff();
    EXPECT_EQ(cap->sprite->path(), "devices/button_off");
    // The button was down when it was turned off. TurnOn brings it up and keeps the blue skin
    // chosen in the meantime.
    b->TurnOn();
    EXPECT_EQ(cap->sprite->path(), "devices/button_blue_up");
}

}  // namespace
