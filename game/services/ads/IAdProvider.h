#pragma once
// One ad source behind the ad service: the mediation provider or the video-ad simulator.
#include <functional>
#include <string>

#include "engine/core/Event.h"
#include "game/services/ads/AdEvent.h"
#include "game/services/ads/AdState.h"
#include "game/services/ads/BannerPosition.h"

using AdEndCallback = std::function<void(AdState)>;
using AdEventCallback = std::function<void(AdEvent)>;

class IAdProvider {
public:
    virtual ~IAdProvider() = default;

    virtual void Init() = 0;
    /// The application paused (true) or resumed; a source subscribes this to the holder's event itself.
    virtual void SetApplicationPause(bool pause) = 0;
    virtual bool IsRewardedAvailable() = 0;
    /// Shows a rewarded video; `onRewardedEnd` is called once with the result.
    virtual void ShowRewarded(const std::string& placement, AdEndCallback onRewardedEnd) = 0;
    /// Shows an interstitial; `onInterstitialEnd` is called once with the result.
    virtual void ShowInterstitial(const std::string& placement, AdEndCallback onInterstitialEnd) = 0;
    /// Raised when a video takes the screen.
    virtual engine::Event<>& onVideoStart() = 0;
    /// Raised when the ad has left the screen or failed.
    virtual engine::Event<>& onVideoEnd() = 0;
    /// Receives each life-cycle event of the current ad; one receiver, replaced per request.
    virtual void SetOnAdEvent(AdEventCallback onAdEvent) = 0;
    virtual const AdEventCallback& GetOnAdEvent() const = 0;
    /// "AppLovinMax" or "VideoSimulator".
    virtual std::string GetProviderName() const = 0;
    /// Loads the banner and reports success.
    virtual void LoadBanner(std::function<void(bool)> onResult) = 0;
    virtual void ShowBanner() = 0;
    virtual void HideBanner() = 0;
    virtual void SetBannerPosition(BannerPosition bannerPosition) = 0;
};
