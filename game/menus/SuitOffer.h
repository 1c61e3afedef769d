#pragma once
// The suit offer after a finished level: a window that offers one suit not yet owned for a
// rewarded video, and the window that shows the hero in it afterwards. Its readiness test
// answers no in every case, so the level's next-level button always goes straight on.
#include <functional>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/anim/SkeletonGraphic.h"
#include "game/core/windows/Win_Basic.h"
#include "game/menus/PellixSuitName.h"

class SettingsController;

struct SuitOfferSettings {
    static constexpr const char* PASSED_LEVELS_COUNT = "PassedLevelsCount";

    /// Levels passed before the offer.
    int minLevel = 3;
    /// Carried in the section only.
    int passedLevelsBetweenOffer = 2;
    /// Offers per run of the game.
    int maxShowTimesPerSession = 3;

    static SuitOfferSettings GetSettings();
    static SuitOfferSettings GetSettings(const SettingsController& holder);
    std::string ToJSON() const;

    /// False in every case; the reason is logged when there is one.
    static bool IsOfferReady();
    /// Stores the passed levels under "PassedLevelsCount".
    static void StorePassedLevelsCount();
    /// Opens the offer with a random suit the player does not own; `goOn` runs once the window
    /// has hidden. False (and `goOn` not called) when there is no suit to offer.
    static bool OpenOffer(std::function<void()> goOn);
};

void fromJson(const nlohmann::ordered_json& j, SuitOfferSettings& r);

namespace PellixScripts {

class Win_SuitOffer : public WindowsSystem::Win_Basic {
    ENGINE_COMPONENT(Win_SuitOffer)
public:
    Win_SuitOffer() { scaleFactor = 1.1f; }

    engine::Ref<engine::SkeletonGraphic> pellix;
    PellixSuitName rewardSuitName = PellixSuitName::none;
    engine::Ref<engine::GameObject> blockPanel;

    void Start() override;
    void Setup(PellixSuitName suitName) { rewardSuitName = suitName; }
    void Show(WindowsSystem::Action onComplete) override;
    void Hide(WindowsSystem::Action onComplete) override;
    void GetItButton();
    void NoButton();
    /// The rewarded video's answer: on true the suit is given and worn and the reward shows.
    void OnRewarded(bool completed);

private:
    void Dress(PellixSuitName suit);
};

class Win_SuitOfferReward : public WindowsSystem::Win_Basic {
    ENGINE_COMPONENT(Win_SuitOfferReward)
public:
    Win_SuitOfferReward() { scaleFactor = 1.1f; }

    engine::Ref<engine::SkeletonGraphic> pellix;

    void Start() override;
    void NextButton() { CloseButton(); }
    void Hide(WindowsSystem::Action onComplete) override;
};

}  // namespace PellixScripts
