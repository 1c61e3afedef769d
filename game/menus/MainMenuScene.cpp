/*
 * Drives the main menu scene, the lives panel and two buttons that open a web address. On waking,
 * the scene starts its music, sets prizes and buttons from the player's progress, and subscribes
 * to the options event so that a progress reset redraws them. Showing Play as locked and acting on
 * a press both go through PlayTarget, which keeps the two in agreement. The lives panel draws
 * itself on enable and again on wallet events from a listener on its own object. Services are
 * looked up at the moment of use, not stored.
 */
#include "game/menus/MainMenuScene.h"

#include "engine/core/Log.h"
using engine::Log;

#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "engine/core/SceneManager.h"
#include "engine/services/LinkOpener.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/core/Schema.h"
#include "game/core/GameStateTools.h"
#include "game/core/IGameManager.h"
#include "game/core/ILoader.h"
#include "game/core/Options.h"
#include "game/core/Proxy.h"
#include "game/core/TempVariables.h"
#include "game/core/Wallet.h"
#include "game/core/WalletListener.h"
#include "game/core/windows/WaitingPanel.h"
#include "game/level/IChaptersSettings.h"
#include "game/menus/ComicsController.h"
#include "game/menus/MenuTools.h"
#include "game/menus/SuitsSettings.h"

