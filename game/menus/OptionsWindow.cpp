/*
 * Runs the options window, the button that opens it, its switches and sliding sub-panels, the
 * progress reset, and the credits window. Opening the options sets the time scale to zero, so the
 * slide and the credits scroll run on unscaled time. The sub-panels share one root that moves
 * between two heights, and currentSubPanel tells the back button whether to close a sub-panel or
 * the window. The credits swap in and out behind a temporary black window. Delayed callbacks reach
 * their window through a Ref, since it may be gone by then.
 */
#include "game/menus/OptionsWindow.h"

#include "engine/core/Log.h"
using engine::Log;

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/services/LinkOpener.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "game/core/GameManager.h"
#include "game/core/GameStateTools.h"
#include "game/core/IRoomController.h"
#include "game/core/Options.h"
#include "game/core/Proxy.h"
#include "game/core/Win_BlackScreen.h"
#include "game/core/windows/WinStorage.h"
#include "game/core/windows/WindowContainer.h"
#include "game/core/windows/WindowsManager.h"
#include "game/level/IChaptersSettings.h"
#include "game/level/ILevelDataStorage.h"
#include "game/menus/GalleryStorage.h"
#include "game/menus/MenuTools.h"

using WindowsSystem::CanvasWins;

namespace {
constexpr float kSlideSeconds = 0.3f;
IOptions* OptionsStore() {
    IGameManager* gm = MenuTools::Services();
    return gm ? gm->Options() : nullptr;
}
void TurnBack(bool on) {
    IGameManager* gm = MenuTools::Services();
    if (IRoomController* rooms = gm ? gm->RoomController() : nullptr) rooms->TurnBackButton(on);
}
}  // namespace

// ---- button --------------------------------------------------------------------------------

void OptionsButton::describe(engine::Schema& s) { s.method("OpenOptions", &OptionsButton::OpenOptions); }
ENGINE_REGISTER(OptionsButton)

void OptionsButton::OpenOptions() {
    // Kept instead of assuming 1: if the game was running at 0.5, it goes back to 0.5.
    const float found = engine::Time::timeScale();
    engine::Time::setTimeScale(0);
    WindowsSystem::WindowContainer* window = MenuTools::OpenWindow(CanvasWins::optionsPanel);
    if (!window) {
        // Without a window there is no hide event to restore the time, so it has to happen here or
        // the game would stay frozen.
        engine::Time::setTimeScale(found);
        return;
    }
    // The value is captured by copy because the callback runs long after this method has returned.
    window->SetOnHideWindow([found] { engine::Time::setTimeScale(found); });
}

// ---- switch --------------------------------------------------------------------------------

void OptionBoolButton::OptionState::describeRecord(engine::RecordSchema<OptionState>& s) {
    s.field("state", &OptionState::state).field("sprite", &OptionState::sprite);
}

void OptionBoolButton::describe(engine::Schema& s) {
    s.field("image", &OptionBoolButton::image)
        .field("optionsType", &OptionBoolButton::optionsType)
        .field("optionStates", &OptionBoolButton::optionStates)
        .method("OnPressButton", &OptionBoolButton::OnPressButton);
}
ENGINE_REGISTER(OptionBoolButton)

void OptionBoolButton::OnEnable() {
    IOptions* options = OptionsStore();
    // The enum value's name is the storage key, so renaming a value changes which item is read. A
    // missing store shows as off.
    UpdateSpriteByState(options ? options->GetValue<bool>(std::string(enumName(optionsType))) : false);
}

void OptionBoolButton::UpdateSpriteByState(bool state) {
    engine::Image* img = image.get();
    if (!img) return;
    for (const OptionState& s : optionStates)
        if (s.state == state) {
            img->SetSprite(s.sprite);
            return;
        }
    // Reached when no entry matches; it removes the picture of the previous state instead of
    // leaving a wrong one.
    img->SetSprite(nullptr);
}

void OptionBoolButton::OnPressButton() {
    IOptions* options = OptionsStore();
    if (!options) return;
    const std::string key(enumName(optionsType));
    // The component keeps no state of its own, so the negation starts from a fresh read: a stored
    // false becomes true, and the entry for true is drawn.
    const bool next = !options->GetValue<bool>(key);
    options->SetValue(key, next, false);
    UpdateSpriteByState(next);
}

// ---- options window ------------------------------------------------------------------------

