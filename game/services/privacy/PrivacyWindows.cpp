/*
 * Drives the consent window and the age gate, both of which read and write the UserPrivacy record.
 * The consent window copies the record into its switches when enabled and copies them back only
 * when the settings page closes. In the age gate the wheel's events feed `age`, the first choice
 * unlocks the OK button, and Ok stores the age before closing. The gate's steps depend on order:
 * the wheel is set up at scale 0, Show enlarges the window, and only then is the start age aligned
 * with the magnet.
 */
#include "game/services/privacy/PrivacyWindows.h"

#include "engine/core/GameObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/UITweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/GameStateTools.h"
#include "game/core/IGameManager.h"
#include "game/menus/FingerHint.h"
#include "game/menus/SpinnerMagnet.h"
#include "game/services/privacy/UserPrivacy.h"

namespace {

void SetShown(const engine::Ref<engine::GameObject>& go, bool shown) {
    if (engine::GameObject* g = go.get()) g->SetActive(shown);
}

void SetAlpha(const engine::Ref<engine::CanvasGroup>& group, float alpha) {
    if (engine::CanvasGroup* g = group.get()) g->SetAlpha(alpha);
}

void OpenPage(bool privacy) {
    IGameManager* gm = IGameManager::Existing();
    ::GameStateTools* tools = gm ? gm->GameStateTools() : nullptr;
    // Reached both when no game manager exists and when the manager returns no tools.
    if (!tools) {
        engine::Log::Error("Privacy window: there are no game-state rules to open the page with");
        return;
    }
    if (privacy) tools->OpenPrivacyUrl();
    else tools->OpenTermsUrl();
}

}  // namespace

// ---- switch -----------------------------------------------------------------------------------

void PrivacyToggle::SetIsOn(bool on) {
    isOn = on;
    SetShown(checkmark, on);
    SetShown(offMark, !on);
}

void PrivacyToggle::describe(engine::Schema& s) {
    s.field("isOn", &PrivacyToggle::isOn).field("checkmark", &PrivacyToggle::checkmark)
        .field("offMark", &PrivacyToggle::offMark)
        .method("Toggle", &PrivacyToggle::Toggle);
}
ENGINE_REGISTER(PrivacyToggle)

// ---- consent window ---------------------------------------------------------------------------

void Win_GDPRPanel::OnEnable() {
    // The switches are reloaded from the record at each enable, so flips that CloseSettingsButton
    // did not store are lost.
    const UserPrivacy record = UserPrivacy::GetSettings();
    const bool older = record.userAge > 12;
    SetShown(above13Text, older);
    SetShown(adChecker, older);
    SetShown(settingsButton, older);
    // Exact complement of `older`: at 12 only this text shows, at 13 only the three objects above.
    SetShown(under13Text, record.userAge < 13);
    if (auto* t = allowPersonalAd.get()) t->SetIsOn(record.allowPersonalAd);
    if (auto* t = allowCollectUserAnalytics.get()) t->SetIsOn(record.allowCollectUserAnalytics);
    if (auto* t = allowPushNotifications.get()) t->SetIsOn(record.allowPushNotifications);
}

void Win_GDPRPanel::MoveRoot(float y) {
    engine::GameObject* rootObject = root.get();
    engine::Transform* content = rootObject ? rootObject->transform() : nullptr;
    if (!content) return;
    // Stop a slide still in progress, or opening and closing quickly would leave two tweens
    // writing the same y.
    move_.Kill();
    move_ = engine::DOLocalMoveY(*content, y, 0.3f).SetEase(engine::Ease::InOutCirc).SetUnscaled().SetLink(this);
}

void Win_GDPRPanel::OpenSubPanel() { MoveRoot(kSettingsY); }

void Win_GDPRPanel::CloseSubPanel() { MoveRoot(0); }

void Win_GDPRPanel::CloseSettingsButton() {
    // Start from the stored record so that the age and the accepted flag survive. A switch that is
    // not assigned leaves its stored value as it is.
    UserPrivacy record = UserPrivacy::GetSettings();
    if (auto* t = allowPersonalAd.get()) record.allowPersonalAd = t->isOn;
    if (auto* t = allowCollectUserAnalytics.get()) record.allowCollectUserAnalytics = t->isOn;
    if (auto* t = allowPushNotifications.get()) record.allowPushNotifications = t->isOn;
    record.Store();
    CloseSubPanel();
}

