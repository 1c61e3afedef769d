#pragma once
// Web analytics, as a stand-in: event hits of category, action, label and value, the
// IP-anonymising switch, and the SDK object's activation (it sends nothing while inactive).
// The client id names this installation and is kept in the data directory.
#include <string>

#include "engine/core/Engine.h"
#include "engine/services/ServiceJournal.h"

namespace engine {

class WebAnalyticsStandIn : public EngineSystem {
public:
    static WebAnalyticsStandIn& Get() { return Engine::current().system<WebAnalyticsStandIn>(); }

    /// The SDK object's activation; inactive at rest.
    void SetActive(bool active);
    bool active() const { return active_; }
    void SetAnonymizeIP(bool anonymize);
    bool anonymizeIP() const { return anonymizeIP_; }

    /// One event hit; `label` may be empty. Dropped while inactive.
    void LogEvent(const std::string& category, const std::string& action, const std::string& label, long long value);
    /// Made on first use and kept in "web-analytics-client-id" in the data directory.
    const std::string& clientId();

    const ServiceJournal& journal() const { return journal_; }

private:
    bool active_ = false;
    bool anonymizeIP_ = false;
    std::string clientId_;
    ServiceJournal journal_{"web-analytics"};
};

}  // namespace engine
