#pragma once
// The analytics hub: the one entry through which the game reports what happens.
#include <functional>
#include <memory>
#include <string>

#include "game/services/analytics/AnalyticsData.h"
#include "game/services/analytics/AnalyticsNames.h"

class IAnalyticsProvider;

class IAnalyticsController {
public:
    virtual ~IAnalyticsController() = default;

    /// Appends a provider; the list order is the order of start and of every fan-out.
    virtual void AddProvider(std::shared_ptr<IAnalyticsProvider> provider) = 0;
    /// Sends a custom event to every provider; dropped (with an error line) before they have all started.
    virtual void LogCustomEvent(const std::string& eventName, const AnalyticsDataOpt& data) = 0;
    /// Sends a level progress event to every provider; dropped like custom events.
    virtual void LogProgressEvent(AnalyticsProgressionStatus progressStatus, AnalyticsLevel level) = 0;
    /// Starts the providers 0.5 s of game time apart; `onComplete` runs when every one has answered.
    virtual void InitProviders(bool useUserPrivacy, std::function<void()> onComplete) = 0;
    /// Applies the stored consent record on every provider.
    virtual void UpdateProvidersPrivacy() = 0;
    /// Listens to the next video ad and logs its start or failure under `eventName` with `data`.
    virtual void ListenAndLogVideoAd(AnalyticsEventName eventName, const AnalyticsDataOpt& data) = 0;
    /// The first provider of that name, or null (callers skip their call then). Valid within the call.
    virtual IAnalyticsProvider* GetProviderOrNull(ProviderName providerName) = 0;
};