void Win_GDPRPanel::AcceptButton() {
    // Reads the record afresh and sets only the flag. The switches are not consulted here, so
    // accepting does not store a flip made on the settings page.
    UserPrivacy record = UserPrivacy::GetSettings();
    record.gdprShown = true;
    record.Store();
    CloseButton();
}

void Win_GDPRPanel::PrivacyPolicy() { OpenPage(true); }

void Win_GDPRPanel::Terms() { OpenPage(false); }

void Win_GDPRPanel::describe(engine::Schema& s) {
    s.base<WindowsSystem::Win_Basic>()
        .field("root", &Win_GDPRPanel::root)
        .field("mainPanel", &Win_GDPRPanel::mainPanel)
        .field("settingsPanel", &Win_GDPRPanel::settingsPanel)
        .field("allowPersonalAd", &Win_GDPRPanel::allowPersonalAd)
        .field("allowCollectUserAnalytics", &Win_GDPRPanel::allowCollectUserAnalytics)
        .field("allowPushNotifications", &Win_GDPRPanel::allowPushNotifications)
        .field("above13Text", &Win_GDPRPanel::above13Text)
        .field("under13Text", &Win_GDPRPanel::under13Text)
        .field("adChecker", &Win_GDPRPanel::adChecker)
        .field("settingsButton", &Win_GDPRPanel::settingsButton)
        .method("SettingsButton", &Win_GDPRPanel::SettingsButton)
        .method("CloseSettingsButton", &Win_GDPRPanel::CloseSettingsButton)
        .method("AcceptButton", &Win_GDPRPanel::AcceptButton)
        .method("OpenSubPanel", &Win_GDPRPanel::OpenSubPanel)
        .method("CloseSubPanel", &Win_GDPRPanel::CloseSubPanel)
        .method("PrivacyPolicy", &Win_GDPRPanel::PrivacyPolicy)
        .method("Terms", &Win_GDPRPanel::Terms);
}
ENGINE_REGISTER(Win_GDPRPanel)

// ---- age gate ---------------------------------------------------------------------------------

void AgeGate_CanvasWindow::OnEnable() {
    SetAlpha(privacyCanvas, 0);
    SetAlpha(termCanvas, 0);
    SetAlpha(digitsCanvas, 0);
    // Show grows the window from this zero scale, and CheckOkButton does the same for the OK
    // button after the first choice.
    transform()->setLocalScale({0, 0, 0});
    if (auto* ok = okButton.get()) {
        ok->transform()->setLocalScale({0, 0, 0});
        ok->SetInteractable(false);
    }
    SetAlpha(okButtonText, 0);
    PellixScripts::SpinnerMagnet* wheel = spinner.get();
    if (!wheel) {
        engine::Log::Error("AgeGate_CanvasWindow: no age wheel");
        return;
    }
    // The magnet stays off until the first drag or the first choice, whichever comes first.
    wheel->TurnMagnet(false);
    wheel->Setup(spinnerTextPrefab.get(), float(minAge), float(maxAge), 1);
    // Added after Setup has returned, so SpinnerOnSetup hears only an onSetup raised later than
    // that call.
    setupToken_ = wheel->onSetup.add([this](const std::vector<engine::RectTransform*>& labels) { SpinnerOnSetup(labels); });
    swapToken_ = wheel->onSwap.add([this](int d, engine::RectTransform* label) { OnSwap(d, label); });
    valueToken_ = wheel->onValueChange.add([this](int index) { OnSpinnerValueChange(index); });
}

void AgeGate_CanvasWindow::OnDisable() {
    PellixScripts::SpinnerMagnet* wheel = spinner.get();
    if (!wheel) return;
    // OnEnable adds these three handlers again, so leaving them in place would run each one twice
    // after the window is re-enabled.
    wheel->onSetup.remove(setupToken_);
    wheel->onSwap.remove(swapToken_);
    wheel->onValueChange.remove(valueToken_);
    setupToken_ = swapToken_ = valueToken_ = 0;
}

