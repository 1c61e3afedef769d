#pragma once
// An ad service whose videos wait for the test to end them: each request is recorded, and the
// last one's completion is kept in `pending` for the test to call with the outcome it chooses.
#include <functional>
#include <string>
#include <vector>

#include "game/services/ads/IAdController.h"

namespace adfakes {

class FakeAds : public IAdController {
public:
    std::vector<std::string> requests;
    std::function<void(AdState)> pending;
    std::function<void(AdEvent)> onAdEvent;

    void Init() override {}
    void ShowRewarded(const std::string& placement, std::function<void(AdState)> end) override {
        requests.push_back("rewarded " + placement);
        pending = std::move(end);
    }
    void ShowInterstitial(const std::string& placement, std::function<void(AdState)> end) override {
        requests.push_back("interstitial " + placement);
        pending = std::move(end);
    }
    const std::function<void(AdEvent)>& GetOnAdEvent() const override { return onAdEvent; }
    void SetOnAdEvent(std::function<void(AdEvent)> fn) override { onAdEvent = std::move(fn); }
    bool IsInitialized() const override { return true; }
    void ShowBanner() override {}
    void HideBanner() override {}
    void LoadBanner(std::function<void(bool)>) override {}
    void SetBannerPosition(BannerPosition) override {}
};

}  // namespace adfakes