void Win_OptionsPanel::describe(engine::Schema& s) {
    s.base<WindowsSystem::Win_Basic>()
        .field("root", &Win_OptionsPanel::root)
        .field("languagePanel", &Win_OptionsPanel::languagePanel)
        .field("resetPanel", &Win_OptionsPanel::resetPanel)
        .field("supportPanel", &Win_OptionsPanel::supportPanel)
        .field("blockPanel", &Win_OptionsPanel::blockPanel)
        .method("LanguageButton", &Win_OptionsPanel::LanguageButton)
        .method("ResetButton", &Win_OptionsPanel::ResetButton)
        .method("SupportButton", &Win_OptionsPanel::SupportButton)
        .method("CloseSubPanel", &Win_OptionsPanel::CloseSubPanel)
        .method("OnBackButton", &Win_OptionsPanel::OnBackButton)
        .method("ResetProgress", &Win_OptionsPanel::ResetProgress)
        .method("MailToSupportButton", &Win_OptionsPanel::MailToSupportButton)
        .method("CreditsButton", &Win_OptionsPanel::CreditsButton)
        .method("PrivacyPolicy", &Win_OptionsPanel::PrivacyPolicy)
        .method("Terms", &Win_OptionsPanel::Terms);
}
ENGINE_REGISTER(Win_OptionsPanel)

void Win_OptionsPanel::Show(WindowsSystem::Action onComplete) {
    engine::Ref<Win_OptionsPanel> self(this);
    // The touch cover is lifted only when the base animation has finished. The caller's callback
    // runs after that, even if the window is gone.
    Win_Basic::Show([self, onComplete = std::move(onComplete)] {
        if (Win_OptionsPanel* w = self.get())
            if (engine::GameObject* block = w->blockPanel.get()) block->SetActive(false);
        if (onComplete) onComplete();
    });
}

void Win_OptionsPanel::Hide(WindowsSystem::Action onComplete) {
    engine::Ref<Win_OptionsPanel> self(this);
    Win_Basic::Hide([self, onComplete = std::move(onComplete)] {
        // Leaves the cover on while the window is hidden, so the next Show starts with touches
        // blocked and lifts it at its end.
        if (Win_OptionsPanel* w = self.get())
            if (engine::GameObject* block = w->blockPanel.get()) block->SetActive(true);
        if (onComplete) onComplete();
    });
}

void Win_OptionsPanel::LanguageButton() {
    // The content is chosen before the slide starts, so the right sub-panel is in place while the
    // root moves.
    TurnSubPanel(SubPanel::language);
    OpenSubPanel();
}

void Win_OptionsPanel::ResetButton() {
    TurnSubPanel(SubPanel::reset);
    OpenSubPanel();
}

void Win_OptionsPanel::SupportButton() {
    TurnSubPanel(SubPanel::support);
    OpenSubPanel();
}

// At most one sub-panel is active afterwards; passing none turns all three off. The choice is
// recorded even if a panel reference is empty.
void Win_OptionsPanel::TurnSubPanel(SubPanel subPanel) {
    if (engine::GameObject* p = languagePanel.get()) p->SetActive(subPanel == SubPanel::language);
    if (engine::GameObject* p = resetPanel.get()) p->SetActive(subPanel == SubPanel::reset);
    if (engine::GameObject* p = supportPanel.get()) p->SetActive(subPanel == SubPanel::support);
    currentSubPanel = subPanel;
}

// The height is a target, not an offset: 744 brings a sub-panel out and 0 takes it back. Touches
// stay covered for the whole move, so a second press cannot start a competing slide.
void Win_OptionsPanel::Slide(float height, std::function<void()> done) {
    if (engine::GameObject* block = blockPanel.get()) block->SetActive(true);
    engine::Transform* moving = MenuTools::TransformOf(root);
    engine::Ref<Win_OptionsPanel> self(this);
    // Shared by the animated and the immediate path. The cover goes before `done` runs, and
    // neither step happens if the window no longer exists.
    auto finish = [self, done = std::move(done)] {
        Win_OptionsPanel* w = self.get();
        if (!w) return;
        if (engine::GameObject* block = w->blockPanel.get()) block->SetActive(false);
        if (done) done();
    };
    // With nothing to move no tween would ever complete, so finishing at once keeps the cover from
    // staying on.
    if (!moving) {
        finish();
        return;
    }
    // Unscaled time is essential: OpenOptions has set the time scale to 0, and a scaled tween
    // would never advance.
    engine::DOLocalMoveY(*moving, height, kSlideSeconds).SetEase(engine::Ease::InOutCirc).SetUnscaled().SetLink(this).OnComplete(finish);
}

