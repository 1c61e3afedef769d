#include "game/services/ads/AdLinks.h"

#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"
#include "game/core/GameManager.h"
#include "game/core/IRoomController.h"
#include "game/core/sound/SoundManager.h"
#include "game/services/ads/BannerSimulator.h"
#include "game/core/windows/WaitingPanel.h"

namespace {

AdLinks builtIn() {
    AdLinks l;
    l.turnWaitingSpinner = [](bool on, float timeoutSeconds) {
        if (auto* panel = WindowsSystem::WaitingPanel::instance()) panel->Turn(on, false, timeoutSeconds, nullptr);
    };
    l.muteAllTemp = [](bool mute) {
        // Before the sound manager is loaded, the same global pause of all output it would use.
        if (auto* sound = SoundSystem::SoundManager::instance()) sound->MuteAllTemp(mute);
        else engine::AudioListener::setPause(mute);
    };
    l.bannerDriverInit = [] {
        if (GameManager* gm = GameManager::Existing())
            if (BannerSimulator* driver = gm->BannerSimulator()) driver->Init();
    };
    l.bannerDriverShowBanner = [] {
        if (GameManager* gm = GameManager::Existing())
            if (BannerSimulator* driver = gm->BannerSimulator()) driver->ShowBanner();
    };
    l.rootRoomIsLevel = [] {
        GameManager* gm = GameManager::Existing();
        IRoomController* rooms = gm ? gm->RoomController() : nullptr;
        return rooms && rooms->GetRootRoom() == RoomType::level;
    };
    return l;
}

}  // namespace

AdLinks& AdLinks::Get() {
    static AdLinks links = builtIn();
    return links;
}

void AdLinks::Reset() { Get() = builtIn(); }

void AdLinks::TurnWaitingSpinner(bool on, float timeoutSeconds) {
    if (auto& f = Get().turnWaitingSpinner) f(on, timeoutSeconds);
}

void AdLinks::MuteAllTemp(bool mute) {
    if (auto& f = Get().muteAllTemp) f(mute);
}

void AdLinks::BannerDriverInit() {
    if (auto& f = Get().bannerDriverInit) f();
    else engine::Log::Info("Ads: no banner driver in place; the banner is not loaded");
}

void AdLinks::BannerDriverShowBanner() {
    if (auto& f = Get().bannerDriverShowBanner) f();
}

bool AdLinks::RootRoomIsLevel() {
    auto& f = Get().rootRoomIsLevel;
    return f && f();
}
