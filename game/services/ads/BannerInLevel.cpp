/*
 * Passes banner commands from scene components to the game manager's BannerSimulator.
 * BannerInLevel also follows room changes: Configurate subscribes and OnDisable unsubscribes, with
 * the room token as the link between them. BannerStateSetter keeps no state and logs each command
 * before passing it on. Without a manager or a simulator the commands do nothing.
 */
#include "game/services/ads/BannerInLevel.h"

#include "engine/core/Log.h"
#include "game/core/IGameManager.h"
#include "game/core/IRoomController.h"
#include "game/services/ads/BannerSimulator.h"

namespace {

// Looked up again for each command instead of being stored, so no component holds a pointer to a
// simulator that has gone.
BannerSimulator* Driver() {
    IGameManager* gm = IGameManager::Existing();
    return gm ? gm->BannerSimulator() : nullptr;
}

}  // namespace

void BannerInLevel::Configurate(ILevelController*) {
    if (IGameManager* gm = IGameManager::Existing())
        if (IRoomController* rooms = gm->RoomController()) {
            // Configurate may run more than once; dropping the earlier token keeps a single
            // subscription per component.
            if (roomToken_) rooms->onChangeCurrentRoom().remove(roomToken_);
            roomToken_ = rooms->onChangeCurrentRoom().add(this, &BannerInLevel::OnChangeRoom);
        }
    // Outside the checks above, so the edge is set even when there is no room controller to
    // follow.
    SetBannerPosition();
}

void BannerInLevel::OnDisable() {
    if (!roomToken_) return;
    if (IGameManager* gm = IGameManager::Existing())
        if (IRoomController* rooms = gm->RoomController()) rooms->onChangeCurrentRoom().remove(roomToken_);
    // Cleared even when the manager or the room controller is gone, so a second OnDisable returns
    // at once. Following rooms again takes a new Configurate.
    roomToken_ = 0;
}

void BannerInLevel::SetBannerPosition() {
    // A level's bannerPosition is read by its design, but both edges put the banner at the top;
    // the banner stays hidden in this game either way.
    SetBannerTop();
}

// Both branches end at the top, but a level goes through SetBannerPosition, the one place that
// picks the edge for levels.
void BannerInLevel::OnChangeRoom(RoomType, RoomType newRoom) {
    if (newRoom == RoomType::level) SetBannerPosition();
    else SetBannerTop();
}

void BannerInLevel::SetBannerTop() {
    if (BannerSimulator* b = Driver()) b->SetBannerPosition(BannerPosition::top);
}

void BannerInLevel::SetBannerBottom() {
    if (BannerSimulator* b = Driver()) b->SetBannerPosition(BannerPosition::bottom);
}

void BannerInLevel::HideBanner() {
    if (BannerSimulator* b = Driver()) b->HideBanner();
}

void BannerInLevel::ShowBanner() {
    if (BannerSimulator* b = Driver()) b->ShowBanner();
}

void BannerInLevel::describe(engine::Schema& s) {
    // The strings are the names the methods are registered under, separate from the C++ names, so
    // a rename in code has to keep them or change their users too.
    s.method("SetBannerTop", &BannerInLevel::SetBannerTop)
        .method("SetBannerBottom", &BannerInLevel::SetBannerBottom)
        .method("HideBanner", &BannerInLevel::HideBanner)
        .method("ShowBanner", &BannerInLevel::ShowBanner);
}
ENGINE_REGISTER(BannerInLevel)

void BannerStateSetter::SetBannerTop() {
    engine::Log::Info("BannerStateSetter: SetBannerTop");
    if (BannerSimulator* b = Driver()) b->SetBannerPosition(BannerPosition::top);
}

void BannerStateSetter::SetBannerBottom() {
    // Logged before the lookup, so the line appears even when no simulator receives the command.
    engine::Log::Info("BannerStateSetter: SetBannerBottom");
    if (BannerSimulator* b = Driver()) b->SetBannerPosition(BannerPosition::bottom);
}

void BannerStateSetter::HideBanner() {
    engine::Log::Info("BannerStateSetter: HideBanner");
    if (BannerSimulator* b = Driver()) b->HideBanner();
}

void BannerStateSetter::ShowBanner() {
    engine::Log::Info("BannerStateSetter: ShowBanner");
    if (BannerSimulator* b = Driver()) b->ShowBanner();
}

void BannerStateSetter::describe(engine::Schema& s) {
    s.method("SetBannerTop", &BannerStateSetter::SetBannerTop)
        .method("SetBannerBottom", &BannerStateSetter::SetBannerBottom)
        .method("HideBanner", &BannerStateSetter::HideBanner)
        .method("ShowBanner", &BannerStateSetter::ShowBanner);
}
ENGINE_REGISTER(BannerStateSetter)
