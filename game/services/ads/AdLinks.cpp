/*
 * Stateless forwarders that look their target up through the game manager on each call, so a
 * service put in place later is picked up by the next call. Nothing is cached, and a missing
 * target leads to a fallback or to no action.
 */
#include "game/services/ads/AdLinks.h"

#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"
#include "game/core/IGameManager.h"
#include "game/core/IRoomController.h"
#include "game/core/sound/SoundManager.h"
#include "game/core/windows/IWaitingPanel.h"
#include "game/services/ads/IBannerDriver.h"

void AdLinks::TurnWaitingSpinner(bool on, float timeoutSeconds) {
    IGameManager* gm = IGameManager::Instance();
    if (auto* panel = gm->WaitingPanel()) panel->Turn(on, false, timeoutSeconds, nullptr);
}

void AdLinks::MuteAllTemp(bool mute) {
    // Before the sound manager is loaded, the same global pause of all output it would use.
    IGameManager* gm = IGameManager::Existing();
    // A missing manager and a missing sound manager both give null here, so either case falls
    // through to the engine-wide pause.
    if (auto* sound = gm ? gm->SoundManager() : nullptr) sound->MuteAllTemp(mute);
    else engine::AudioListener::setPause(mute);
}

void AdLinks::BannerDriverInit() {
    IGameManager* gm = IGameManager::Existing();
    if (IBannerDriver* driver = gm ? gm->BannerDriver() : nullptr) driver->Init();
    else engine::Log::Info("Ads: no banner driver in place; the banner is not loaded");
}

void AdLinks::BannerDriverShowBanner() {
    IGameManager* gm = IGameManager::Existing();
    if (IBannerDriver* driver = gm ? gm->BannerDriver() : nullptr) driver->ShowBanner();
}

bool AdLinks::RootRoomIsLevel() {
    IGameManager* gm = IGameManager::Existing();
    IRoomController* rooms = gm ? gm->RoomController() : nullptr;
    // False also covers a missing manager or room controller, not just a root room of another
    // type.
    return rooms && rooms->GetRootRoom() == RoomType::level;
}
