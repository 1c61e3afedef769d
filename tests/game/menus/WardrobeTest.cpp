/*
 * Opens the wardrobe with its button and turns its wheel as a player would. A change of focus sets
 * currentValue and previews the suit through the service, while nothing is stored until
 * TakeOnButton; CloseButton returns the preview to the worn suit. Opening sets the time scale to
 * 0, so window and wheel have to move on time that the scale does not stop. With the default
 * settings the eleven values 0 to 10 are also the numbers of the suits, which lets the tests
 * compare them directly.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "SuitsFixtures.h"
#include "engine/anim/SkeletonGraphic.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "game/core/Loader.h"
#include "game/core/RoomController.h"
#include "game/core/windows/WindowsManager.h"
#include "game/menus/HatsShopButton.h"
#include "game/menus/PellixSuitChanger.h"
#include "game/menus/Win_HatsShop.h"

using P = PellixSuitName;
using PellixScripts::Win_HatsShop;

namespace {

// The shipped wardrobe window over the shipped suit list.
class Wardrobe : public suitstest::SuitsTest {
protected:
    Wardrobe() {
        loader = holder->gameObject()->AddComponent<Loader>();
        rooms = holder->gameObject()->AddComponent<PellixScripts::RoomController>();
        rooms->SetLoader(loader);
        holder->SetLoader(loader);
        holder->SetRoomController(rooms);
    }
    void seconds(float s) { engine.run(static_cast<int>(s * 60 + 0.5f), 1.0f / 60.0f); }
    // restoreTimeScale is set before the window opens, and closing depends on it to bring the time
    // scale back. The second of frames lets the window appear and the wheel report its first
    // focus. win stays null if no window came up, so tests assert the result before using the
    // helpers below.
    Win_HatsShop* Open() {
        auto* button = engine::GameObject::Create("WardrobeButton")->AddComponent<HatsShopButton>();
        button->restoreTimeScale = true;
        button->OpenHatsShop();
        seconds(1);
        win = engine::FindObjectOfType<Win_HatsShop>();
        return win;
    }
    PellixScripts::SpinnerMagnet* Wheel() { return win->spinner.get(); }
    /// The element nearest to the magnet.
    engine::RectTransform* Focused() { return Wheel()->GetElement(Wheel()->minDistanceElement); }
    // Follows the first child four levels down from a wheel element, so it depends on the nesting
    // in the shipped window and has to change with it.
    static engine::Transform* Picture(engine::RectTransform* el) {
        return el->transform()->GetChild(0)->GetChild(0)->GetChild(0)->GetChild(0);
    }
    // The mark shows by its image being enabled; the object carrying it is the suit picture
    // itself.
    static bool Marked(engine::RectTransform* el) {
        return Picture(el)->gameObject()->GetComponent<PellixScripts::SuitCheckMark>()->image->enabled();
    }
    std::string PreviewSkin() {
        for (auto* g : engine::FindObjectsOfType<engine::SkeletonGraphic>())
            if (g->gameObject()->name() == "Preview") return g->skeleton().skinName();
        return "?";
    }

    Loader* loader = nullptr;
    PellixScripts::RoomController* rooms = nullptr;
    Win_HatsShop* win = nullptr;
};

}  // namespace

TEST_F(Wardrobe, OpensOnTheWornSuitWithItsMarkAndStopsTime) {
    suits->SetCurrentSuit(P::pirate);
    ASSERT_NE(Open(), nullptr);
    EXPECT_EQ(engine::Time::timeScale(), 0);
    EXPECT_EQ(win->maxValue, 10);
    EXPECT_EQ(win->currentValue, 5);
    EXPECT_EQ(win->currentSuitName, P::pirate);
    EXPECT_EQ(PreviewSkin(), "pirate");
    const auto* pirate = suits->GetMarketSuitByName(P::pirate);
    EXPECT_EQ(Picture(Focused())->gameObject()->GetComponent<engine::Image>()->sprite, pirate->suit.suitSprite);
    int marks = 0;
    // Looks at every element the wheel holds, so a mark left on an element with another suit would
    // be counted too.
    for (int i = 0; i < Wheel()->scrollElements; ++i) marks += Marked(Wheel()->GetElement(i)) ? 1 : 0;
    EXPECT_EQ(marks, 1);
    EXPECT_TRUE(Marked(Focused()));
    EXPECT_FALSE(win->okButtonDisabled) << "the wheel's first report turns the OK button on";
    EXPECT_TRUE(Wheel()->magneting);
}

TEST_F(Wardrobe, AWornSuitNoLongerOfferedOpensOnTheFirstSuit) {
    // The default settings offer 0 to 10, so 12 falls back to none, and the stored number becomes
    // 0 just by opening the window.
    engine::Prefs::SetInt("CurrentSuit", 12);
    ASSERT_NE(Open(), nullptr);
    EXPECT_EQ(win->currentValue, 0);
    EXPECT_EQ(win->currentSuitName, P::none);
    EXPECT_EQ(engine::Prefs::GetInt("CurrentSuit", -1), 0);
}

// Values 0 to 10 wrap both ways; every focus change previews its suit and stores nothing; closing
// puts the worn suit back on the preview.
TEST_F(Wardrobe, TurningPreviewsEverySuitAndWrapsClosingRestores) {
    suits->SetCurrentSuit(P::cap);
    ASSERT_NE(Open(), nullptr);
    // Drops the events raised before the first turn, so the list holds one entry for each turn.
    changedEvents.clear();
    // SpinnerUp lowers the value and SpinnerDown raises it: from cap at 1 the turns go to 0, then
    // 10, then back through 0 to 1.
    win->SpinnerUp();
    seconds(1);
    EXPECT_EQ(win->currentValue, 0);
    win->SpinnerUp();
    seconds(1);
    EXPECT_EQ(win->currentValue, 10) << "wraps below 0";
    EXPECT_EQ(win->currentSuitName, P::viking);
    EXPECT_EQ(PreviewSkin(), "viking");
    win->SpinnerDown();
    seconds(1);
    win->SpinnerDown();
    seconds(1);
    EXPECT_EQ(win->currentValue, 1) << "wraps above 10";
    EXPECT_THAT(changedEvents, ::testing::ElementsAre(P::none, P::viking, P::none, P::cap));
    win->SpinnerDown();
    seconds(1);
    EXPECT_EQ(win->currentValue, 2);
    EXPECT_EQ(Picture(Focused())->gameObject()->GetComponent<engine::Image>()->sprite,
              suits->GetMarketSuitByName(P::crown)->suit.suitSprite)
        << "the recycled elements show the suits of their values";
    // Still the cap after five turns, as turning never writes the worn suit.
    EXPECT_EQ(engine::Prefs::GetInt("CurrentSuit"), 1);

    win->CloseButton();
    seconds(1);
    EXPECT_EQ(engine::FindObjectOfType<Win_HatsShop>(), nullptr);
    // The crown was on the preview, so closing has to raise one more change, back to the cap.
    EXPECT_EQ(changedEvents.back(), P::cap);
    EXPECT_EQ(engine::Prefs::GetInt("CurrentSuit"), 1);
    EXPECT_EQ(engine::Time::timeScale(), 1) << "the opener gives the time scale back";
}

TEST_F(Wardrobe, TakingASuitOnStoresItMovesTheMarkAndCloses) {
    ASSERT_NE(Open(), nullptr);
    // Nothing is worn at the start, so the wheel opens on 0 and two turns bring the crown at 2.
    win->SpinnerDown();
    seconds(1);
    win->SpinnerDown();
    seconds(1);
    ASSERT_EQ(win->currentSuitName, P::crown);
    EXPECT_FALSE(Marked(Focused()));
    setEvents.clear();
    win->TakeOnButton();
    EXPECT_EQ(engine::Prefs::GetInt("CurrentSuit"), 2);
    // Read before any frame runs, so the mark has to move inside the button call while the window
    // is still there.
    EXPECT_TRUE(Marked(Focused())) << "the mark moves with the worn suit";
    // One press raises the event twice with the same suit, so listeners must cope with a repeat.
    EXPECT_THAT(setEvents, ::testing::ElementsAre(P::crown, P::crown));
    EXPECT_FALSE(suits->IsSuitPlayerOwned(P::crown)) << "taking a suit on records no ownership";
    seconds(1);
    EXPECT_EQ(engine::FindObjectOfType<Win_HatsShop>(), nullptr);
}
