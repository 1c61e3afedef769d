#pragma once
// Product analytics, as a stand-in: start with a key, session events, the device id (the
// advertising id, or a random one), events with properties, user properties, revenue, opting
// out and the children's-privacy control. Events before Init or while opted out are dropped.
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/Engine.h"
#include "engine/services/ServiceJournal.h"

namespace engine {

class ProductAnalyticsStandIn : public EngineSystem {
public:
    static ProductAnalyticsStandIn& Get() { return Engine::current().system<ProductAnalyticsStandIn>(); }

    void TrackSessionEvents(bool track);
    bool tracksSessionEvents() const { return trackSessionEvents_; }
    /// Uses the advertising id as the device id (there is none on the desktop: a placeholder).
    void UseAdvertisingIdForDeviceId();
    /// Replaces the device id with a fresh random one.
    void RegenerateDeviceId();
    /// Empty before Init.
    const std::string& deviceId() const { return deviceId_; }
    void Init(const std::string& apiKey);
    bool initialized() const { return initialized_; }
    void UploadEvents();

    void SetOptOut(bool optOut);
    bool optedOut() const { return optedOut_; }
    /// The children's-privacy control: no advertising id, location or IP address is collected.
    void EnableCoppaControl();
    void DisableCoppaControl();
    bool coppaControl() const { return coppaControl_; }

    /// `properties`: an object with values in order, or null.
    void LogEvent(const std::string& name, const nlohmann::ordered_json& properties = nullptr);
    /// Merges `properties` (an object) into the user's properties.
    void SetUserProperties(const nlohmann::ordered_json& properties);
    const nlohmann::ordered_json& userProperties() const { return userProperties_; }
    /// One purchase: product, quantity and unit price in US dollars.
    void LogRevenue(const std::string& productId, int quantity, double price);

    const ServiceJournal& journal() const { return journal_; }

private:
    bool accepts(const std::string& event);

    bool trackSessionEvents_ = false;
    bool useAdvertisingId_ = false;
    bool initialized_ = false;
    bool optedOut_ = false;
    bool coppaControl_ = false;
    std::string deviceId_;
    nlohmann::ordered_json userProperties_ = nlohmann::ordered_json::object();
    ServiceJournal journal_{"product-analytics"};
};

/// A random 128-bit id as 32 lower-case hex digits.
std::string randomHexId();

}  // namespace engine
