#pragma once
// The ad service: chooses the source of every request (the mediation provider, or the video-ad
// simulator when the option "UseAdSimulator" is on) and, while a video holds the screen, shows the
// waiting spinner, stops game time and mutes all sound, restoring all three at its end.
#include <memory>

#include "engine/core/TimeHold.h"
#include "engine/core/Object.h"
#include "game/services/ads/AppLovinMaxController.h"
#include "game/services/ads/IAdController.h"
#include "game/services/ads/VideoAdSimulator.h"

class AdController : public IAdController {
public:
    AdController() = default;
    ~AdController() override;
    AdController(const AdController&) = delete;
    AdController& operator=(const AdController&) = delete;

    /// Creates and starts the mediation provider, takes the simulator, and listens to both.
    void Init() override;
    void ShowRewarded(const std::string& placement, std::function<void(AdState)> onRewardedEnd) override;
    void ShowInterstitial(const std::string& placement, std::function<void(AdState)> onInterstitialEnd) override;
    const std::function<void(AdEvent)>& GetOnAdEvent() const override { return OnAdEvent; }
    void SetOnAdEvent(std::function<void(AdEvent)> onAdEvent) override { OnAdEvent = std::move(onAdEvent); }
    bool IsInitialized() const override { return initialized; }
    void ShowBanner() override;
    void HideBanner() override;
    void LoadBanner(std::function<void(bool)> onLoadResult) override;
    void SetBannerPosition(BannerPosition bannerPosition) override;

    /// True while a video holds the game paused.
    bool IsAdPaused() const { return adPause; }
    /// The mediation provider (null before Init).
    AppLovinMaxController* RealAdProvider() const { return realAdProvider.get(); }

    /// Unscaled seconds after which the waiting spinner hides by itself.
    static constexpr float kSpinnerTimeout = 5;

private:
    IAdProvider* ChooseProvider();
    void OnVideoStart();
    void OnVideoEnd();
    void SetApplicationPause(bool pause);

    std::unique_ptr<AppLovinMaxController> realAdProvider;
    engine::Ref<VideoAdSimulator> adSimulator;
    bool adPause = false;
    /// Holds game time while a video is on screen; gives back the scale in force when it started.
    engine::TimeHold timeScaleStored;
    std::function<void(AdEvent)> OnAdEvent;
    bool initialized = false;
    engine::EventToken simulatorStart_ = 0;
    engine::EventToken simulatorEnd_ = 0;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};
