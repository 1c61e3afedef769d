#pragma once
// The options window with its sound switches and three sub-panels (language, progress reset,
// support), the button that opens it with game time stopped, and the credits window that scrolls
// its text by itself behind a black fade.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/EnumNames.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/RectTransform.h"
#include "engine/core/Schema.h"
#include "engine/tween/Tween.h"
#include "engine/ui/PointerEvents.h"
#include "game/core/windows/Win_Basic.h"

namespace engine {
class GameObject;
class Image;
class ScrollRect;
class Sprite;
class Transform;
}  // namespace engine

class OptionsButton : public engine::Behaviour {
    ENGINE_COMPONENT(OptionsButton)
public:
    /// Stops game time, opens the options window, and gives back the time scale it found once the
    /// window has hidden.
    void OpenOptions();
};

class OptionBoolButton : public engine::Behaviour {
    ENGINE_COMPONENT(OptionBoolButton)
public:
    /// The value's name is the boolean options item it switches.
    ENGINE_MEMBER_ENUM(OptionsType, "", none = 0, Sound = 1, Music = 2)
    struct OptionState {
        bool state = false;
        std::shared_ptr<engine::Sprite> sprite;
        static void describeRecord(engine::RecordSchema<OptionState>& s);
    };
    engine::Ref<engine::Image> image;
    OptionsType optionsType = OptionsType::none;
    std::vector<OptionState> optionStates;

    void OnEnable() override;
    /// The sprite of the first entry of that state; an empty image when there is none.
    void UpdateSpriteByState(bool state);
    /// Stores the negation (not silently) and redraws.
    void OnPressButton();
};

class Win_OptionsPanel : public WindowsSystem::Win_Basic {
    ENGINE_COMPONENT(Win_OptionsPanel)
public:
    enum class SubPanel { none = 0, language = 1, reset = 2, support = 3 };
    /// Local height of `root` with a sub-panel out.
    static constexpr float kSubPanelHeight = 744;

    engine::Ref<engine::RectTransform> root;
    engine::Ref<engine::GameObject> languagePanel;
    engine::Ref<engine::GameObject> resetPanel;
    engine::Ref<engine::GameObject> supportPanel;
    /// Swallows touches while something moves.
    engine::Ref<engine::GameObject> blockPanel;
    SubPanel currentSubPanel = SubPanel::none;

    Win_OptionsPanel() { scaleFactor = 1.1f; }
    void Show(WindowsSystem::Action onComplete) override;
    void Hide(WindowsSystem::Action onComplete) override;
    void LanguageButton();
    void ResetButton();
    void SupportButton();
    void TurnSubPanel(SubPanel subPanel);
    void OpenSubPanel();
    void CloseSubPanel();
    /// Closes the open sub-panel, else the window.
    void OnBackButton();
    /// Deletes the level records and the gallery, locks every chapter but the first, and tells
    /// the screens ("ResetProgress"). Suits, options, timers and the wallet stay.
    void ResetProgress();
    void MailToSupportButton();
    void CreditsButton();
    void PrivacyPolicy();
    void Terms();

private:
    void Slide(float height, std::function<void()> done);
};

class Win_Credits : public WindowsSystem::Win_Basic,
                    public engine::IInitializePotentialDragHandler,
                    public engine::IBeginDragHandler,
                    public engine::IDragHandler,
                    public engine::IEndDragHandler {
    ENGINE_COMPONENT(Win_Credits)
public:
    engine::Ref<engine::ScrollRect> scroll;
    /// Normalized height per second.
    float autoScrollSpeed = 1;
    engine::Tween autoscroll;
    /// 1 is the top.
    float startVerticalPos = 1;

    Win_Credits() { scaleFactor = 1.1f; }
    void Show(WindowsSystem::Action onComplete) override;
    void Hide(WindowsSystem::Action onComplete) override;
    /// Scrolls from `startVerticalPos` to the bottom at `autoScrollSpeed`, on real time.
    void MoveContent();

    void OnInitializePotentialDrag(engine::PointerEventData& e) override;
    void OnBeginDrag(engine::PointerEventData& e) override;
    void OnDrag(engine::PointerEventData& e) override;
    void OnEndDrag(engine::PointerEventData& e) override;

private:
    void OpenBlackScreen(std::function<void()> onBlack);
};
