/*
 * Runs the wardrobe window, in which a SpinnerMagnet turns through the available suits and the
 * focused one can be put on. OnEnable loads the list and starts the wheel; once its elements
 * exist, SpinnerOnSetup writes them and brings the worn suit to the centre. From then on OnSwap
 * rewrites an element that changes ends, and OnSpinnerValueChange turns the focus into
 * currentSuitName and passes it to ChangeSuit. Wheel values and list positions are tied together
 * by Wrap, and the event tokens record which subscriptions are open.
 */
#include "game/menus/Win_HatsShop.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Text.h"
#include "engine/core/Schema.h"
#include "game/core/IGameManager.h"
#include "game/core/windows/WindowContainer.h"
#include "game/level/IChaptersSettings.h"
#include "game/menus/IPellixHatsController.h"
#include "game/menus/MenuTools.h"

using engine::Log;

namespace PellixScripts {

namespace {

IPellixHatsController* Suits() {
    IGameManager* gm = IGameManager::Existing();
    return gm ? gm->PellixSuitsController() : nullptr;
}

// The remainder of a negative number is negative in C++, hence the added count: with 11 suits, -1
// gives 10 and 11 gives 0. A count of 0 gives 0, which is no valid index into an empty list, so
// callers test for that first.
int Wrap(int v, int count) { return count > 0 ? ((v % count) + count) % count : 0; }

// Follows the first child four levels down, which ties it to the prefab's nesting. A shorter chain
// gives null.
engine::Transform* PictureOf(engine::RectTransform* element) {
    engine::Transform* t = element ? element->transform() : nullptr;
    for (int depth = 0; depth < 4 && t; ++depth) t = t->childCount() > 0 ? t->GetChild(0) : nullptr;
    return t;
}

}  // namespace

// ---- the check mark ----------------------------------------------------------------------------

void SuitCheckMark::OnEnable() {
    if (subscribed_) return;
    if (IPellixHatsController* suits = Suits()) {
        suits->OnCurrentSuitSet().add(this, &SuitCheckMark::OnCurrentSuitChanged);
        // Set only when there was a controller to subscribe to, so a later enable tries again
        // otherwise.
        subscribed_ = true;
    }
}

void SuitCheckMark::OnDisable() {
    if (!subscribed_) return;
    if (IPellixHatsController* suits = Suits()) suits->OnCurrentSuitSet().remove(this, &SuitCheckMark::OnCurrentSuitChanged);
    // Cleared even when the controller is gone, so that the next enable subscribes afresh.
    subscribed_ = false;
}

// The event reports only later changes, so the mark is brought up to date here at once. Recycled
// wheel elements come through here each time they receive another suit.
void SuitCheckMark::Setup(PellixSuitName suitName) {
    mainSuitName = suitName;
    IPellixHatsController* suits = Suits();
    OnCurrentSuitChanged(suits ? suits->GetCurrentSuitName() : PellixSuitName::none);
}

void SuitCheckMark::OnCurrentSuitChanged(PellixSuitName suitName) {
    // Every mark compares for itself, so one event switches the old suit's mark off and the new
    // one's on.
    if (engine::Image* mark = image.get()) mark->setEnabled(suitName == mainSuitName);
}

void SuitCheckMark::describe(engine::Schema& s) {
    s.field("mainSuitName", &SuitCheckMark::mainSuitName).field("image", &SuitCheckMark::image);
}
ENGINE_REGISTER(SuitCheckMark)

// ---- the window --------------------------------------------------------------------------------

void Win_HatsShop::OnEnable() {
    IPellixHatsController* suits = Suits();
    PellixSuitsList* list = suits ? suits->GetPellixSuitsList() : nullptr;
    availableSuitsList = list ? list->GetAvailableSuitsList() : SuitMarketList{};
    // The last position in the list: 11 suits give 10, an empty list gives -1.
    maxValue = static_cast<int>(availableSuitsList.size()) - 1;
    // Game time stands still from here, which is why this window's tweens run unscaled.
    engine::Time::setTimeScale(0);
    transform()->setLocalScale({0, 0, 0});
    if (engine::Button* ok = okButton.get()) ok->transform()->setLocalScale({0, 0, 0});
    SpinnerMagnet* wheel = spinner.get();
    if (!wheel) return;
    // The magnet stays off until the wheel is dragged or CheckOkButton runs.
    wheel->TurnMagnet(false);
    if (availableSuitsList.empty()) {
        // Nothing to turn: the wheel stays empty and only the close button works.
        Log::Error("Win_HatsShop: the settings offer no suits");
        return;
    }
    // Old subscriptions go first; otherwise a window enabled again would hear each event twice.
    Unsubscribe();
    wheel->Setup(spinnerTextPrefab.get(), static_cast<float>(minValue), static_cast<float>(maxValue), 1);
    // Setup builds the elements over two frames, so subscribing after the call is still in time
    // for onSetup.
    setupToken_ = wheel->onSetup.add(this, &Win_HatsShop::SpinnerOnSetup);
    swapToken_ = wheel->onSwap.add(this, &Win_HatsShop::OnSwap);
    valueToken_ = wheel->onValueChange.add(this, &Win_HatsShop::OnSpinnerValueChange);
}

void Win_HatsShop::OnDisable() { Unsubscribe(); }

void Win_HatsShop::Unsubscribe() {
    SpinnerMagnet* wheel = spinner.get();
    if (!wheel) return;
    // A token must be given back to the event it came from, so these three are told apart by
    // address. Zero means not subscribed, which makes a second call do nothing.
    for (engine::EventToken* t : {&setupToken_, &swapToken_, &dragToken_}) {
        if (*t) {
            if (t == &setupToken_) wheel->onSetup.remove(*t);
            else if (t == &swapToken_) wheel->onSwap.remove(*t);
            else wheel->onDrag.remove(*t);
        }
        *t = 0;
    }
    // Both of these belong to onValueChange.
    for (engine::EventToken* t : {&valueToken_, &okToken_}) {
        if (*t) wheel->onValueChange.remove(*t);
        *t = 0;
    }
}

void Win_HatsShop::Show(WindowsSystem::Action onShown) {
    onWindowMotorShown().invoke();
    // Activating an inactive window runs OnEnable, which sets the scale to 0, so this must come
    // before the tween that grows it to 1.
    gameObject()->SetActive(true);
    if (auto* group = canvasGroup.get()) group->alpha = 1;
    engine::DOScale(*transform(), 1.0f, 0.3f)
        .SetEase(engine::Ease::OutBack)
        .SetUnscaled()
        .SetLink(this)
        .OnComplete([onShown = std::move(onShown)] {
            if (onShown) onShown();
        });
}

void Win_HatsShop::Hide(WindowsSystem::Action onHidden) {
    engine::Ref<Win_HatsShop> self(this);
    engine::DOScale(*transform(), 0.0f, 0.3f)
        .SetEase(engine::Ease::InBack)
        .SetUnscaled()
        .SetLink(this)
        .OnComplete([self, onHidden = std::move(onHidden)] {
            Win_HatsShop* win = self.get();
            // With the window gone neither callback runs; otherwise the window's own onComplete
            // receives the last value before onHidden is called.
            if (!win) return;
            win->onWindowMotorHidden().invoke();
            if (win->onComplete) win->onComplete(win->currentValue);
            if (onHidden) onHidden();
        });
}

void Win_HatsShop::SpinnerOnSetup(const std::vector<engine::RectTransform*>& elements) {
    SpinnerMagnet* wheel = spinner.get();
    // Setup is reported once per opening, so the subscription ends with its first call.
    if (wheel && setupToken_) wheel->onSetup.remove(setupToken_);
    setupToken_ = 0;
    for (size_t i = 0; i < elements.size(); ++i) WriteElement(elements[i], static_cast<int>(i));
    const PellixSuitName worn = Suits() ? Suits()->GetCurrentSuitName() : PellixSuitName::none;
    int at = -1;
    for (size_t i = 0; i < availableSuitsList.size(); ++i)
        if (availableSuitsList[i].suit.suitName == worn) {
            at = static_cast<int>(i);
            break;
        }
    // A worn suit that is not among the available ones leaves at on -1, and the wheel starts at
    // the first entry.
    SetSpinnerValue(at < 0 ? 0 : at);
    if (!wheel) return;
    dragToken_ = wheel->onDrag.add(this, &Win_HatsShop::OnDrag);
    okToken_ = wheel->onValueChange.add(this, &Win_HatsShop::TurnOkButton);
}

void Win_HatsShop::SetSpinnerValue(int val) {
    SpinnerMagnet* wheel = spinner.get();
    if (!wheel) return;
    // A reversed wheel counts its indices from the other end: with maxValue 10, value 3 becomes
    // index 7.
    if (wheel->reverse) val = maxValue - val;
    const int count = wheel->allElements + 1;
    // currentIndex belongs to child position 0, while val should appear addIndexToCenter positions
    // further on. With 11 values from 0, val 1 and an offset of 2, this wraps -1 to 10; the
    // children then show 10, 0, 1, with 1 in the centre.
    wheel->currentIndex = Wrap(val - minValue - wheel->addIndexToCenter, count);
    int k = wheel->currentIndex;
    for (int i = 0; i < wheel->scrollElements; ++i) {
        WriteElement(wheel->GetElement(i), wheel->reverse ? maxValue - k : k + minValue);
        k = k + 1 > wheel->allElements ? 0 : k + 1;
    }
    // The same child may still be in focus but now holds another value, so the wheel has to report
    // it again for currentSuitName to follow.
    wheel->UpdateOnFocused();
}

void Win_HatsShop::WriteElement(engine::RectTransform* element, int value) {
    if (!element) return;
    if (element->transform()->childCount() > 0)
        if (auto* label = element->transform()->GetChild(0)->gameObject()->GetComponent<engine::Text>()) label->SetText(std::to_string(value));
    // The label shows the value as it is, while the picture wraps it into the list.
    SetSprite(value, element);
}

void Win_HatsShop::SetSprite(int id, engine::RectTransform* element) {
    IPellixHatsController* suits = Suits();
    PellixSuitsList* list = suits ? suits->GetPellixSuitsList() : nullptr;
    const std::vector<SuitMarket> available = list ? list->GetAvailableSuitsList() : std::vector<SuitMarket>{};
    // More wheel elements than suits: the values wrap, and no element asks beyond the list.
    if (available.empty()) return;
    const SuitMarket& entry = available[static_cast<size_t>(Wrap(id, static_cast<int>(available.size())))];
    engine::Transform* picture = PictureOf(element);
    if (!picture) return;
    if (auto* image = picture->gameObject()->GetComponent<engine::Image>()) {
        // The sprite goes in before the native size is taken, since the size comes from it.
        image->SetSprite(entry.suit.suitSprite);
        image->SetNativeSize();
    }
    if (auto* mark = picture->gameObject()->GetComponent<SuitCheckMark>()) mark->Setup(entry.suit.suitName);
}

void Win_HatsShop::OnSwap(int direction, engine::RectTransform* element) {
    SpinnerMagnet* wheel = spinner.get();
    if (!wheel) return;
    wheel->currentIndex += direction;
    const bool reversed = wheel->reverse;
    int value = 0;
    if (direction == 1) {
        // From 2 upward, t means the bottom child has passed the last index. With allElements 10,
        // five children and minValue 0, moving to currentIndex 6 gives t = 1 and value 10; moving
        // to 7 gives t = 2 and value 0.
        const int t = wheel->currentIndex + wheel->scrollElements - wheel->allElements;
        if (t > 1) {
            value = reversed ? maxValue - t + 2 : t + minValue - 2;
            // The top child itself has now passed the end: in the same example currentIndex 11
            // gives t = 6 and value 4, and the index restarts at 0, so the children show 0 to 4.
            if (t > wheel->scrollElements) wheel->currentIndex = 0;
        } else {
            value = reversed ? maxValue - wheel->scrollElements - wheel->currentIndex + 1
                             : wheel->scrollElements + wheel->currentIndex + minValue - 1;
        }
    } else {
        // Going up from index 0 continues at the last index, and the element that is now on top
        // gets that value.
        if (wheel->currentIndex < 0) wheel->currentIndex = wheel->allElements;
        value = reversed ? maxValue - wheel->currentIndex : minValue + wheel->currentIndex;
    }
    WriteElement(element, value);
}

void Win_HatsShop::OnSpinnerValueChange(int index) {
    SpinnerMagnet* wheel = spinner.get();
    // An empty list would leave no entry for the index Wrap returns.
    if (!wheel || availableSuitsList.empty()) return;
    currentValue = wheel->GetValueByIndex(index);
    const int at = Wrap(currentValue, static_cast<int>(availableSuitsList.size()));
    currentSuitName = availableSuitsList[static_cast<size_t>(at)].suit.suitName;
    UpdateAll();
}

void Win_HatsShop::UpdateAll() {
    if (IPellixHatsController* suits = Suits()) suits->ChangeSuit(currentSuitName);
    SetupButtons(currentSuitName);
}

void Win_HatsShop::SetupButtons(PellixSuitName suitName) {
    if (engine::GameObject* takeOn = takeOnButton.get()) takeOn->SetActive(true);
    IPellixHatsController* suits = Suits();
    const SuitMarket* entry = suits ? suits->GetMarketSuitByName(suitName) : nullptr;
    // Suits without a chapter to unlock them end here; for the others the chapter's state goes to
    // the log.
    if (!entry || entry->chapterUnlock <= 0) return;
    IGameManager* gm = IGameManager::Existing();
    IChaptersSettings* chapters = gm ? gm->ChaptersSettings() : nullptr;
    const bool passed = chapters && chapters->GetChapterState(entry->chapterUnlock) == IChaptersSettings::ChapterState::passed;
    Log::Info("Глава {0} разблокирована: {1}", entry->chapterUnlock, passed ? "True" : "False");
}

void Win_HatsShop::OnDrag() {
    if (SpinnerMagnet* wheel = spinner.get()) {
        wheel->TurnMagnet(true);
        // Only the first drag matters, so the handler removes itself after switching the magnet
        // on.
        if (dragToken_) wheel->onDrag.remove(dragToken_);
    }
    dragToken_ = 0;
}

void Win_HatsShop::TurnOkButton(int) { CheckOkButton(); }

void Win_HatsShop::CheckOkButton() {
    // Set on every call, even when the rest is skipped, because SpinnerDown chooses its movement
    // by it. Everything after the next test runs once, until okButtonDisabled is set again.
    firstClick = true;
    if (!okButtonDisabled) return;
    if (FingerHint* finger = fingerHint.get()) finger->HideHint();
    if (engine::GameObject* sign = firstSign.get()) {
        engine::Ref<engine::GameObject> signRef(sign);
        engine::Ref<engine::CanvasGroup> digits = digitsCanvas;
        engine::DOScale(*sign->transform(), 1.0f, 0.1f)
            .SetEase(engine::Ease::InBack)
            .SetUnscaled()
            .SetLink(this)
            .OnComplete([signRef, digits] {
                // The digits appear only after the sign is gone; when there is no sign they appear
                // at once in the branch below.
                if (engine::GameObject* s = signRef.get()) s->SetActive(false);
                if (engine::CanvasGroup* d = digits.get()) d->alpha = 1;
            });
    } else if (engine::CanvasGroup* d = digitsCanvas.get()) {
        d->alpha = 1;
    }
    if (engine::Button* ok = okButton.get()) {
        engine::DOScale(*ok->transform(), 1.0f, 0.3f).SetEase(engine::Ease::OutBack).SetUnscaled().SetLink(this);
        if (auto* image = ok->gameObject()->GetComponent<engine::Image>()) image->RemoveMaterial();
        ok->interactable = true;
    }
    if (SpinnerMagnet* wheel = spinner.get()) wheel->TurnMagnet(true);
    okButtonDisabled = false;
    if (engine::CanvasGroup* text = okButtonText.get()) text->alpha = 1;
    // The button is enabled now, so later focus changes need not call TurnOkButton any more.
    if (SpinnerMagnet* wheel = spinner.get(); wheel && okToken_) wheel->onValueChange.remove(okToken_);
    okToken_ = 0;
}

void Win_HatsShop::SpinnerUp() {
    MenuTools::PlaySound("ButtonInterface1");
    if (SpinnerMagnet* wheel = spinner.get()) wheel->AutoScroll(-1, 400, 1);
    CheckOkButton();
}

void Win_HatsShop::SpinnerDown() {
    MenuTools::PlaySound("ButtonInterface1");
    if (SpinnerMagnet* wheel = spinner.get()) {
        // firstClick has to be read before CheckOkButton sets it. If nothing has set it yet, this
        // press only nudges the content by one unit and CheckOkButton then turns the magnet on;
        // later presses scroll by one element.
        if (firstClick) wheel->AutoScroll(1, 400, 1);
        else wheel->MoveContent(1);
    }
    CheckOkButton();
}

void Win_HatsShop::TakeOnButton() {
    IPellixHatsController* suits = Suits();
    if (suits) {
        if (suits->IsSuitPlayerOwned(currentSuitName)) suits->AddSuitToPlayer(currentSuitName, false);
        // The choice must be stored before CloseButton, whose UpdateByCurrent would otherwise
        // still work with the previous suit.
        suits->SetCurrentSuit(currentSuitName);
    }
    CloseButton();
}

void Win_HatsShop::CloseButton() {
    MenuTools::PlaySound("ButtonInterface1");
    // Turning the wheel has passed each focused suit to ChangeSuit, so leaving without a choice
    // has to bring back the current one.
    if (IPellixHatsController* suits = Suits()) suits->UpdateByCurrent();
    // The class name in front is needed, as a plain CloseButton would call this method again
    // without end.
    Win_Basic::CloseButton();
}

void Win_HatsShop::describe(engine::Schema& s) {
    s.base<WindowsSystem::Win_Basic>()
        .field("spinner", &Win_HatsShop::spinner)
        .field("spinnerTextPrefab", &Win_HatsShop::spinnerTextPrefab)
        .field("okButton", &Win_HatsShop::okButton)
        .field("okButtonText", &Win_HatsShop::okButtonText)
        .field("firstSign", &Win_HatsShop::firstSign)
        .field("digitsCanvas", &Win_HatsShop::digitsCanvas)
        .field("fingerHint", &Win_HatsShop::fingerHint)
        .field("takeOnButton", &Win_HatsShop::takeOnButton);
    s.method("SpinnerUp", &Win_HatsShop::SpinnerUp)
        .method("SpinnerDown", &Win_HatsShop::SpinnerDown)
        .method("TakeOnButton", &Win_HatsShop::TakeOnButton)
        .method("CloseButton", &Win_HatsShop::CloseButton)
        .method("CheckOkButton", &Win_HatsShop::CheckOkButton);
}
ENGINE_REGISTER(Win_HatsShop)

}  // namespace PellixScripts
