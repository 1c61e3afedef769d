#pragma once
// The ad service: the one entry through which the game asks for ads.
#include <functional>
#include <string>

#include "game/services/ads/AdEvent.h"
#include "game/services/ads/AdState.h"
#include "game/services/ads/BannerPosition.h"

class IAdController {
public:
    virtual ~IAdController() = default;

    virtual void Init() = 0;
    /// `placement` is an AnalyticsPlace name or "livesOver"; the callback gets the result once.
    virtual void ShowRewarded(const std::string& placement, std::function<void(AdState)> onRewardedEnd) = 0;
    virtual void ShowInterstitial(const std::string& placement, std::function<void(AdState)> onInterstitialEnd) = 0;
    /// Receives the current ad's events; set per request by the game-state rules.
    virtual const std::function<void(AdEvent)>& GetOnAdEvent() const = 0;
    virtual void SetOnAdEvent(std::function<void(AdEvent)> onAdEvent) = 0;
    virtual bool IsInitialized() const = 0;
    virtual void ShowBanner() = 0;
    virtual void HideBanner() = 0;
    /// Before `Init` the callback is never called.
    virtual void LoadBanner(std::function<void(bool)> onLoadResult) = 0;
    virtual void SetBannerPosition(BannerPosition bannerPosition) = 0;
};
