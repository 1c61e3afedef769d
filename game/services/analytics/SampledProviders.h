#pragma once
// The two providers that send only a sample of the events: product analytics and web analytics.
#include "game/services/analytics/IAnalyticsProvider.h"

namespace PellixScripts {

class AmplitudeProviderController : public IAnalyticsProvider {
public:
    void Init(bool useUserPrivacy, std::function<void()> onComplete) override;
    void UpdatePrivacy() override;
    void SendCustomEvent(const std::string& eventName, const AnalyticsDataOpt& data) override;
    void SendProgressEvent(AnalyticsProgressionStatus progressStatus, AnalyticsLevel level) override;
    void SendUniqueEvent(const std::string&, const AnalyticsDataOpt&) override {}
    ProviderName GetProviderName() const override { return ProviderName::amplitude; }

    /// Sets the ad counters, the levels passed and the hours since install as user properties.
    /// Runs also while the provider is switched off.
    void UpdateUserProperties();
};

class GoogleAnalyticsProviderController : public IAnalyticsProvider {
public:
    void Init(bool useUserPrivacy, std::function<void()> onComplete) override;
    void UpdatePrivacy() override;
    /// Category = the name, action and label = the first two data values; further values are not sent.
    void SendCustomEvent(const std::string& eventName, const AnalyticsDataOpt& data) override;
    /// Both progress names are refused by the sampling, so nothing reaches the web analytics.
    void SendProgressEvent(AnalyticsProgressionStatus progressStatus, AnalyticsLevel level) override;
    void SendUniqueEvent(const std::string&, const AnalyticsDataOpt&) override {}
    ProviderName GetProviderName() const override { return ProviderName::googleAnalytics; }

private:
    bool found_ = false;
};

}  // namespace PellixScripts
