/*
 * Checks the options window, its language buttons and the credits panel by calling their handlers
 * directly and running frames until the animations have settled. The panels are instantiated from
 * their resources under a new canvas, or opened through OptionsButton where the time scale
 * matters. Results are read in up to three places: the stored preferences, the options service
 * with its update event, and the visible objects. Language and time scale are set through static
 * accessors, so the tests that depend on them set them first.
 */
#include "MenusFixtures.h"

#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "engine/ui/ScrollRect.h"
#include "engine/core/Transform.h"
#include "engine/localization/Localization.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/windows/WindowsManager.h"
#include "game/menus/LanguageSelect.h"
#include "game/menus/OptionsWindow.h"

namespace menustest {
namespace {

// Shares its name with the subject of the tests; the window class itself is Win_OptionsPanel.
class OptionsWindow : public MenusTest {
protected:
    // Instantiates the panel directly instead of going through OptionsButton. The one frame lets
    // the new objects start up before a test touches them.
    Win_OptionsPanel* Open() {
        auto* canvas = engine::GameObject::Create("Canvas");
        canvas->AddComponent<engine::Canvas>();
        engine::GameObject* panel = engine::Instantiate(engine::Resources::Load("Windows/Wins/optionsPanel"), canvas->transform());
        frames(1);
        return panel->GetComponent<Win_OptionsPanel>();
    }
    std::vector<LanguageButton*> LanguageButtons(Win_OptionsPanel* win) {
        return win->gameObject()->GetComponentsInChildren<LanguageButton>(false);
    }
};

// Fills every store with a value that differs from its reset state, then checks which ones the
// reset clears. Suits and options must survive it.
TEST_F(OptionsWindow, AResetClearsProgressAndGalleryAndLocksEveryChapterButTheFirst) {
    Complete({1, 5}, 3);
    galleryStore->SetExhbitState(5, GalleryStorage::ExhibitStates::shown);
    // Chapter 2 starts as passed and the last loaded chapter as 3, so the later locked and 0 can
    // only come from the reset.
    chapters->SetChapterState(2, IChaptersSettings::ChapterState::passed);
    chapters->LastLoadedChapter(3);
    engine::Prefs::SetString("StoredSuits", R"({"suits":[]})");
    engine::Prefs::SetString("CurrentSuit", "hatGreen");
    const std::string optionsBefore = engine::Prefs::GetString("Options");
    std::vector<std::string> updates;
    options->onItemUpdated().add([&](const std::string& key) { updates.push_back(key); });

    Open()->ResetProgress();

    EXPECT_FALSE(engine::Prefs::HasKey("LevelSaveDataList"));
    EXPECT_FALSE(engine::Prefs::HasKey("Gallery"));
    EXPECT_EQ(galleryStore->GetExhibitState(5), GalleryStorage::ExhibitStates::none);
    EXPECT_TRUE(progress->GetLevelsSavedData().saveData.empty());
    // Four chapters are configured but the count logged is 3, as the fourth is not available.
    EXPECT_TRUE(log.contains("Всего глав: 3"));
    EXPECT_EQ(engine::Prefs::GetInt("Chapter1State"), int(IChaptersSettings::ChapterState::unlocked));
    EXPECT_EQ(engine::Prefs::GetInt("Chapter2State"), int(IChaptersSettings::ChapterState::locked));
    EXPECT_EQ(engine::Prefs::GetInt("Chapter3State"), int(IChaptersSettings::ChapterState::locked));
    EXPECT_EQ(engine::Prefs::GetInt("LastLoadedChapter"), 0);
    // Comparing the whole list also fails on a second or an unexpected update, not just on a
    // missing one.
    EXPECT_EQ(updates, std::vector<std::string>{"ResetProgress"});
    EXPECT_EQ(engine::Prefs::GetString("StoredSuits"), R"({"suits":[]})");
    EXPECT_EQ(engine::Prefs::GetString("CurrentSuit"), "hatGreen");
    EXPECT_EQ(engine::Prefs::GetString("Options"), optionsBefore);
}

TEST_F(OptionsWindow, TheSoundSwitchStoresItsNegationAndShowsItsSprite) {
    Win_OptionsPanel* win = Open();
    OptionBoolButton* sound = nullptr;
    for (auto* b : win->gameObject()->GetComponentsInChildren<OptionBoolButton>(true))
        if (b->optionsType == OptionBoolButton::OptionsType::Sound) sound = b;
    ASSERT_NE(sound, nullptr);
    std::vector<std::string> updates;
    options->onItemUpdated().add([&](const std::string& key) { updates.push_back(key); });
    // The two entries may come in either order, so the sprite is picked by its state flag. If
    // entry 0 has state true, it holds the "on" sprite and entry 1 the "off" sprite; otherwise
    // they swap.
    const auto onSprite = sound->optionStates[0].state ? sound->optionStates[0].sprite : sound->optionStates[1].sprite;
    const auto offSprite = sound->optionStates[0].state ? sound->optionStates[1].sprite : sound->optionStates[0].sprite;
    // The sound is on by default, which is why the first press below stores false and the second
    // true.
    EXPECT_EQ(sound->image->sprite, onSprite);
    sound->OnPressButton();
    EXPECT_FALSE(options->GetValue<bool>("Sound"));
    EXPECT_EQ(updates, std::vector<std::string>{"Sound"});
    EXPECT_EQ(sound->image->sprite, offSprite);
    sound->OnPressButton();
    EXPECT_TRUE(options->GetValue<bool>("Sound"));
    // With no entry for the new state the image loses its sprite instead of keeping the previous
    // one.
    sound->optionStates.clear();
    sound->OnPressButton();
    EXPECT_EQ(sound->image->sprite, nullptr);
}

TEST_F(OptionsWindow, TheBackActionClosesASubPanelFirstThenTheWindow) {
    // A value other than 1 tells restoring the scale found at the opening apart from simply
    // setting it back to 1.
    engine::Time::setTimeScale(0.5f);
    OptionsButton* button = engine::GameObject::Create("Options")->AddComponent<OptionsButton>();
    button->OpenOptions();
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0);
    frames(60);
    auto* win = engine::FindObjectOfType<Win_OptionsPanel>();
    ASSERT_NE(win, nullptr);
    EXPECT_FALSE(win->blockPanel->activeSelf());
    win->ResetButton();
    EXPECT_EQ(win->currentSubPanel, Win_OptionsPanel::SubPanel::reset);
    EXPECT_TRUE(win->resetPanel->activeSelf());
    // Half a second of frames must complete the slide to kSubPanelHeight, although opening the
    // window has set the time scale to 0.
    frames(30);
    EXPECT_NEAR(win->root->transform()->localPosition().y, Win_OptionsPanel::kSubPanelHeight, 1e-3f);
    // With a sub-panel open, the back action only slides the root back to 0 and leaves the window
    // alive. The next one, with currentSubPanel at none, closes the window, and its object is gone
    // within 60 frames.
    win->OnBackButton();
    frames(30);
    EXPECT_EQ(win->currentSubPanel, Win_OptionsPanel::SubPanel::none);
    EXPECT_NEAR(win->root->transform()->localPosition().y, 0, 1e-3f);
    EXPECT_TRUE(win->gameObject()->activeInHierarchy());
    win->OnBackButton();
    frames(60);
    EXPECT_EQ(engine::FindObjectOfType<Win_OptionsPanel>(), nullptr);
    // The time scale found at the opening comes back.
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.5f);
}

