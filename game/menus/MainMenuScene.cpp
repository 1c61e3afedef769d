#include "game/menus/MainMenuScene.h"

#include "game/core/GameManager.h"
#include "game/core/Proxy.h"
#include "game/core/windows/WaitingPanel.h"

namespace PellixScripts {

void MainMenuScene::Awake() {
    if (auto* spinner = WindowsSystem::WaitingPanel::instance()) spinner->Turn(false, 5, nullptr);
    if (auto* gm = GameManager::Existing())
        if (Proxy* proxy = gm->Proxy()) proxy->PlayMusic(MusicClipName::mainMenuTheme, 3, true, false);
}

void MainMenuScene::describe(engine::Schema&) {}
ENGINE_REGISTER(MainMenuScene)

}  // namespace PellixScripts
