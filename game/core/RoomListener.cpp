/*
 * Connects windows and the back key to the room controller. A window that shows pushes its room
 * and one that has hidden closes it, so the history follows the open windows. BackButtonListener
 * hears the back key while it is enabled and runs its scene action when the event names its own
 * room.
 */
#include "game/core/RoomListener.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Schema.h"
#include "game/core/IGameManager.h"
#include "game/core/IRoomController.h"
#include "game/core/windows/IWindowMotor.h"

namespace {
IRoomController* Rooms(const char* who) {
    IRoomController* rooms = IGameManager::Instance()->RoomController();
    if (!rooms) engine::Log::Error("{0}: there is no room controller", who);
    return rooms;
}
}  // namespace

void RoomListener::describe(engine::Schema& s) { s.field("room", &RoomListener::room); }
ENGINE_REGISTER(RoomListener)

void RoomListener::Awake() {
    auto* motor = gameObject()->GetComponent<WindowsSystem::IWindowMotor>();
    windowMotor.reset(motor);
    if (!motor) {
        engine::Log::Error("RoomListener on \"{0}\": the object has no window component", name());
        return;
    }
    motor->onWindowMotorShown().add(this, &RoomListener::OnShown);
    motor->onWindowMotorHidden().add(this, &RoomListener::OnHidden);
}

void RoomListener::OnShown() {
    if (auto* rooms = Rooms("RoomListener")) rooms->SetCurrentRoom(room);
}

void RoomListener::OnHidden() {
    if (auto* rooms = Rooms("RoomListener")) rooms->CloseRoom(room);
}

void BackButtonListener::describe(engine::Schema& s) {
    s.field("mainRoom", &BackButtonListener::mainRoom).field("onBackButton", &BackButtonListener::onBackButton);
}
ENGINE_REGISTER(BackButtonListener)

void BackButtonListener::OnEnable() {
    rooms_.reset(Rooms("BackButtonListener"));
    if (auto* rooms = rooms_.get()) rooms->OnBackButton().add(this, &BackButtonListener::OnBack);
}

void BackButtonListener::OnDisable() {
    // Uses the controller remembered in OnEnable, so the handler is taken off the same object it
    // was added to.
    if (auto* rooms = rooms_.get()) rooms->OnBackButton().removeAll(this);
    rooms_.reset();
}

void BackButtonListener::OnBack(RoomType room) {
    if (room != mainRoom) return;
    // The lock comes before the action, because an action that opens or closes a room may unlock
    // the key again through the controller; locking afterwards would undo that.
    if (auto* rooms = Rooms("BackButtonListener")) rooms->TurnBackButton(false);
    onBackButton.Invoke();
}