namespace PellixScripts {


void MainMenuScene::describe(engine::Schema& s) {
    s.field("chapterPrizes", &MainMenuScene::chapterPrizes)
        .field("wardrobeButton", &MainMenuScene::wardrobeButton)
        .field("playButton", &MainMenuScene::playButton)
        .method("PlayButton", &MainMenuScene::PlayButton);
}
ENGINE_REGISTER(MainMenuScene)

void MainMenuScene::Awake() {
    // Comes ahead of the service check below, so the spinner is dealt with even when the rest of
    // the set-up is skipped.
    if (auto* spinner = IGameManager::Instance()->WaitingPanel()) spinner->Turn(false, 5, nullptr);
    IGameManager* gm = MenuTools::Services();
    if (!gm) return;
    if (::Proxy* proxy = gm->Proxy()) proxy->PlayMusic(MusicClipName::mainMenuTheme, 3, true, false);
    StartGame();
    CheckWardrobeButtonVisible();
    ::TempVariables* temp = gm->TempVariables();
    // The flag lives in the shared temporary variables, not in this scene, so coming back to the
    // menu does not repeat the check. It is set even when the tools are missing, so there is no
    // second try.
    if (temp && !temp->checkedNewChapters) {
        if (::GameStateTools* tools = gm->GameStateTools()) tools->CheckForNewChapters();
        temp->checkedNewChapters = true;
    }
    if (IOptions* options = gm->Options()) {
        options->onItemUpdated().add(this, &MainMenuScene::OnOptionsUpdate);
        // Remembers that the handler was really added; OnDestroy removes it only in that case.
        subscribed_ = true;
    }
    CheckPlayButton();
}

void MainMenuScene::OnDestroy() {
    if (!subscribed_) return;
    IGameManager* gm = MenuTools::Services();
    // Object and method must be the same pair that Awake added. Left in place, the event would
    // call into a destroyed scene.
    if (IOptions* options = gm ? gm->Options() : nullptr) options->onItemUpdated().remove(this, &MainMenuScene::OnOptionsUpdate);
}

void MainMenuScene::StartGame() { ShowPrizes(); }

void MainMenuScene::ShowPrizes() {
    IGameManager* gm = MenuTools::Services();
    IChaptersSettings* chapters = gm ? gm->ChaptersSettings() : nullptr;
    if (!chapters) return;
    // The index is zero-based and chapters start at 1: three entries ask for chapters 1, 2 and 3.
    // An empty slot is skipped, though its chapter's state is still logged.
    for (size_t i = 0; i < chapterPrizes.size(); ++i) {
        const int chapter = int(i) + 1;
        const auto state = chapters->GetChapterState(chapter);
        Log::Info("Глава {0}:{1}", chapter, enumName(state));
        // The false case matters as much as the true one: after a reset it hides prizes that were
        // already showing.
        if (engine::GameObject* prize = chapterPrizes[i].get()) prize->SetActive(state == IChaptersSettings::ChapterState::passed);
    }
}

void MainMenuScene::CheckWardrobeButtonVisible() {
    engine::GameObject* button = wardrobeButton.get();
    if (!button) return;
    IGameManager* gm = MenuTools::Services();
    ::GameStateTools* tools = gm ? gm->GameStateTools() : nullptr;
    // Missing tools count as no level passed. The limit is inclusive: with a minimum of 5, four
    // passed levels hide the button and five show it.
    const int passed = tools ? tools->HowManyLevelsPassed() : 0;
    button->SetActive(passed >= SuitsSettings::GetSettings().minLevelForShowSuitsButtonInMainMenu);
}

// Reacts to one id only, which the options window raises after it has cleared the records, so both
// calls below read the new state.
void MainMenuScene::OnOptionsUpdate(const std::string& itemId) {
    if (itemId == "ResetProgress") {
        ShowPrizes();
        CheckPlayButton();
    }
}

// With nothing passed, or with no tools to ask, the answer is the scene of chapter 1, level 1. An
// empty string means the chapter settings are missing; both callers treat that as not shipped.
std::string MainMenuScene::PlayTarget() {
    IGameManager* gm = MenuTools::Services();
    ::GameStateTools* tools = gm ? gm->GameStateTools() : nullptr;
    if (tools && tools->HowManyLevelsPassed() > 0) return "ChapterSelect";
    IChaptersSettings* chapters = gm ? gm->ChaptersSettings() : nullptr;
    return chapters ? chapters->GetLevelSceneName({1, 1}) : std::string();
}

void MainMenuScene::CheckPlayButton() {
    engine::GameObject* play = playButton.get();
    if (!play) return;
    const std::string target = PlayTarget();
    const bool shipped = !target.empty() && engine::Scenes().SceneExists(target);
    if (!shipped) Log::Info("MainMenuScene: Play leads to the scene \"{0}\", which is not shipped yet; Play stays locked", target);
    // Written in both directions, so a later call can unlock a button that an earlier one locked.
    if (auto* button = play->GetComponent<engine::Button>()) button->interactable = shipped;
}

void MainMenuScene::PlayButton() {
    IGameManager* gm = MenuTools::Services();
    ILoader* loader = gm ? gm->Loader() : nullptr;
    if (!loader) return;
    // Worked out again at the press instead of relying on the button's state, because this method
    // is registered by name and progress may have changed since the last check.
    const std::string target = PlayTarget();
    if (target.empty() || !engine::Scenes().SceneExists(target)) {
        Log::Info("MainMenuScene: Play is locked while \"{0}\" is not shipped", target);
        return;
    }
    if (target == "ChapterSelect") {
        loader->LoadSceneWithCurtains("ChapterSelect", RoomType::chapterSelect);
        return;
    }
    if (::Proxy* proxy = gm->Proxy()) proxy->PlayMusic(MusicClipName::none, 1, false, true);
    // The first level is not loaded directly; its scene name served only for the check above. The
    // level goes into the preferences as JSON before the comic scene is requested, so that it is
    // already there when that scene starts.
    engine::Prefs::SetString(ComicsController::COMICS_LEVEL, ILevelDataStorage::Level(1, 1).ToJSON());
    loader->LoadSceneWithBlackScreen("ComicBook", RoomType::comicBook, 1, 1, nullptr);
}

}  // namespace PellixScripts

// ---- lives panel ---------------------------------------------------------------------------

void HeartsPanel::describe(engine::Schema& s) {
    s.field("counter", &HeartsPanel::counter)
        .field("infinity", &HeartsPanel::infinity)
        .field("timer", &HeartsPanel::timer)
        .field("all", &HeartsPanel::all)
        .method("OnWalletUpdate", &HeartsPanel::OnWalletUpdate)
        .method("PlusButton", &HeartsPanel::PlusButton);
}
ENGINE_REGISTER(HeartsPanel)

