/*
 * Keeps the rooms as a stack, sets currentRoom from its top and raises the change event after a
 * push or a close. The loader's events drive the rest: the start of a covered change locks the
 * back key, a scene change restarts the stack with the new room, and the opening of the curtains
 * unlocks the key.
 */
#include "game/core/RoomController.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Schema.h"
#include "engine/input/Input.h"

namespace PellixScripts {

void RoomController::describe(engine::Schema&) {}
ENGINE_REGISTER(RoomController)

void RoomController::SetLoader(ILoader* loader) {
    // The tokens belong to the old loader's events, so they are given back before loader_ is
    // replaced.
    Disconnect();
    loader_.reset(loader);
    if (!loader) return;
    sceneChangedToken_ = loader->OnSceneChanged().add(this, [this](RoomType room) {
        // Clearing raises no event and leaves currentRoom alone, so the push that follows still
        // reports the old scene's last room as the first argument.
        ClearHistory();
        SetCurrentRoom(room);
    });
    startToken_ = loader->OnStartNewLoadingProcess().add(this, [this](RoomType) { TurnBackButton(false); });
    openedToken_ = loader->OnCurtainsOpened().add(this, [this] { TurnBackButton(true); });
}

void RoomController::Disconnect() {
    if (ILoader* old = loader_.get()) {
        old->OnSceneChanged().remove(sceneChangedToken_);
        old->OnStartNewLoadingProcess().remove(startToken_);
        old->OnCurtainsOpened().remove(openedToken_);
    }
    sceneChangedToken_ = startToken_ = openedToken_ = 0;
}

void RoomController::OnDestroy() { Disconnect(); }

bool RoomController::CurtainsActive() const {
    ILoader* loader = loader_.get();
    return loader && loader->IsCurtainsActive();
}

void RoomController::SetCurrentRoom(RoomType newRoom) {
    const RoomType old = currentRoom;
    history.push_back(newRoom);
    currentRoom = history.back();
    onChangeCurrentRoom_.invoke(old, currentRoom);
    // Behind active curtains the key keeps its lock, and OnCurtainsOpened releases it later.
    if (!CurtainsActive()) TurnBackButton(true);
}

void RoomController::CloseRoom(RoomType room) {
    // The bottom room stays: from mainMenu, options a close leaves mainMenu, and one more close
    // logs the error and still leaves mainMenu.
    if (history.size() > 1) history.pop_back();
    else engine::Log::Error("Error at RoomManager.CloseRoom!");
    currentRoom = history.empty() ? RoomType::none : history.back();
    onChangeCurrentRoom_.invoke(room, currentRoom);
    if (!CurtainsActive()) TurnBackButton(true);
}

RoomType RoomController::GetCurrentRoom() { return history.empty() ? RoomType::none : history.back(); }

RoomType RoomController::GetRootRoom() { return history.empty() ? RoomType::none : history.front(); }

void RoomController::ClearHistory() { history.clear(); }

void RoomController::TurnBackButton(bool turn) { backButtonIsLocked = !turn; }

void RoomController::Update() {
    if (!engine::Input::GetKeyDown(engine::KeyCode::Escape)) return;
    if (!backButtonIsLocked) onBackButton_.invoke(GetCurrentRoom());
    if (currentRoom == RoomType::mainMenu) {
        engine::Log::Info("Выходим из игры...");
        engine::Application::Quit();
    }
}

}  // namespace PellixScripts