TEST_F(OptionsWindow, TheLanguageListOffersEveryLanguageAndMarksTheCurrentOne) {
    // Fixes the starting language, as the checks below need English to be current before the
    // switch.
    engine::Localization::Get().SetLanguage("English");
    Win_OptionsPanel* win = Open();
    win->LanguageButton();
    frames(2);
    auto buttons = LanguageButtons(win);
    ASSERT_EQ(buttons.size(), 14u);
    EXPECT_EQ(buttons.front()->Language, "English");
    EXPECT_EQ(buttons.back()->Language, "Chinese");
    EXPECT_EQ(buttons[1]->langText->text, "РУССКИЙ");

    // Index 1 is the Russian entry, as its label above shows. One press must update the
    // localization, the options and both preference keys.
    buttons[1]->ApplyLanguage();
    frames(1);
    EXPECT_EQ(engine::Localization::Get().CurrentLanguage(), "Russian");
    EXPECT_EQ(options->GetValue<std::string>("Language"), "Russian");
    EXPECT_EQ(engine::Prefs::GetString("UsersLanguageCode"), "ru");
    EXPECT_EQ(engine::Prefs::GetString("UsersLanguageName"), "Russian");
    // Each bool adds 0 or 1: of 14 buttons only the current language's is not pressable, leaving
    // 13, and only that one is marked.
    int pressable = 0, marked = 0;
    for (auto* b : buttons) {
        pressable += b->button->interactable;
        marked += b->mark->activeSelf();
    }
    EXPECT_EQ(pressable, 13);
    EXPECT_EQ(marked, 1);
    EXPECT_FALSE(buttons[1]->button->interactable);
    EXPECT_TRUE(buttons[1]->mark->activeSelf());
    // The labels of the window follow.
    auto* title = win->transform()->Find("Box/Frame/Root/Main/Title");
    ASSERT_NE(title, nullptr);
    // TranslateTerm is evaluated after the switch, so the expected title is already the Russian
    // one.
    EXPECT_EQ(title->gameObject()->GetComponent<engine::Text>()->text, TranslateTerm("text_Settings"));
    engine::Localization::Get().SetLanguage("English");
}

