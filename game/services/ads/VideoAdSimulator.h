#pragma once
// The video-ad simulator: a full-screen panel with a countdown that stands in for a video. It
// lives on the persistent object of the resource "Helpers/VideoAd"; the panel's close control
// calls `CloseAd`, and only that close reports the result to the requester.
#include "engine/core/Routine.h"
#include "engine/core/Schema.h"
#include "engine/ui/Text.h"
#include "game/services/ads/IAdProvider.h"

class VideoAdSimulator : public engine::Behaviour, public IAdProvider {
    ENGINE_COMPONENT(VideoAdSimulator)
public:
    enum class AdType { interstitial = 0, rewarded = 1 };

    /// The one simulator: found among the loaded objects, else made from "Helpers/VideoAd" and
    /// kept across scene loads. Null (with an error line) when the resource is missing or broken.
    static VideoAdSimulator* Instance();

    /// The full-screen panel, inactive at rest.
    engine::Ref<engine::GameObject> adPanel;
    /// Shows the countdown.
    engine::Ref<engine::Text> timer;
    /// Length of the countdown, unscaled seconds.
    float adTime = 2;

    AdState currentState = AdState::none;
    AdType currentType = AdType::interstitial;

    void OnDestroy() override;

    void Init() override {}
    void SetApplicationPause(bool) override {}
    bool IsRewardedAvailable() override { return true; }
    void ShowRewarded(const std::string& placement, AdEndCallback onRewardedEnd) override;
    void ShowInterstitial(const std::string& placement, AdEndCallback onInterstitialEnd) override;
    engine::Event<>& onVideoStart() override { return onVideoStart_; }
    engine::Event<>& onVideoEnd() override { return onVideoEnd_; }
    void SetOnAdEvent(AdEventCallback onAdEvent) override { OnAdEvent = std::move(onAdEvent); }
    const AdEventCallback& GetOnAdEvent() const override { return OnAdEvent; }
    std::string GetProviderName() const override { return "VideoSimulator"; }
    // The simulator has no banner: its load never answers.
    void LoadBanner(std::function<void(bool)>) override {}
    void ShowBanner() override {}
    void HideBanner() override {}
    void SetBannerPosition(BannerPosition) override {}

    /// Starts a countdown of that type without a requester (for a control in data).
    void StartSimulator(int adType);
    /// Ends the simulated ad: reports the result to the requester, hides the panel.
    void CloseAd();
    /// True while the countdown runs.
    bool CountdownRunning() const { return adCoroutine.running(); }

private:
    void StartCountdown(AdType adType);
    engine::Routine Countdown();
    void Raise(AdEvent e);

    AdEndCallback OnRewardedEnd;
    AdEndCallback OnInterstitialEnd;
    AdEventCallback OnAdEvent;
    engine::Event<> onVideoStart_;
    engine::Event<> onVideoEnd_;
    engine::RoutineHandle adCoroutine;
    bool onScreen_ = false;
};
