/*
 * Restarts the level in one of two ways, chosen by withFadeToBlack. The plain way raises the hub's
 * restart event and needs a hub; the other reloads the active scene itself and works without one.
 * That second way still asks the session for leave first and reports back if the reload does not
 * start.
 */
#include "game/level/ButtonRestart.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "game/core/GameManager.h"
#include "game/core/ILoader.h"
#include "game/level/ILevelActionsController.h"
#include "game/level/ILevelController.h"
#include "game/level/LevelActionsController.h"

void ButtonRestart::describe(engine::Schema& s) {
    s.field("withFadeToBlack", &ButtonRestart::withFadeToBlack).method("RestartButton", &ButtonRestart::RestartButton);
}
ENGINE_REGISTER(ButtonRestart)

void ButtonRestart::RestartButton() {
    ILevelController* controller = engine::FindObjectOfType<ILevelController>();
    ILevelActionsController* hub = HubOf(controller);
    if (!withFadeToBlack) {
        if (!hub) {
            engine::Log::Error("{0}: ButtonRestart finds no level in the scene; the press is ignored",
                               gameObject()->name());
            return;
        }
        hub->onRestartButton().invoke();
        return;
    }
    // Past the hub, but not past its one way out of the level.
    auto* session = dynamic_cast<LevelActionsController*>(hub);
    if (session && !session->TryToLeave("RestartButton")) return;
    const std::string scene = engine::Scenes().activeSceneName();
    ILoader* loader = GameManager::Instance()->Loader();
    if (!loader) engine::Log::Error("ButtonRestart: there is no loader; the scene {0} is not reloaded", scene);
    // A missing loader and a refused load end alike: leave was already granted by TryToLeave, so
    // the session has to hear that the scene stays.
    if ((!loader || !loader->LoadSceneWithBlackScreen(scene, RoomType::level, 0.5f, 1.0f, nullptr)) && session)
        session->LeaveRefused("RestartButton");
}
