#pragma once
// The engine's own analytics, as a stand-in: custom events with parameters kept in their order,
// the limit-user-tracking switch and opting out. Nothing is sent; the journal shows what would be.
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/Engine.h"
#include "engine/services/ServiceJournal.h"

namespace engine {

class EngineAnalyticsStandIn : public EngineSystem {
public:
    static EngineAnalyticsStandIn& Get() { return Engine::current().system<EngineAnalyticsStandIn>(); }

    void SetLimitUserTracking(bool limit);
    bool limitUserTracking() const { return limitUserTracking_; }
    /// While opted out, events are dropped.
    void SetOptOut(bool optOut);
    bool optedOut() const { return optedOut_; }

    /// Sends `name` with `data` (an object of text or number values, in order, or null for none);
    /// false when dropped (opted out, no name, data that is not an object).
    bool CustomEvent(const std::string& name, const nlohmann::ordered_json& data = nullptr);

    const ServiceJournal& journal() const { return journal_; }

private:
    bool limitUserTracking_ = false;
    bool optedOut_ = false;
    ServiceJournal journal_{"engine-analytics"};
};

}  // namespace engine
