/*
 * Drives a banner that is loaded but kept hidden. Create makes the persistent object, Init asks
 * the ad service for the banner, and the first answer subscribes the driver to room changes, load
 * starts and curtain openings. Those events end in ShowBanner or HideBanner, which do nothing to
 * the ad service until loaded is set. Between a load start and the curtain opening, hideMode stops
 * room changes from reaching ShowBanner. OnDestroy takes the subscriptions back.
 */
#include "game/services/ads/BannerSimulator.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneManager.h"
#include "game/core/GameManager.h"
#include "game/core/ILoader.h"
#include "game/core/IRoomController.h"
#include "game/services/ads/IAdController.h"

using engine::Log;

namespace {

// Looks the service up on each use instead of keeping a pointer; callers must handle null, which
// means there is no game manager or no ad service.
IAdController* Ads() {
    GameManager* gm = GameManager::Existing();
    return gm ? gm->AdController() : nullptr;
}

// Checks first and waits afterwards, so a count of 3 checks in three successive frames, starting
// with the one in which the routine begins. Zero or a negative count checks nothing.
engine::Routine CheckEachFrame(BannerSimulator* self, int count) {
    for (int i = 0; i < count; ++i) {
        self->CheckBanner();
        co_await engine::NextFrame();
    }
}

engine::Routine CheckNowAndNextFrame(BannerSimulator* self) {
    self->CheckBanner();
    co_await engine::NextFrame();
    self->CheckBanner();
}

}  // namespace

// Does not look for an existing driver: each successful call makes another persistent object, so
// the caller has to keep the result.
BannerSimulator* BannerSimulator::Create() {
    Log::Info("No instances for bannerSimulator. Create new one.");
    engine::GameObject* original = engine::Resources::Load(RESOURCE_PATH);
    if (!original) {
        Log::Error("BannerSimulator: the resource \"{0}\" is missing; there is no banner driver", RESOURCE_PATH);
        return nullptr;
    }
    engine::GameObject* copy = engine::Instantiate(original);
    BannerSimulator* driver = copy ? copy->GetComponentInChildren<BannerSimulator>(true) : nullptr;
    if (!driver) {
        Log::Error("BannerSimulator: the resource \"{0}\" holds no BannerSimulator", RESOURCE_PATH);
        // The copy is already in the scene at this point, so it is destroyed rather than left
        // behind without a driver.
        if (copy) engine::Engine::current().Destroy(copy);
        return nullptr;
    }
    engine::DontDestroyOnLoad(copy);
    return driver;
}

void BannerSimulator::Awake() {
    if (transform()->childCount() > 0) transform()->GetChild(0)->gameObject()->SetActive(false);
}

void BannerSimulator::OnDestroy() { Unsubscribe(); }

void BannerSimulator::Init() {
    Log::Info("Инициализируем баннер...");
    // The answer can arrive after this object is destroyed, so the callback holds a Ref and checks
    // it instead of capturing this.
    engine::Ref<BannerSimulator> self(this);
    if (IAdController* ads = Ads()) {
        // A failed load counts as answered: the driver only ever hides the banner.
        ads->LoadBanner([self](bool) {
            if (BannerSimulator* b = self.get()) b->OnBannerLoaded();
        });
    } else {
        Log::Error("BannerSimulator: there is no ad service to load the banner");
    }
    // Records only that the start was attempted; it is set even without an ad service. The answer
    // is what sets loaded, so a source that never answers leaves the driver idle.
    inited = true;
}

void BannerSimulator::OnBannerLoaded() {
    // A second answer would subscribe the handlers again and overwrite the tokens needed to remove
    // the first subscriptions.
    if (loaded) return;
    Log::Info("Баннер инициализирован и загружен.");
    if (GameManager* gm = GameManager::Existing()) {
        if (IRoomController* rooms = gm->RoomController())
            roomToken_ = rooms->onChangeCurrentRoom().add(this, &BannerSimulator::OnChangeCurrentRoom);
        if (ILoader* loader = gm->Loader()) {
            loadToken_ = loader->OnStartNewLoadingProcess().add(this, &BannerSimulator::OnStartNewLoading);
            curtainsToken_ = loader->OnCurtainsOpened().add(this, &BannerSimulator::OnCurtainsOpened);
        }
    }
    // Must be set before HideBanner, which returns at once while loaded is false.
    loaded = true;
    HideBanner();
}