// Timeline: the motor event fires at once, the window starts growing after 1 second and takes 0.3,
// then the start age is aligned, the links fade in and `onShown` runs. The finger hint comes at 3
// seconds, and only if the player has not chosen by then.
void AgeGate_CanvasWindow::Show(WindowsSystem::Action onShown) {
    onWindowMotorShown().invoke();
    engine::Tweens::DelayedCall(this, 3, [this] {
        if (!okButtonDisabled) return;
        if (auto* hint = fingerHint.get()) hint->ShowHint(0);
    });
    engine::Tweens::DelayedCall(this, 1, [this, onShown = std::move(onShown)] {
        engine::DOScale(*transform(), 1.0f, 0.3f).SetEase(engine::Ease::OutBack).SetLink(this).OnComplete([this, onShown] {
            // Must wait for the end of the scaling, because AlignStartAge compares positions of
            // elements that coincide at scale 0.
            AlignStartAge();
            if (auto* g = privacyCanvas.get()) engine::DOFade(*g, 1, 0.3f).SetLink(this);
            if (auto* g = termCanvas.get()) engine::DOFade(*g, 1, 0.3f).SetLink(this);
            if (onShown) onShown();
        });
    });
}

void AgeGate_CanvasWindow::Hide(WindowsSystem::Action onHidden) {
    engine::DOScale(*transform(), 0.0f, 0.3f).SetEase(engine::Ease::InBack).SetLink(this).OnComplete([this, onHidden = std::move(onHidden)] {
        onWindowMotorHidden().invoke();
        // Raised after every completed hide, whether or not Ok was pressed, and before `onHidden`,
        // so listeners get the age first.
        onComplete.invoke(age);
        if (onHidden) onHidden();
    });
}

void AgeGate_CanvasWindow::SetLabelText(engine::RectTransform* label, const std::string& text) {
    if (!label || label->transform()->childCount() == 0) return;
    if (auto* t = label->transform()->GetChild(0)->gameObject()->GetComponent<engine::Text>()) t->text = text;
}

void AgeGate_CanvasWindow::SetLabel(engine::RectTransform* label, int value) { SetLabelText(label, std::to_string(value)); }

void AgeGate_CanvasWindow::SpinnerOnSetup(const std::vector<engine::RectTransform*>& labels) {
    PellixScripts::SpinnerMagnet* wheel = spinner.get();
    if (!wheel) return;
    // Runs once per enable: the handler removes itself before laying out the labels.
    wheel->onSetup.remove(setupToken_);
    setupToken_ = 0;
    // Provisional numbers, counted from 0. SetSpinnerValue then writes the real ages onto the
    // wheel's elements.
    for (size_t i = 0; i < labels.size(); ++i) SetLabel(labels[i], int(i));
    // The wheel lays the set value onto its magnet itself: no nudge of the content is needed.
    SetSpinnerValue(kStartAge);
    dragToken_ = wheel->onDrag.add([this] { OnDrag(); });
    // For the first 1.5 seconds a value change still updates `age` through OnSpinnerValueChange,
    // but does not count as a choice and leaves the OK button locked.
    engine::Tweens::DelayedCall(this, 1.5f, [this] {
        if (auto* w = spinner.get()) okToken_ = w->onValueChange.add([this](int index) { TurnOkButton(index); });
    });
}

// The wheel measures which element sits at its magnet when it builds its elements, and it builds
// them while the window is still scaled to 0, where every element is at the magnet. Once the
// window stands at full size the start age is laid out again around the element really there.
void AgeGate_CanvasWindow::AlignStartAge() {
    PellixScripts::SpinnerMagnet* wheel = spinner.get();
    engine::RectTransform* magnet = wheel ? wheel->magnet.get() : nullptr;
    // Once the player has chosen, the wheel must not be laid out again under them.
    if (!magnet || firstClick) return;
    const engine::Vec3 m = magnet->transform()->position();
    int nearest = wheel->addIndexToCenter;
    float best = -1;
    for (int i = 0; i < wheel->scrollElements; ++i) {
        engine::RectTransform* e = wheel->GetElement(i);
        if (!e) continue;
        const float d = (e->transform()->position() - m).length();
        // A negative `best` means nothing has been measured yet. On equal distances the lower
        // index wins.
        if (best < 0 || d < best) {
            best = d;
            nearest = i;
        }
    }
    // The index measured by the wheel was right, so the layout made in SpinnerOnSetup stands.
    if (nearest == wheel->addIndexToCenter) return;
    wheel->addIndexToCenter = nearest;
    SetSpinnerValue(kStartAge);
    // SetSpinnerValue writes labels and indexes but does not assign `age` itself.
    age = kStartAge;
}

