#pragma once
// The wardrobe: a picker wheel of suit pictures, the hero preview in the suit in focus, and the
// take-on button. The worn suit's picture carries a check mark.
#include <functional>

#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "game/core/windows/Win_Basic.h"
#include "game/menus/FingerHint.h"
#include "game/menus/PellixSuit.h"
#include "game/menus/SpinnerMagnet.h"

namespace PellixScripts {

/// The check mark on one suit picture: shown while that suit is worn.
class SuitCheckMark : public engine::Behaviour {
    ENGINE_COMPONENT(SuitCheckMark)
public:
    PellixSuitName mainSuitName = PellixSuitName::none;
    /// The mark.
    engine::Ref<engine::Image> image;

    void OnEnable() override;
    void OnDisable() override;
    void Setup(PellixSuitName suitName);
    void OnCurrentSuitChanged(PellixSuitName suitName);

private:
    bool subscribed_ = false;
};

class Win_HatsShop : public WindowsSystem::Win_Basic {
    ENGINE_COMPONENT(Win_HatsShop)
public:
    Win_HatsShop() { scaleFactor = 1.1f; }

    engine::Ref<SpinnerMagnet> spinner;
    /// One wheel element: a text label (child 0) and, three levels below child 0, the suit
    /// picture with its SuitCheckMark.
    engine::Ref<engine::GameObject> spinnerTextPrefab;
    engine::Ref<engine::Button> okButton;
    engine::Ref<engine::CanvasGroup> okButtonText;
    engine::Ref<engine::GameObject> firstSign;
    engine::Ref<engine::CanvasGroup> digitsCanvas;
    engine::Ref<FingerHint> fingerHint;
    engine::Ref<engine::GameObject> takeOnButton;
    bool okButtonDisabled = true;
    int currentValue = 0;
    int minValue = 0;
    int maxValue = 5;
    /// Raised with `currentValue` after the window has hidden.
    std::function<void(int)> onComplete;
    PellixSuitName currentSuitName = PellixSuitName::none;
    SuitMarketList availableSuitsList;
    bool firstClick = false;

    void OnEnable() override;
    void OnDisable() override;
    void Show(WindowsSystem::Action onComplete) override;
    void Hide(WindowsSystem::Action onComplete) override;
    void CloseButton() override;

    void SpinnerOnSetup(const std::vector<engine::RectTransform*>& elements);
    void SetSprite(int id, engine::RectTransform* element);
    void SetSpinnerValue(int val);
    void OnSpinnerValueChange(int index);
    void UpdateAll();
    void SetupButtons(PellixSuitName suitName);
    void OnSwap(int direction, engine::RectTransform* element);
    void OnDrag();
    void TurnOkButton(int value);
    void CheckOkButton();
    void SpinnerUp();
    void SpinnerDown();
    void TakeOnButton();

private:
    void WriteElement(engine::RectTransform* element, int value);
    void Unsubscribe();
    engine::EventToken setupToken_ = 0, swapToken_ = 0, valueToken_ = 0, dragToken_ = 0, okToken_ = 0;
};

}  // namespace PellixScripts
