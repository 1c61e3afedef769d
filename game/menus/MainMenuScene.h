#pragma once
// The scene "MainMenu": hides the start-up spinner, starts the menu music, shows one prize per
// passed chapter and the wardrobe button once enough levels are passed, looks once per run for
// newly opened chapters, and handles Play. Also the lives panel and the two social buttons.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "game/core/ITimerManager.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace PellixScripts {

class MainMenuScene : public engine::Behaviour {
    ENGINE_COMPONENT(MainMenuScene)
public:
    /// Entry i is the prize of chapter i + 1.
    std::vector<engine::Ref<engine::GameObject>> chapterPrizes;
    engine::Ref<engine::GameObject> wardrobeButton;
    /// The Play button: shown locked while the scene it leads to is not shipped.
    engine::Ref<engine::GameObject> playButton;

    void Awake() override;
    void OnDestroy() override;
    void StartGame();
    void ShowPrizes();
    void CheckWardrobeButtonVisible();
    void OnOptionsUpdate(const std::string& itemId);
    void PlayButton();

private:
    /// Where Play leads: "ChapterSelect" once a level is passed, else the first level (after its comic).
    std::string PlayTarget();
    void CheckPlayButton();
    bool subscribed_ = false;
};

}  // namespace PellixScripts

/// The hearts are unlimited: the panel shows the infinity icon and its `all` label.
class HeartsPanel : public engine::Behaviour, public ITickerListener {
    ENGINE_COMPONENT(HeartsPanel)
public:
    static constexpr const char* HEARTS_TIMER = "HeartsTimer";

    engine::Ref<engine::Text> counter;
    engine::Ref<engine::GameObject> infinity;
    engine::Ref<engine::Text> timer;
    engine::Ref<engine::Text> all;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnWalletUpdate();
    void TurnObjectsByState(bool full);
    void SetTextByState(bool full, int hearts);
    void UpdateListener() override;
    void RemoveListener(const std::string& timerID) override;
    void PlusButton();

private:
    engine::EventToken walletToken_ = 0;
};

class FacebookButton : public engine::Behaviour {
    ENGINE_COMPONENT(FacebookButton)
public:
    std::string url = "https://www.facebook.com/tollipgames";
    void GoToFacebook();
};

class TwitterButton : public engine::Behaviour {
    ENGINE_COMPONENT(TwitterButton)
public:
    std::string url = "https://twitter.com/tollipgames";
    void GoToTwitter();
};