void AgeGate_CanvasWindow::SetSpinnerValue(int value) {
    PellixScripts::SpinnerMagnet* wheel = spinner.get();
    if (!wheel) return;
    // A reversed wheel counts down from maxAge: its index is maxAge - value, with no minAge offset.
    const int v = wheel->reverse ? maxAge - value : value;
    // `a` is the index of element 0 plus one, chosen so that element addIndexToCenter shows
    // `value`. With minAge 1, addIndexToCenter 2 and value 27, a is 25 and index 24: element 0
    // reads 25 and element 2 reads 27. Reversed with maxAge 99, v is 72 and index 70, giving 29
    // down to 27.
    const int a = v + 1 - ((wheel->reverse ? 0 : minAge) + wheel->addIndexToCenter);
    // Indexes run from 0 to allElements inclusive, so a wrap spans allElements + 1. If allElements
    // is 98, value 1 with addIndexToCenter 2 gives a = -1 and index 97: the labels read 98, 99, 1.
    int index = a > 0 ? a - 1 : a + wheel->allElements;
    // currentIndex belongs to element 0, not to the focused one. OnSwap counts on from here.
    wheel->currentIndex = index;
    for (int i = 0; i < wheel->scrollElements; ++i) {
        SetLabel(wheel->GetElement(i), wheel->reverse ? maxAge - index : minAge + index);
        index = index < wheel->allElements ? index + 1 : index - wheel->allElements;
    }
    wheel->UpdateOnFocused();
}

// Relabels the one element the wheel has moved to its other end. A positive direction puts it
// after the last label, a negative one before the first. Directions are expected to be single
// steps, since wrapping sets currentIndex straight to 0 or allElements.
void AgeGate_CanvasWindow::OnSwap(int direction, engine::RectTransform* label) {
    PellixScripts::SpinnerMagnet* wheel = spinner.get();
    if (!wheel) return;
    if (direction == 0) {
        SetLabelText(label, "0");
        return;
    }
    wheel->currentIndex += direction;
    const bool reversed = wheel->reverse;
    if (direction > 0) {
        // The last element's index is currentIndex + scrollElements - 1, and it passes allElements
        // exactly when o reaches 2. With allElements 98, scrollElements 5 and minAge 1,
        // currentIndex 94 gives o = 1 and label 99, while 95 gives o = 2 and label 1.
        const int o = wheel->currentIndex + wheel->scrollElements - wheel->allElements;
        if (o >= 2) {
            SetLabel(label, reversed ? maxAge + 2 - o : o + minAge - 2);
            // The same as currentIndex > allElements. It is reset only after the label is written,
            // because `o` was computed from the index before wrapping.
            if (o > wheel->scrollElements) wheel->currentIndex = 0;
        } else {
            SetLabel(label, reversed ? maxAge + 1 - wheel->scrollElements - wheel->currentIndex
                                     : wheel->scrollElements + wheel->currentIndex + minAge - 1);
        }
    } else {
        if (wheel->currentIndex < 0) wheel->currentIndex = wheel->allElements;
        SetLabel(label, reversed ? maxAge - wheel->currentIndex : minAge + wheel->currentIndex);
    }
}

void AgeGate_CanvasWindow::OnSpinnerValueChange(int index) {
    PellixScripts::SpinnerMagnet* wheel = spinner.get();
    if (!wheel) return;
    age = wheel->GetValueByIndex(index);
}

void AgeGate_CanvasWindow::OnDrag() {
    PellixScripts::SpinnerMagnet* wheel = spinner.get();
    if (!wheel) return;
    // Only the first drag matters: it switches the magnet on and the handler removes itself.
    wheel->onDrag.remove(dragToken_);
    dragToken_ = 0;
    wheel->TurnMagnet(true);
}

void AgeGate_CanvasWindow::TurnOkButton(int) { CheckOkButton(); }