void HeartsPanel::OnEnable() {
    // The listener has to sit on the same object. Without one the panel is still drawn once by the
    // call below, but gets no wallet events.
    if (auto* listener = gameObject()->GetComponent<WalletListener>())
        walletToken_ = listener->onWalletUpdate.AddListener(this, [this] { OnWalletUpdate(); });
    OnWalletUpdate();
}

void HeartsPanel::OnDisable() {
    // The token from OnEnable identifies the callback to remove, so each enable and disable pair
    // leaves no second subscription behind.
    if (auto* listener = gameObject()->GetComponent<WalletListener>()) listener->onWalletUpdate.RemoveListener(walletToken_);
    walletToken_ = 0;
}

void HeartsPanel::OnDestroy() {
    IGameManager* gm = MenuTools::Services();
    // Keeps the timer manager from holding a pointer to a destroyed panel.
    if (ITimerManager* timers = gm ? gm->TimerManager() : nullptr) timers->RemoveTickerListener(this);
}

void HeartsPanel::OnWalletUpdate() {
    IGameManager* gm = MenuTools::Services();
    IWallet* wallet = gm ? gm->Wallet() : nullptr;
    IOptions* options = gm ? gm->Options() : nullptr;
    const int hearts = wallet ? wallet->GetValue<int>("Hearts") : 0;
    const int maxHearts = options ? options->GetValue<int>("MaxHearts") : 0;
    // Unlimited hearts: the count and the full test are taken and change nothing.
    (void)(hearts >= maxHearts);
    TurnObjectsByState(true);
}

// The argument is ignored, so every call gives the same picture. The three texts are components
// and are switched through their owning objects, while the icon reference is the object itself.
void HeartsPanel::TurnObjectsByState(bool) {
    if (engine::Text* t = counter.get()) t->gameObject()->SetActive(false);
    if (engine::Text* t = timer.get()) t->gameObject()->SetActive(false);
    if (engine::Text* t = all.get()) t->gameObject()->SetActive(true);
    if (engine::GameObject* icon = infinity.get()) icon->SetActive(true);
}

void HeartsPanel::SetTextByState(bool, int) {}

void HeartsPanel::UpdateListener() {
    IGameManager* gm = MenuTools::Services();
    ITimerManager* timers = gm ? gm->TimerManager() : nullptr;
    if (!timers) return;
    // The text callback can run after the panel is gone, so it holds a Ref and tests it instead of
    // capturing a bare pointer. The other callback captures nothing and looks the services up
    // again when it runs.
    engine::Ref<HeartsPanel> self(this);
    timers->GetFormattedTimerByTimerID(
        HEARTS_TIMER, TimeFormat::ms,
        [self](const std::string& text) {
            if (HeartsPanel* p = self.get())
                if (engine::Text* t = p->timer.get()) t->text = text;
        },
        [] {
            IGameManager* g = MenuTools::Services();
            if (IWallet* wallet = g ? g->Wallet() : nullptr) wallet->CheckHearts();
        });
}

void HeartsPanel::RemoveListener(const std::string& timerID) {
    // Other timers' ids are ignored, so only the hearts timer can take the panel off the ticker
    // list.
    if (timerID != HEARTS_TIMER) return;
    IGameManager* gm = MenuTools::Services();
    if (ITimerManager* timers = gm ? gm->TimerManager() : nullptr) timers->RemoveTickerListener(this);
}

void HeartsPanel::PlusButton() {
    IGameManager* gm = MenuTools::Services();
    if (IWallet* wallet = gm ? gm->Wallet() : nullptr) wallet->AddHeart(1);
}

// The address is a registered field: a press opens whatever the component holds then, with the
// header's value as the default.
void FacebookButton::describe(engine::Schema& s) { s.field("url", &FacebookButton::url).method("GoToFacebook", &FacebookButton::GoToFacebook); }
ENGINE_REGISTER(FacebookButton)
void FacebookButton::GoToFacebook() { engine::LinkOpener::OpenURL(url); }

void TwitterButton::describe(engine::Schema& s) { s.field("url", &TwitterButton::url).method("GoToTwitter", &TwitterButton::GoToTwitter); }
ENGINE_REGISTER(TwitterButton)
void TwitterButton::GoToTwitter() { engine::LinkOpener::OpenURL(url); }
