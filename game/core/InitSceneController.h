#pragma once
// The start-up scene: loads the sound manager and the main menu in the background, shows the logo
// for at least `minTimeForLogo`, starts the service holder, waits until everything is ready and
// then lets the main menu show.
#include <memory>
#include <vector>

#include "engine/core/Routine.h"
#include "engine/core/SceneEvent.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Schema.h"

namespace PellixScripts {
class DelayExecuter;
}
namespace engine {
class CanvasGroup;
}

class InitSceneController : public engine::Behaviour {
    ENGINE_COMPONENT(InitSceneController)
public:
    /// Least scaled seconds before the logo starts to hide.
    float minTimeForLogo = 1;
    bool soundMangerIsLoaded = false;
    bool logoIsHidden = false;
    bool allowMainMenu = false;
    bool attPassed = false;
    /// Start-up objects that must survive into the game; moved under the holder.
    std::vector<engine::Ref<engine::GameObject>> objectsParentToGameManager;
    /// The logo-hide sequence; it ends by calling SetLogoHidden.
    engine::Ref<PellixScripts::DelayExecuter> hide;
    /// Raised once the services are ready, before the main menu is shown.
    engine::SceneEvent<> OnSceneLoaded;
    engine::Ref<engine::CanvasGroup> splashScreenCanvasGroup;

    void Start() override;
    void SetLogoHidden() { logoIsHidden = true; }

private:
    engine::Routine LoadSoundManager();
    engine::Routine LoadingMainMenu();
    void InitGame();
    void OnGameManagerSetupCompleted();
    void AllowMainMenu();
    std::shared_ptr<engine::AsyncOperation> mainMenuLoad_;
    engine::EventToken setupSubscription_ = 0;
};
