#pragma once
// The banner driver: loads the banner once the ad-mediation SDK has started and then, at every
// room change, covered scene load and curtain opening, decides whether it shows. The decision is
// always no in this game: the banner is loaded and kept hidden. It lives on the persistent
// resource "Banner/BannerCanvas", made on first use through the service holder.
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Schema.h"
#include "game/core/RoomType.h"
#include "game/services/ads/BannerPosition.h"
#include "game/services/ads/IBannerDriver.h"

class BannerSimulator : public engine::Behaviour, public IBannerDriver {
    ENGINE_COMPONENT(BannerSimulator)
public:
    static constexpr const char* RESOURCE_PATH = "Banner/BannerCanvas";

    bool inited = false;
    /// The load has answered (successfully or not).
    bool loaded = false;
    /// From the start of a covered scene load until its curtains open.
    bool hideMode = false;
    /// The last decision.
    bool bannerShowed = false;
    /// Pictures of a simulated banner at either edge.
    engine::Ref<engine::GameObject> bannerTop;
    engine::Ref<engine::GameObject> bannerBottom;
    BannerPosition currentPosition = BannerPosition::bottom;

    /// Makes the driver from its resource (persistent); null when the resource has none.
    static BannerSimulator* Create();

    void Awake() override;
    void OnDestroy() override;

    /// Loads the banner through the ad service; called once the mediation SDK has started.
    void Init() override;
    void ShowBanner() override;
    void HideBanner();
    /// Always no: this game shows no banner.
    bool GetBannerFlag();
    void SetBannerPosition(BannerPosition position);

    // Operations for scene events.
    void CheckBanner();
    /// Runs CheckBanner once per frame, `count` times.
    void CheckOnLoad(int count);
    /// CheckBanner now and once more a frame later.
    void CheckBannerTwice();
    void OnEndSimpleLoading(RoomType room);
    void UpdatePosition(BannerPosition position);
    void EmptyCall() {}

private:
    void OnBannerLoaded();
    void OnStartNewLoading(RoomType room);
    void OnCurtainsOpened();
    void OnChangeCurrentRoom(RoomType oldRoom, RoomType currentRoom);
    void OnRoomChange(RoomType room);
    void Unsubscribe();

    engine::EventToken roomToken_ = 0, loadToken_ = 0, curtainsToken_ = 0;
};
