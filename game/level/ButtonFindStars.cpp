/*
 * Runs the find-stars button from set-up to use. Configurate decides whether the button starts
 * disabled and otherwise listens to the hub for found stars; a press then leads either to an
 * explanation or to the find-stars window. The reveal waits until the window hides, and used and
 * disabled together choose the message for later presses.
 */
#include "game/level/ButtonFindStars.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "game/core/GameManager.h"
#include "game/core/GameStateTools.h"
#include "game/core/Proxy.h"
#include "game/core/windows/WinStorage.h"
#include "game/core/windows/WindowContainer.h"
#include "game/core/windows/WindowsManager.h"
#include "game/level/ILevelActionsController.h"
#include "game/level/ILevelController.h"
#include "game/level/ItemStar.h"

void ButtonFindStars::describe(engine::Schema& s) {
    s.field("disabled", &ButtonFindStars::disabled)
        .method("FindStarsButton", &ButtonFindStars::FindStarsButton)
        .method("DisableButton", &ButtonFindStars::DisableButton);
}
ENGINE_REGISTER(ButtonFindStars)

void ButtonFindStars::Configurate(ILevelController* controller) {
    // Must come before levelController changes: Unsubscribe finds the hub through the stored
    // controller, so with the new one in place the handler would stay registered on the old hub.
    Unsubscribe();
    levelController.reset(controller);
    if (!controller) return;
    const ILevelDataStorage::Level level = controller->GetCurrentLevel();
    if ((level.chapterNum == 1 && level.levelNum == 1) || (level.chapterNum == 3 && level.levelNum == 11)) {
        // No subscription is needed here, as finding the third star could do no more than disable
        // the button.
        disabled = true;
        return;
    }
    if (ILevelActionsController* hub = HubOf(controller)) {
        hub->onStarFound().add(this, &ButtonFindStars::OnStarFound);
        // Set just when the handler was really added, so that Unsubscribe removes nothing it did
        // not add and may be called repeatedly.
        subscribed_ = true;
    }
}

void ButtonFindStars::OnDisable() { Unsubscribe(); }

void ButtonFindStars::Unsubscribe() {
    if (!subscribed_) return;
    subscribed_ = false;
    if (ILevelActionsController* hub = HubOf(levelController.get())) hub->onStarFound().remove(this, &ButtonFindStars::OnStarFound);
}

void ButtonFindStars::OnStarFound(int foundStars) {
    // Counts 1 and 2 leave the button usable; 3 disables it and ends the subscription, since
    // nothing turns disabled back to false here.
    if (foundStars < 3) return;
    DisableButton();
    Unsubscribe();
}

std::string ButtonFindStars::DisabledMessage() {
    // The order of the checks matters. After the wand was used, this message wins even if the
    // player then finds all three stars, and the star count in turn wins over the messages for
    // particular levels.
    if (used) return TranslateTerm("magic_wand_descr_used");
    ILevelController* controller = levelController.get();
    if (controller && controller->GetFoundStars() >= 3) return TranslateTerm("magic_wand_descr_allstar");
    const ILevelDataStorage::Level level = controller ? controller->GetCurrentLevel() : ILevelDataStorage::Level{};
    if (level.chapterNum == 1 && level.levelNum == 1) return TranslateTerm("magic_wand_descr_1_level");
    if (level.chapterNum == 2 && level.levelNum == 13) return TranslateTerm("magic_wand_descr_2_13_level");
    if (level.chapterNum == 3 && level.levelNum == 11) return TranslateTerm("magic_wand_descr_3_11_level");
    return TranslateTerm("magic_wand_descr_used");
}

void ButtonFindStars::FindStarsButton() {
    IGameManager* holder = GameManager::Existing();
    if (disabled) {
        if (GameStateTools* tools = holder ? holder->GameStateTools() : nullptr) tools->ShowSimpleMessage(DisabledMessage());
        else engine::Log::Error("ButtonFindStars: there are no game-state rules to show the message");
        return;
    }
    engine::GameObject* panel = WindowsSystem::WinStorage::GetWindowByName(WindowsSystem::CanvasWins::findStarsPanel);
    WindowsSystem::WindowsManager* windows = WindowsSystem::WindowsManager::instance();
    // Giving up here leaves both flags as they were, so the help is not spent when its window
    // cannot be opened.
    if (!panel || !windows) return;
    WindowsSystem::WindowContainer* window = windows->CreateWindow(panel);
    if (!window) return;
    // Shared by the two callbacks; the window outlives neither this call nor, possibly, the button.
    auto confirmed = std::make_shared<bool>(false);
    engine::Ref<ButtonFindStars> self(this);
    window->SetOnConfirmButton([confirmed] { *confirmed = true; })
        .SetOnHideWindow([confirmed, self] {
            // The button is looked up again when the window hides, because its scene may be gone
            // by then. Without the confirmed flag, merely closing the window would also spend the
            // help.
            ButtonFindStars* button = self.get();
            if (!*confirmed || !button) return;
            button->ShowAllStars();
            button->DisableButton();
        })
        .Show();
}

void ButtonFindStars::ShowAllStars() {
    std::vector<ItemStar*> stars = engine::FindObjectsOfType<ItemStar>();
    engine::Log::Info("FindStarsButton, found:{0}", stars.size());
    for (ItemStar* star : stars) star->ShowStar();
    // Set even when no star was found in the scene; from here on DisabledMessage reports the help
    // as used.
    used = true;
}
