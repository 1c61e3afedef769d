#pragma once
// The rate-us prompt: the gate asked after a finished level, and the dialog that asks for one to
// five stars. The dialog lives on a persistent object made from its resource on first use.
#include <string>

#include "engine/core/EnumNames.h"
#include "engine/core/Routine.h"
#include "engine/core/Schema.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"

namespace PellixScripts {

class RateWindow {
public:
    ENGINE_MEMBER_ENUM(RateAfterType, "?", none = 0, all = 1, afterLevel3star = 2, afterLevelPassed = 3, afterRoulette = 4)

    static constexpr const char* REPEAT_TIMER = "RepeatTimer";
    static constexpr const char* RERATE_TIMER = "ReRateTimer";

    /// Shows the dialog when the settings, the two cool-downs and the passed levels allow it;
    /// true when it was shown. Every refusal is logged with its reason.
    static bool ShowRateWindow();
    static bool CanWeShowRate();
    /// Starts (or restarts) the cool-down after a refusal, a rating or a feedback.
    static void SetReRateTimer();
    /// Starts (or restarts) the cool-down after a postponement.
    static void SetRepeatTimer();
    static void ShowRateWindowNextTime(RateAfterType rateAfterType);
    static void CheckForRateWindow(RateAfterType byType);

    static RateAfterType showWindowNextTime;
};

class RateWinForEditor : public engine::Behaviour {
    ENGINE_COMPONENT(RateWinForEditor)
public:
    ENGINE_MEMBER_ENUM(ReviewAction, "?", refuse = 0, postpone = 1, feedback = 2, rate = 3)
    static constexpr const char* RESOURCE_PATH = "RateWinForEditor/RateWinForEditor";

    std::string supportEmail;
    std::string iOSAppId;
    engine::Ref<engine::Text> title;
    engine::Ref<engine::Text> message;
    engine::Ref<engine::Text> rightButton;
    engine::Ref<engine::Text> leftButton;
    /// One star button per child; a child's first child is its lit picture.
    engine::Ref<engine::GameObject> starRoot;
    engine::Ref<engine::CanvasGroup> canvasGroup;
    engine::Ref<engine::GameObject> buttonsRoot;
    float timescale = 1;
    int currentStars = 0;
    bool debug = false;

    /// The dialog: the persistent one when it exists (shown or not), else one made from the
    /// resource and kept across scene loads. Null when the resource is missing.
    static RateWinForEditor* instance();

    void Show();
    void Setup() { TurnButtons(); }
    void TurnButtons();
    void StarPressed(int id);
    void LeftButton();
    void RightButton();
    ReviewAction GetReviewActionWithLeftButton() const { return ReviewAction::postpone; }
    ReviewAction GetReviewActionWithRightButton() const;
    void Close();
    /// Whether the dialog is on screen.
    bool IsShown() const;

private:
    void OnReviewAction(ReviewAction action);
    void RefreshButtons();
    engine::Routine ShowRoutine();
    bool shown_ = false;
};

/// A scene button that opens the game's page in the store.
class RateUsBanner : public engine::Behaviour {
    ENGINE_COMPONENT(RateUsBanner)
public:
    void RateUsButton();
    /// The game's page in the store for the running platform.
    static std::string StorePageUrl();
};

}  // namespace PellixScripts
