#pragma once
// The analytics hub: an ordered list of providers, started one after another and fed every event
// in list order. Events asked for before every provider has answered its start are dropped.
#include <memory>
#include <vector>

#include "game/services/analytics/IAnalyticsController.h"
#include "game/services/analytics/IAnalyticsProvider.h"

class AnalyticsController : public IAnalyticsController {
public:
    AnalyticsController();
    ~AnalyticsController() override;

    void AddProvider(std::shared_ptr<IAnalyticsProvider> provider) override;
    void LogCustomEvent(const std::string& eventName, const AnalyticsDataOpt& data) override;
    void LogProgressEvent(AnalyticsProgressionStatus progressStatus, AnalyticsLevel level) override;
    void InitProviders(bool useUserPrivacy, std::function<void()> onComplete) override;
    void UpdateProvidersPrivacy() override;
    void ListenAndLogVideoAd(AnalyticsEventName eventName, const AnalyticsDataOpt& data) override;
    IAnalyticsProvider* GetProviderOrNull(ProviderName providerName) override;

    /// True once every provider has answered its start; stays true for the run.
    bool IsInitialized() const { return isInitialized; }

    /// Seconds of game time between the starts of two providers in list order.
    static constexpr double kStartInterval = 0.5;

private:
    std::vector<std::shared_ptr<IAnalyticsProvider>> analyticsProviders;
    bool isInitialized = false;
    int answers_ = 0;
    std::vector<uint64_t> pendingStarts_;
    // Delayed starts and answers that arrive after the hub has gone see this expire.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};
