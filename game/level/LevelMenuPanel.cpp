/*
 * Lights the panel's star slots when the level's action hub reports a star, and opens the skip
 * window on request. The configure pass supplies the controller; from then on enabling and
 * disabling the panel adds and removes its one listener, with `subscribed_` preventing a second.
 * Star indexes are child positions under `starsRoot`, counted from 0.
 */
#include "game/level/LevelMenuPanel.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "game/core/windows/WinStorage.h"
#include "game/core/windows/WindowContainer.h"
#include "game/core/windows/WindowsManager.h"
#include "game/level/ILevelActionsController.h"
#include "game/level/ILevelController.h"

void LevelMenuPanel::describe(engine::Schema& s) {
    s.field("starsRoot", &LevelMenuPanel::starsRoot).method("SkipButton", &LevelMenuPanel::SkipButton);
}
ENGINE_REGISTER(LevelMenuPanel)

void LevelMenuPanel::Configurate(ILevelController* controller) {
    // The listener must go while `levelController` still leads to the hub it was added to; after
    // the reset that hub could no longer be reached from here.
    Unsubscribe();
    levelController.reset(controller);
    Subscribe();
}

void LevelMenuPanel::OnEnable() {
    // Before the configure pass there is no controller yet, and Configurate subscribes by itself.
    if (levelController) Subscribe();
}

void LevelMenuPanel::OnDisable() { Unsubscribe(); }

void LevelMenuPanel::Subscribe() {
    ILevelController* controller = levelController.get();
    ILevelActionsController* hub = HubOf(controller);
    if (subscribed_ || !hub) return;
    hub->onStarInPanel().add(this, &LevelMenuPanel::OnStarInPanel);
    subscribed_ = true;
}

void LevelMenuPanel::Unsubscribe() {
    if (!subscribed_) return;
    // Cleared even if no hub is found any more, so that a later Subscribe can attach to a new one.
    subscribed_ = false;
    ILevelController* controller = levelController.get();
    if (ILevelActionsController* hub = HubOf(controller))
        hub->onStarInPanel().remove(this, &LevelMenuPanel::OnStarInPanel);
}

void LevelMenuPanel::OnStarInPanel(int index) { TurnStarAnimation(index, true); }

void LevelMenuPanel::TurnStarAnimation(int index, bool turn) {
    engine::Transform* slot = GetStar(index);
    if (!slot) return;
    if (slot->childCount() == 0) {
        engine::Log::Error("{0}: star slot {1} has no lit star", gameObject()->name(), index);
        return;
    }
    slot->GetChild(0)->gameObject()->SetActive(turn);
}

void LevelMenuPanel::SkipButton() {
    engine::GameObject* panel = WindowsSystem::WinStorage::GetWindowByName(WindowsSystem::CanvasWins::skipLevelPanel);
    if (!panel) return;
    if (WindowsSystem::WindowContainer* window = WindowsSystem::WindowsManager::instance()->CreateWindow(panel))
        window->Show();
}

engine::Transform* LevelMenuPanel::GetStar(int index) {
    engine::Transform* root = starsRoot ? starsRoot->transform() : nullptr;
    // With three slots the valid indexes are 0 to 2.
    if (!root || index < 0 || index >= root->childCount()) {
        engine::Log::Error("{0}: there is no star slot {1}", gameObject()->name(), index);
        return nullptr;
    }
    return root->GetChild(index);
}