// A token of 0 means not subscribed, so this also works when the load never answered or a service
// was absent. Clearing the tokens makes a repeated call harmless.
void BannerSimulator::Unsubscribe() {
    GameManager* gm = GameManager::Existing();
    if (!gm) return;
    if (IRoomController* rooms = gm->RoomController(); rooms && roomToken_) rooms->onChangeCurrentRoom().remove(roomToken_);
    if (ILoader* loader = gm->Loader()) {
        if (loadToken_) loader->OnStartNewLoadingProcess().remove(loadToken_);
        if (curtainsToken_) loader->OnCurtainsOpened().remove(curtainsToken_);
    }
    roomToken_ = loadToken_ = curtainsToken_ = 0;
}

void BannerSimulator::ShowBanner() {
    if (!loaded) {
        Log::Info("Баннер не загружен");
        return;
    }
    const bool show = GetBannerFlag();
    // Hiding also resets bannerShowed, so the decision is taken before and stored after. With the
    // decision fixed at false, the banner ends hidden and bannerShowed stays false.
    HideBanner();
    bannerShowed = show;
}

void BannerSimulator::HideBanner() {
    if (!loaded) return;
    if (IAdController* ads = Ads()) ads->HideBanner();
    bannerShowed = false;
}

bool BannerSimulator::GetBannerFlag() {
    Log::Info("Баннер: реклама отключена");
    return false;
}

// Remembers the position even when there is no ad service to pass it to. The simulated pictures
// are not touched; UpdatePosition switches those.
void BannerSimulator::SetBannerPosition(BannerPosition position) {
    currentPosition = position;
    if (IAdController* ads = Ads()) ads->SetBannerPosition(position);
}

void BannerSimulator::CheckBanner() {
    if (!GetBannerFlag()) HideBanner();
}

void BannerSimulator::CheckOnLoad(int count) { StartCoroutine(CheckEachFrame(this, count)); }

void BannerSimulator::CheckBannerTwice() { StartCoroutine(CheckNowAndNextFrame(this)); }

// Same steps as OnCurtainsOpened: hideMode is cleared first, because OnRoomChange would otherwise
// return without deciding. With no room controller the room counts as none.
void BannerSimulator::OnEndSimpleLoading(RoomType) {
    GameManager* gm = GameManager::Existing();
    IRoomController* rooms = gm ? gm->RoomController() : nullptr;
    const RoomType current = rooms ? rooms->GetCurrentRoom() : RoomType::none;
    Log::Info("OnEndSimpleLoading: {0}", enumName(current));
    hideMode = false;
    OnRoomChange(current);
}

// Switches only the simulated pictures, at most one of them on; currentPosition and the ad service
// stay as they are. Either picture may be unassigned.
void BannerSimulator::UpdatePosition(BannerPosition position) {
    if (auto* top = bannerTop.get()) top->SetActive(position == BannerPosition::top);
    if (auto* bottom = bannerBottom.get()) bottom->SetActive(position == BannerPosition::bottom);
}

void BannerSimulator::OnStartNewLoading(RoomType) {
    // Set before hiding, and kept until the curtains open: a room change during the load is then
    // only logged, and OnCurtainsOpened makes the decision afterwards.
    hideMode = true;
    HideBanner();
}

void BannerSimulator::OnCurtainsOpened() {
    GameManager* gm = GameManager::Existing();
    IRoomController* rooms = gm ? gm->RoomController() : nullptr;
    const RoomType current = rooms ? rooms->GetCurrentRoom() : RoomType::none;
    Log::Info("OnCurtainsOpened: {0}", enumName(current));
    hideMode = false;
    OnRoomChange(current);
}

void BannerSimulator::OnChangeCurrentRoom(RoomType oldRoom, RoomType) { OnRoomChange(oldRoom); }

// The room does not influence the outcome; only hideMode decides whether ShowBanner runs.
void BannerSimulator::OnRoomChange(RoomType) {
    if (hideMode) {
        Log::Info("OnRoomChange, hidemode:{0}", hideMode);
        return;
    }
    ShowBanner();
}

// These strings are the names under which data refers to the fields and operations, so renaming a
// C++ member must leave its string unchanged.
void BannerSimulator::describe(engine::Schema& s) {
    s.field("bannerTop", &BannerSimulator::bannerTop)
        .field("bannerBottom", &BannerSimulator::bannerBottom)
        .method("ShowBanner", &BannerSimulator::ShowBanner)
        .method("HideBanner", &BannerSimulator::HideBanner)
        .method("CheckBanner", &BannerSimulator::CheckBanner)
        .method("CheckBannerTwice", &BannerSimulator::CheckBannerTwice)
        .method("EmptyCall", &BannerSimulator::EmptyCall);
}
ENGINE_REGISTER(BannerSimulator)
