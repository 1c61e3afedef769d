#pragma once
// The two windows that write the privacy record: the consent window (three switches on a
// settings page, an accept button, the privacy and terms pages) and the age gate (a wheel of
// ages from 1 to 99 that starts at 27, with an OK button that appears after the first choice).
// The game opens neither on its own; they open through the window manager by their kinds.
#include "engine/core/Schema.h"
#include "engine/tween/Tween.h"
#include "game/core/windows/Win_Basic.h"

namespace engine {
class Button;
class CanvasGroup;
class RectTransform;
}  // namespace engine
namespace PellixScripts {
class SpinnerMagnet;
class FingerHint;
}  // namespace PellixScripts

/// An on/off switch: a button that flips `isOn`, with one mark shown while on and another while off.
class PrivacyToggle : public engine::Behaviour {
    ENGINE_COMPONENT(PrivacyToggle)
public:
    bool isOn = true;
    engine::Ref<engine::GameObject> checkmark;
    engine::Ref<engine::GameObject> offMark;

    void SetIsOn(bool on);
    void Toggle() { SetIsOn(!isOn); }
    void Start() override { SetIsOn(isOn); }
};

class Win_GDPRPanel : public WindowsSystem::Win_Basic {
    ENGINE_COMPONENT(Win_GDPRPanel)
public:
    /// Local y of the moving content when the settings page shows.
    static constexpr float kSettingsY = 744;

    engine::Ref<engine::GameObject> root;
    engine::Ref<engine::GameObject> mainPanel;
    engine::Ref<engine::GameObject> settingsPanel;
    engine::Ref<PrivacyToggle> allowPersonalAd;
    engine::Ref<PrivacyToggle> allowCollectUserAnalytics;
    engine::Ref<PrivacyToggle> allowPushNotifications;
    engine::Ref<engine::GameObject> above13Text;
    engine::Ref<engine::GameObject> under13Text;
    engine::Ref<engine::GameObject> adChecker;
    engine::Ref<engine::GameObject> settingsButton;

    void OnEnable() override;

    void SettingsButton() { OpenSubPanel(); }
    /// Stores the three switches, then back to the main page.
    void CloseSettingsButton();
    /// Marks the window accepted and closes it.
    void AcceptButton();
    void OpenSubPanel();
    void CloseSubPanel();
    void PrivacyPolicy();
    void Terms();

private:
    void MoveRoot(float y);
    engine::Tween move_;
};

class AgeGate_CanvasWindow : public WindowsSystem::Win_Basic {
    ENGINE_COMPONENT(AgeGate_CanvasWindow)
public:
    engine::Ref<PellixScripts::SpinnerMagnet> spinner;
    /// One wheel label: the text is in its first child.
    engine::Ref<engine::GameObject> spinnerTextPrefab;
    engine::Ref<engine::Button> okButton;
    engine::Ref<engine::CanvasGroup> okButtonText;
    engine::Ref<engine::GameObject> firstSign;
    engine::Ref<engine::CanvasGroup> digitsCanvas;
    engine::Ref<engine::CanvasGroup> privacyCanvas;
    engine::Ref<engine::CanvasGroup> termCanvas;
    engine::Ref<PellixScripts::FingerHint> fingerHint;
    bool okButtonDisabled = true;
    int age = 0;
    int minAge = 1;
    int maxAge = 99;
    bool firstClick = false;
    /// Raised with the age once the window has hidden.
    engine::Event<int> onComplete;

    /// The age the wheel starts at.
    static constexpr int kStartAge = 27;

    void OnEnable() override;
    void OnDisable() override;
    void Show(WindowsSystem::Action onComplete) override;
    void Hide(WindowsSystem::Action onComplete) override;

    void Ok();
    void SpinnerUp();
    void SpinnerDown();
    void PrivacyButton();
    void TermsButton();

    /// Puts `value` at the wheel's focus and writes every label.
    void SetSpinnerValue(int value);

private:
    void SpinnerOnSetup(const std::vector<engine::RectTransform*>& labels);
    void OnSwap(int direction, engine::RectTransform* label);
    void OnSpinnerValueChange(int index);
    void AlignStartAge();
    void OnDrag();
    void TurnOkButton(int);
    void CheckOkButton();
    static void SetLabel(engine::RectTransform* label, int value);
    static void SetLabelText(engine::RectTransform* label, const std::string& text);

    engine::EventToken setupToken_ = 0, swapToken_ = 0, valueToken_ = 0, dragToken_ = 0, okToken_ = 0;
};