TEST_F(OptionsWindow, ALanguageTheFacilityDoesNotKnowChangesNothing) {
    engine::Localization::Get().SetLanguage("English");
    // A bare button without label, mark or window is enough, because an unknown language must be
    // refused before anything is stored.
    auto* b = engine::GameObject::Create("Lang")->AddComponent<LanguageButton>();
    b->Language = "Klingon";
    b->ApplyLanguage();
    EXPECT_TRUE(log.contains("      HasLanguage = False"));
    EXPECT_TRUE(log.contains("      Language = Klingon"));
    EXPECT_TRUE(log.contains("      Current = English"));
    EXPECT_EQ(engine::Localization::Get().CurrentLanguage(), "English");
    EXPECT_FALSE(engine::Prefs::HasKey("UsersLanguageCode"));
}

TEST_F(OptionsWindow, TheCreditsScrollAtTheirSpeedAndGoOnFromWhereADragLeftThem) {
    auto* canvas = engine::GameObject::Create("Canvas");
    canvas->AddComponent<engine::Canvas>();
    engine::GameObject* panel = engine::Instantiate(engine::Resources::Load("Windows/Wins/creditsPanel"), canvas->transform());
    auto* credits = panel->GetComponent<Win_Credits>();
    ASSERT_NE(credits, nullptr);
    // The speed is in normalized positions per second: at 0.05 the way from 1 (top) to 0 (bottom)
    // takes 20 s, so 10 s reach 0.5.
    credits->autoScrollSpeed = 0.05f;
    frames(2);
    auto pos = [&] { return credits->scroll->verticalNormalizedPosition(); };
    credits->MoveContent();
    // The cast may cut off a frame. One frame moves 0.05 / 60, about 0.0008, well inside the
    // tolerance of 0.01.
    frames(int(10 / kDt));
    EXPECT_NEAR(pos(), 0.5f, 0.01f);
    // Together with the first 10 s this makes 20.5 s, half a second more than the full scroll
    // needs.
    frames(int(10.5f / kDt));
    EXPECT_NEAR(pos(), 0, 0.001f);
    // A drag let go halfway: the rest takes 10 s, at the same speed.
    credits->startVerticalPos = 0.5f;
    credits->MoveContent();
    // At 0.05 per second, 5 s take 0.25 off the starting 0.5.
    frames(int(5 / kDt));
    EXPECT_NEAR(pos(), 0.25f, 0.01f);
    // Let go in the overshoot above the top: it starts from the top.
    credits->startVerticalPos = 1.3f;
    credits->MoveContent();
    frames(1);
    EXPECT_NEAR(pos(), 1, 0.01f);
    // A speed of 0 gives no finite scrolling time, so MoveContent must log an error.
    credits->autoScrollSpeed = 0;
    credits->MoveContent();
    EXPECT_TRUE(log.containsError("autoScrollSpeed 0 is not positive"));
}

}  // namespace
}  // namespace menustest