void Win_OptionsPanel::OpenSubPanel() { Slide(kSubPanelHeight, {}); }

void Win_OptionsPanel::CloseSubPanel() {
    engine::Ref<Win_OptionsPanel> self(this);
    Slide(0, [self] {
        // Cleared only when the slide has ended; until then the back button still counts a
        // sub-panel as open.
        if (Win_OptionsPanel* w = self.get()) w->currentSubPanel = SubPanel::none;
        TurnBack(true);
    });
}

void Win_OptionsPanel::OnBackButton() {
    if (currentSubPanel != SubPanel::none) CloseSubPanel();
    else CloseButton();
}

// Everything is cleared before the event goes out, because listeners read the progress again as
// soon as they hear it. Each service is tested separately, so a missing one does not stop the
// others from being reset.
void Win_OptionsPanel::ResetProgress() {
    IGameManager* gm = MenuTools::Services();
    if (!gm) return;
    if (ILevelDataStorage* progress = gm->LevelDataStorage()) progress->ClearLevelData();
    if (::GalleryStorage* gallery = gm->GalleryStorage()) gallery->Clear();
    if (IChaptersSettings* chapters = gm->ChaptersSettings()) {
        const int count = chapters->GetChaptersCount(true);
        Log::Info("Всего глав: {0}", count);
        // Locks the first chapter too, and the next line opens it again, so that order matters.
        // With three chapters, 1 to 3 are locked and then 1 is unlocked.
        for (int c = 1; c <= count; ++c) chapters->SetChapterState(c, IChaptersSettings::ChapterState::locked);
        chapters->SetChapterState(1, IChaptersSettings::ChapterState::unlocked);
        chapters->LastLoadedChapter(1);
    }
    // The main menu listens for this id and redraws its prizes and its Play button.
    if (IOptions* options = gm->Options()) options->onItemUpdated().invoke("ResetProgress");
    CloseSubPanel();
    if (::GameStateTools* tools = gm->GameStateTools()) tools->ShowSimpleMessage(TranslateTerm("settings_reset_succ"));
}

void Win_OptionsPanel::MailToSupportButton() {
    // The address is a translation: OpenMail checks it and encodes subject and body.
    engine::LinkOpener::OpenMail(TranslateTerm("support_button"), "Tollip Pellix", "Get support");
}

void Win_OptionsPanel::CreditsButton() {
    // OpenWindow has already called Show by this point, and Win_Credits handles its own appearance
    // with its scale and the black window.
    if (WindowsSystem::WindowContainer* window = MenuTools::OpenWindow(CanvasWins::creditsPanel)) window->SetUseCanvasAlpha(false);
}

void Win_OptionsPanel::PrivacyPolicy() {
    IGameManager* gm = MenuTools::Services();
    if (::GameStateTools* tools = gm ? gm->GameStateTools() : nullptr) tools->OpenPrivacyUrl();
}

void Win_OptionsPanel::Terms() {
    IGameManager* gm = MenuTools::Services();
    if (::GameStateTools* tools = gm ? gm->GameStateTools() : nullptr) tools->OpenTermsUrl();
}

// ---- credits -------------------------------------------------------------------------------

void Win_Credits::describe(engine::Schema& s) {
    s.base<WindowsSystem::Win_Basic>()
        .field("scroll", &Win_Credits::scroll)
        .field("autoScrollSpeed", &Win_Credits::autoScrollSpeed)
        .field("startVerticalPos", &Win_Credits::startVerticalPos)
        .method("CloseButton", &Win_Credits::CloseButton);
}
ENGINE_REGISTER(Win_Credits)

void Win_Credits::OpenBlackScreen(std::function<void()> onBlack) {
    engine::GameObject* panel = WindowsSystem::WinStorage::GetWindowByName(CanvasWins::blackScreen);
    WindowsSystem::WindowsManager* windows = WindowsSystem::WindowsManager::instance();
    if (!panel || !windows) {
        if (onBlack) onBlack();
        return;
    }
    // Done before CreateWindow, so the values are in place when the window is made from this
    // panel.
    if (auto* black = panel->GetComponentInChildren<Win_BlackScreen>(true)) black->Setup(1, 1, 1);
    WindowsSystem::WindowContainer* container = windows->CreateWindow(panel);
    if (!container) {
        if (onBlack) onBlack();
        return;
    }
    engine::Ref<WindowsSystem::WindowContainer> ref(container);
    container->Show().SetUseCanvasAlpha(false).SetOnShowWindow([ref, onBlack = std::move(onBlack)] {
        // The swap comes before Close, so it happens while the screen is still covered.
        if (onBlack) onBlack();
        if (WindowsSystem::WindowContainer* c = ref.get()) c->Close(nullptr);
    });
}

