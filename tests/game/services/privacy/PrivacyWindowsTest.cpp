/*
 * Opens the consent and age windows on a headless 720 by 1280 renderer and compares what they show
 * with the record UserPrivacy keeps. The fixture supplies a canvas, and open places a window under
 * it. The consent tests store a record before opening their window, press its controls through
 * direct calls, then read the record back. Movement and the age wheel need time, so frames are run
 * before their results are checked.
 */
#include <gmock/gmock.h>

#include "engine/core/GameObject.h"
#include "engine/core/Prefs.h"
#include "engine/core/Time.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "game/core/windows/WinStorage.h"
#include "game/menus/SpinnerMagnet.h"
#include "game/services/ServicesFixture.h"
#include "game/services/privacy/PrivacyWindows.h"
#include "game/services/privacy/UserPrivacy.h"

namespace {

class PrivacyWindows : public servicestest::ServicesTest {
protected:
    // The base SetUp runs first, before engine() is used. The canvas geometry is then updated by
    // hand, so no frame has to run before a window is attached.
    void SetUp() override {
        servicestest::ServicesTest::SetUp();
        engine().system<engine::RenderSystem>().StartHeadless(720, 1280);
        auto* canvas = engine::GameObject::Create("Canvas");
        canvas->AddComponent<engine::Canvas>()->UpdateRootGeometry();
        canvasRoot = canvas->transform();
    }
    // Gives null when the window is missing or has no W component, so callers assert on the result
    // before using it. ASSERT_NE cannot be used here because it needs a function returning void;
    // hence the EXPECT followed by a plain return.
    template <class W>
    W* open(WindowsSystem::CanvasWins kind) {
        engine::GameObject* panel = WindowsSystem::WinStorage::GetWindowByName(kind);
        EXPECT_NE(panel, nullptr);
        if (!panel) return nullptr;
        panel->transform()->SetParent(canvasRoot, false);
        return panel->GetComponent<W>();
    }
    engine::Transform* canvasRoot = nullptr;
};

// The name becomes the suffix of the generated test, so it must be unique and hold no spaces. The
// flag older is the expected result, not an input.
struct AgeCase {
    const char* name;
    int age;
    bool older;
};

class ConsentByAge : public PrivacyWindows, public ::testing::WithParamInterface<AgeCase> {};

TEST_P(ConsentByAge, ShowsTheTextAndSettingsForTheAge) {
    UserPrivacy r;
    r.userAge = GetParam().age;
    // One switch is stored off and the others keep their default of on, so the toggles checked
    // below must follow the record.
    r.allowCollectUserAnalytics = false;
    r.Store();
    auto* win = open<Win_GDPRPanel>(WindowsSystem::CanvasWins::gdprPanel);
    ASSERT_NE(win, nullptr);
    EXPECT_EQ(win->above13Text->activeSelf(), GetParam().older);
    EXPECT_EQ(win->adChecker->activeSelf(), GetParam().older);
    EXPECT_EQ(win->settingsButton->activeSelf(), GetParam().older);
    EXPECT_EQ(win->under13Text->activeSelf(), !GetParam().older);
    EXPECT_TRUE(win->allowPersonalAd->isOn);
    EXPECT_FALSE(win->allowCollectUserAnalytics->isOn);
}

// 12 and 13 sit on either side of the limit, and 13 already counts as older. An age of 0 is what
// an empty record reads as, and it gets the under 13 view.
INSTANTIATE_TEST_SUITE_P(Cases, ConsentByAge,
                         ::testing::Values(AgeCase{"NeverGiven", 0, false}, AgeCase{"Twelve", 12, false}, AgeCase{"Thirteen", 13, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PrivacyWindows, SettingsPageStoresTheSwitchesAndAcceptKeepsThem) {
    UserPrivacy r;
    r.userAge = 30;
    r.Store();
    auto* win = open<Win_GDPRPanel>(WindowsSystem::CanvasWins::gdprPanel);
    ASSERT_NE(win, nullptr);
    // With scaled time stopped, the page reaches kSettingsY only if its movement ignores the time
    // scale.
    engine::Time::setTimeScale(0);
    win->SettingsButton();
    frames(30);
    EXPECT_FLOAT_EQ(win->root->transform()->localPosition().y, Win_GDPRPanel::kSettingsY) << "moves on unscaled time";
    win->allowPersonalAd->Toggle();
    win->allowPushNotifications->Toggle();
    win->CloseSettingsButton();
    frames(30);
    EXPECT_FLOAT_EQ(win->root->transform()->localPosition().y, 0);
    UserPrivacy stored = UserPrivacy::GetSettings();
    EXPECT_FALSE(stored.allowPersonalAd);
    EXPECT_TRUE(stored.allowCollectUserAnalytics);
    EXPECT_FALSE(stored.allowPushNotifications);
    // Closing the settings page saves the switches but does not count as consent; only
    // AcceptButton below sets this flag.
    EXPECT_FALSE(stored.gdprShown);
    win->allowCollectUserAnalytics->Toggle();  // not stored: the page was not closed
    win->AcceptButton();
    stored = UserPrivacy::GetSettings();
    EXPECT_TRUE(stored.gdprShown);
    EXPECT_TRUE(stored.allowCollectUserAnalytics);
    EXPECT_FALSE(stored.allowPersonalAd);
    EXPECT_EQ(stored.userAge, 30);
    // The time scale is global, so it is put back for later tests. The only ASSERT comes before
    // the change, so a failed check cannot skip this line.
    engine::Time::setTimeScale(1);
}

TEST_F(PrivacyWindows, AgeGateStartsAtTwentySevenAndTheFirstDownGivesTwentySix) {
    auto* gate = open<AgeGate_CanvasWindow>(WindowsSystem::CanvasWins::ageGatePanel);
    ASSERT_NE(gate, nullptr);
    bool shown = false;
    gate->Show([&] { shown = true; });
    frames(120);
    EXPECT_TRUE(shown);
    // An ASSERT, since the lookups below index the wheel through minDistanceElement.
    ASSERT_TRUE(gate->spinner->inited);
    const auto* wheel = gate->spinner.get();
    EXPECT_EQ(wheel->GetValueByIndex(wheel->minDistanceElement), AgeGate_CanvasWindow::kStartAge);
    EXPECT_EQ(gate->age, AgeGate_CanvasWindow::kStartAge);
    const auto* focused = wheel->GetElement(wheel->minDistanceElement)->transform()->GetChild(0)->gameObject()->GetComponent<engine::Text>();
    EXPECT_EQ(focused->text, "27") << "the label at the magnet";
    // OK stays locked until a spinner button is pressed, so the starting age cannot be accepted
    // untouched.
    EXPECT_TRUE(gate->okButtonDisabled);
    EXPECT_FALSE(gate->okButton->IsInteractable());

    gate->SpinnerDown();
    EXPECT_EQ(gate->age, 26);
    EXPECT_TRUE(gate->firstClick);
    EXPECT_FALSE(gate->okButtonDisabled);
    EXPECT_TRUE(gate->okButton->IsInteractable());
    gate->Ok();
    EXPECT_EQ(UserPrivacy::GetSettings().userAge, 26);
}

// The first press up only unlocks OK: the age stays 27 rather than going to 28, while a first
// press down does move it to 26.
TEST_F(PrivacyWindows, AgeGateFirstUpKeepsTwentySeven) {
    auto* gate = open<AgeGate_CanvasWindow>(WindowsSystem::CanvasWins::ageGatePanel);
    ASSERT_NE(gate, nullptr);
    gate->Show(nullptr);
    frames(120);
    gate->SpinnerUp();
    EXPECT_EQ(gate->age, 27);
    EXPECT_FALSE(gate->okButtonDisabled);
}

}  // namespace