void AgeGate_CanvasWindow::CheckOkButton() {
    // Set before the early return, so every path through here marks a choice. AlignStartAge and
    // the two arrow buttons read it.
    firstClick = true;
    // Unlocking happens once. Later calls stop here, including those from a value handler that was
    // added after an arrow button had already unlocked OK.
    if (!okButtonDisabled) return;
    if (auto* hint = fingerHint.get()) hint->HideHint();
    if (engine::GameObject* sign = firstSign.get())
        engine::DOScale(*sign->transform(), 1.0f, 0.1f).SetEase(engine::Ease::InBack).SetLink(this).OnComplete([this] {
            // The sign disappears in the same step that reveals the digits, so the two do not
            // overlap.
            SetShown(firstSign, false);
            SetAlpha(digitsCanvas, 1);
        });
    if (engine::Button* ok = okButton.get()) {
        engine::DOScale(*ok->transform(), 1.0f, 0.3f).SetEase(engine::Ease::OutBack).SetLink(this);
        ok->SetInteractable(true);
    }
    // A choice made with an arrow button involves no drag, so OnDrag may not have switched the
    // magnet on yet.
    if (auto* wheel = spinner.get()) wheel->TurnMagnet(true);
    okButtonDisabled = false;
    SetAlpha(okButtonText, 1);
    // okToken_ is still 0 when the choice came before the 1.5 second delay in SpinnerOnSetup ran
    // out.
    if (auto* wheel = spinner.get(); wheel && okToken_) {
        wheel->onValueChange.remove(okToken_);
        okToken_ = 0;
    }
}

void AgeGate_CanvasWindow::SpinnerUp() {
    // Tested before CheckOkButton, which sets firstClick. The first press only accepts the start
    // age, and later presses scroll by one step.
    if (firstClick) {
        if (auto* wheel = spinner.get()) wheel->AutoScroll(-1, 400, 1);
        CheckOkButton();
        return;
    }
    CheckOkButton();
    // The wheel is not moved on this path, so the age is written directly.
    age = kStartAge;
}

void AgeGate_CanvasWindow::SpinnerDown() {
    if (firstClick) {
        if (auto* wheel = spinner.get()) wheel->AutoScroll(1, 400, 1);
        CheckOkButton();
        return;
    }
    // Unlike SpinnerUp, the first press here also moves the wheel one step, and the age becomes 26
    // to match.
    if (auto* wheel = spinner.get()) wheel->MoveContent(1);
    CheckOkButton();
    age = kStartAge - 1;
}

void AgeGate_CanvasWindow::Ok() {
    // Loading the record first keeps the consent choices, because SetUserAge stores every field.
    UserPrivacy record = UserPrivacy::GetSettings();
    record.SetUserAge(age);
    // The links vanish at once, before the window is asked to close.
    SetAlpha(privacyCanvas, 0);
    SetAlpha(termCanvas, 0);
    CloseButton();
}

void AgeGate_CanvasWindow::PrivacyButton() { OpenPage(true); }

void AgeGate_CanvasWindow::TermsButton() { OpenPage(false); }

void AgeGate_CanvasWindow::describe(engine::Schema& s) {
    s.base<WindowsSystem::Win_Basic>()
        .field("spinner", &AgeGate_CanvasWindow::spinner)
        .field("spinnerTextPrefab", &AgeGate_CanvasWindow::spinnerTextPrefab)
        .field("okButton", &AgeGate_CanvasWindow::okButton)
        .field("okButtonText", &AgeGate_CanvasWindow::okButtonText)
        .field("firstSign", &AgeGate_CanvasWindow::firstSign)
        .field("digitsCanvas", &AgeGate_CanvasWindow::digitsCanvas)
        .field("privacyCanvas", &AgeGate_CanvasWindow::privacyCanvas)
        .field("termCanvas", &AgeGate_CanvasWindow::termCanvas)
        .field("fingerHint", &AgeGate_CanvasWindow::fingerHint)
        .field("minAge", &AgeGate_CanvasWindow::minAge)
        .field("maxAge", &AgeGate_CanvasWindow::maxAge)
        .method("Ok", &AgeGate_CanvasWindow::Ok)
        .method("SpinnerUp", &AgeGate_CanvasWindow::SpinnerUp)
        .method("SpinnerDown", &AgeGate_CanvasWindow::SpinnerDown)
        .method("PrivacyButton", &AgeGate_CanvasWindow::PrivacyButton)
        .method("TermsButton", &AgeGate_CanvasWindow::TermsButton);
}
ENGINE_REGISTER(AgeGate_CanvasWindow)