// Replaces the base animation instead of calling it. The object is made active but scaled to zero,
// which keeps it invisible until the screen is black; then it jumps to full size.
void Win_Credits::Show(WindowsSystem::Action onComplete) {
    TurnBack(false);
    onWindowMotorShown().invoke();
    gameObject()->SetActive(true);
    transform()->setLocalScale({0, 0, 0});
    engine::Ref<Win_Credits> self(this);
    OpenBlackScreen([self, onComplete = std::move(onComplete)] {
        Win_Credits* w = self.get();
        if (!w) return;
        w->transform()->setLocalScale({1, 1, 1});
        if (onComplete) onComplete();
        // Comes last because MoveContent gives up when the object is not active in the hierarchy,
        // and the text should not scroll before it can be seen.
        w->MoveContent();
    });
}

void Win_Credits::Hide(WindowsSystem::Action onComplete) {
    TurnBack(false);
    engine::Ref<Win_Credits> self(this);
    OpenBlackScreen([self, onComplete = std::move(onComplete)] {
        // Unlike in Show, the caller's callback runs even when the window is already gone, so
        // whoever waits for the hiding is still told.
        if (Win_Credits* w = self.get()) {
            // Reaches the automatic scroll because MoveContent sets this object as the tween's
            // target.
            engine::Tweens::KillTweensOf(w->gameObject());
            w->onWindowMotorHidden().invoke();
        }
        if (onComplete) onComplete();
    });
}

void Win_Credits::MoveContent() {
    if (!gameObject()->activeInHierarchy()) return;
    // Each call starts over, so the previous tween must go first or two of them would write the
    // scroll position at once.
    autoscroll.Kill();
    // A drag let go in the elastic overshoot reads outside 0..1.
    const float from = std::clamp(startVerticalPos, 0.0f, 1.0f);
    // The speed is a divisor below: zero would give no finite duration and a negative speed a
    // negative one.
    if (autoScrollSpeed <= 0) {
        Log::Error("Win_Credits: autoScrollSpeed {0} is not positive; the text does not scroll by itself", autoScrollSpeed);
        return;
    }
    engine::Ref<engine::ScrollRect> view = scroll;
    // Dividing the distance by the speed keeps the pace equal from any start: at 0.05 the whole
    // text takes 20 seconds, and from the middle 0.5 / 0.05 gives 10.
    autoscroll = engine::Tweens::Float(this, from, 0, from / autoScrollSpeed, [view](float v) {
                     if (engine::ScrollRect* s = view.get()) s->setVerticalNormalizedPosition(v);
                 }).SetUnscaled().SetTarget(gameObject());
}

void Win_Credits::OnInitializePotentialDrag(engine::PointerEventData& e) {
    // Stopped here, ahead of the drag itself, so the tween does not pull the text away under the
    // finger.
    autoscroll.Kill();
    if (engine::ScrollRect* s = scroll.get()) s->OnInitializePotentialDrag(e);
}

// This window receives the pointer events, so the drag calls are passed on by hand; without that
// the scroll view would not follow the finger.
void Win_Credits::OnBeginDrag(engine::PointerEventData& e) {
    if (engine::ScrollRect* s = scroll.get()) s->OnBeginDrag(e);
}

void Win_Credits::OnDrag(engine::PointerEventData& e) {
    if (engine::ScrollRect* s = scroll.get()) s->OnDrag(e);
}

void Win_Credits::OnEndDrag(engine::PointerEventData& e) {
    engine::ScrollRect* s = scroll.get();
    if (!s) return;
    s->OnEndDrag(e);
    // Read after the scroll view has handled the release. It overwrites the start position, so the
    // scroll goes on from there: let go at 0.4 with speed 0.1, the rest takes 4 seconds.
    startVerticalPos = s->verticalNormalizedPosition();
    MoveContent();
}
