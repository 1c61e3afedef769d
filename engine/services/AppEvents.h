#pragma once
// A social network's app events, as a stand-in: Init answers later, then activation, app events
// with a value and parameters in order, purchases, and the auto-logging, advertiser-id and
// advertiser-tracking switches. Calls that need the SDK started are dropped before that.
#include <functional>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/Engine.h"
#include "engine/services/ServiceJournal.h"

namespace engine {

class AppEventsStandIn : public EngineSystem {
public:
    static AppEventsStandIn& Get() { return Engine::current().system<AppEventsStandIn>(); }

    /// Process-wide: unscaled seconds from Init to its completion (0: the next frame).
    static void SetInitDelay(double seconds);

    /// Starts the SDK; `onInitComplete` runs later, once the SDK is initialised.
    void Init(std::function<void()> onInitComplete);
    bool IsInitialized() const { return initialized_; }
    /// Reports an app launch.
    void ActivateApp();

    void SetAutoLogAppEventsEnabled(bool enabled);
    bool autoLogAppEvents() const { return autoLog_; }
    void SetAdvertiserIDCollectionEnabled(bool enabled);
    bool advertiserIDCollection() const { return advertiserId_; }
    void SetAdvertiserTrackingEnabled(bool enabled);
    bool advertiserTracking() const { return advertiserTracking_; }

    /// `parameters`: an object of text or number values in order, or null.
    void LogAppEvent(const std::string& name, std::optional<float> valueToSum = std::nullopt,
                     const nlohmann::ordered_json& parameters = nullptr);
    void LogPurchase(float amount, const std::string& currency, const nlohmann::ordered_json& parameters = nullptr);

    const ServiceJournal& journal() const { return journal_; }

private:
    bool started(const std::string& what);

    bool initialized_ = false;
    bool initializing_ = false;
    bool autoLog_ = true;
    bool advertiserId_ = true;
    bool advertiserTracking_ = false;
    ServiceJournal journal_{"app-events"};
};

}  // namespace engine
