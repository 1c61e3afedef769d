#pragma once
// The real ad source: interstitials, rewarded videos and the banner through the ad-mediation SDK.
// It keeps one ad of each full-screen kind loaded, retrying failed loads after 2, 4, 8, 16, 32
// and then 64 s of unscaled time, and reports the revenue of every paid ad as "ad_impression"
// straight to the mobile-analytics service.
#include <memory>
#include <vector>

#include "engine/services/AdMediation.h"
#include "game/services/ads/BannerParameters.h"
#include "game/services/ads/IAdProvider.h"

class AppLovinMaxController : public IAdProvider {
public:
    AppLovinMaxController();
    ~AppLovinMaxController() override;
    AppLovinMaxController(const AppLovinMaxController&) = delete;
    AppLovinMaxController& operator=(const AppLovinMaxController&) = delete;

    void Init() override;
    /// On resume the banner moves to the top.
    void SetApplicationPause(bool pause) override;
    bool IsRewardedAvailable() override;
    void ShowRewarded(const std::string& placement, AdEndCallback onRewardedEnd) override;
    void ShowInterstitial(const std::string& placement, AdEndCallback onInterstitialEnd) override;
    engine::Event<>& onVideoStart() override { return onVideoStart_; }
    engine::Event<>& onVideoEnd() override { return onVideoEnd_; }
    void SetOnAdEvent(AdEventCallback onAdEvent) override { OnAdEvent = std::move(onAdEvent); }
    const AdEventCallback& GetOnAdEvent() const override { return OnAdEvent; }
    std::string GetProviderName() const override { return "AppLovinMax"; }
    void LoadBanner(std::function<void(bool)> onResult) override;
    void ShowBanner() override;
    void HideBanner() override;
    void SetBannerPosition(BannerPosition bannerPosition) override;

    void InitializeInterstitialAds();
    void LoadInterstitial();
    void InitializeRewardedAds();
    void LoadRewardedAd();
    void InitializeBannerAds();
    void SetBannerParameters(const BannerParameters& parameters);
    /// The SDK's position for an edge: top-centre for `top`, bottom-centre otherwise.
    static engine::BannerPosition GetBannerPosition(BannerPosition bannerPosition);
    /// Unscaled seconds before the next load after `failures` failed loads in a row.
    static double RetryDelay(int failures);

    // The SDK's callbacks.
    void OnInterstitialLoadedEvent(const std::string& adUnitId, const engine::AdInfo& info);
    void OnInterstitialLoadFailedEvent(const std::string& adUnitId, const engine::AdErrorInfo& error);
    void OnInterstitialDisplayedEvent(const std::string& adUnitId, const engine::AdInfo& info);
    void OnInterstitialAdFailedToDisplayEvent(const std::string& adUnitId, const engine::AdErrorInfo& error, const engine::AdInfo& info);
    void OnInterstitialClickedEvent(const std::string& adUnitId, const engine::AdInfo& info);
    void OnInterstitialHiddenEvent(const std::string& adUnitId, const engine::AdInfo& info);
    void OnRewardedAdLoadedEvent(const std::string& adUnitId, const engine::AdInfo& info);
    void OnRewardedAdLoadFailedEvent(const std::string& adUnitId, const engine::AdErrorInfo& error);
    void OnRewardedAdDisplayedEvent(const std::string& adUnitId, const engine::AdInfo& info);
    void OnRewardedAdFailedToDisplayEvent(const std::string& adUnitId, const engine::AdErrorInfo& error, const engine::AdInfo& info);
    void OnRewardedAdHiddenEvent(const std::string& adUnitId, const engine::AdInfo& info);
    void OnRewardedAdReceivedRewardEvent(const std::string& adUnitId, const engine::AdReward& reward, const engine::AdInfo& info);
    void OnBannerLoaded(const std::string& adUnitId, const engine::AdInfo& info);
    void OnBannerLoadFail(const std::string& adUnitId, const engine::AdErrorInfo& error);
    void OnAdRevenuePaidEvent(const std::string& adUnitId, const engine::AdInfo& impressionData);

    int retryAttemptRewarded = 0;
    int retryAttemptInterstitial = 0;
    /// Set when the SDK grants the reward of the current rewarded video.
    bool videoCompleted = false;

private:
    // One load chain per kind: a load in flight or a retry waiting is never doubled.
    struct LoadChain {
        bool loading = false;
        uint64_t retryCall = 0;
    };
    static engine::AdMediationStandIn& Sdk();
    void OnSdkInitialized(const engine::SdkConfiguration& configuration);
    void Load(LoadChain& chain, bool rewarded);
    void ScheduleRetry(LoadChain& chain, int& attempts, bool rewarded);
    void Raise(AdEvent e);
    void UnsubscribeBanner();
    template <class E, class F>
    void Subscribe(E& event, F fn);

    std::string adUnitIdInterstitial;
    std::string adUnitIdRewarded;
    std::string bannerAdUnitId;

    AdEndCallback OnRewardedEnd;
    AdEndCallback OnInterstitialEnd;
    AdEventCallback OnAdEvent;
    std::function<void(bool)> onBannerLoadResult;
    engine::Event<> onVideoStart_;
    engine::Event<> onVideoEnd_;
    LoadChain interstitialChain_;
    LoadChain rewardedChain_;
    bool bannerCreated_ = false;
    std::vector<std::function<void()>> unsubscribe_;
    std::function<void()> unsubscribeBanner_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};
