#pragma once
// One outside analytics or attribution service's wrapper, as the analytics hub drives it.
#include <functional>
#include <string>

#include "game/services/analytics/AnalyticsData.h"
#include "game/services/analytics/AnalyticsNames.h"

class IAnalyticsProvider {
public:
    virtual ~IAnalyticsProvider() = default;

    /// Starts the service and calls `onComplete` exactly once when done, whether it worked or not.
    /// With `useUserPrivacy` the stored consent record applies at once; without it the service
    /// starts with its own start switches. Never throws.
    virtual void Init(bool useUserPrivacy, std::function<void()> onComplete) = 0;
    /// Applies the stored consent record to the running service.
    virtual void UpdatePrivacy() = 0;
    virtual void SendCustomEvent(const std::string& eventName, const AnalyticsDataOpt& data) = 0;
    virtual void SendProgressEvent(AnalyticsProgressionStatus progressStatus, AnalyticsLevel level) = 0;
    /// A once-only attribution event; only the attribution provider does anything with it.
    virtual void SendUniqueEvent(const std::string& eventName, const AnalyticsDataOpt& data) = 0;
    virtual ProviderName GetProviderName() const = 0;
};
