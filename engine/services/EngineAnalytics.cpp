/*
 * Stores two tracking switches and records custom events in the journal unless a check refuses
 * them; the opt-out flag is read afresh for each event.
 */
#include "engine/services/EngineAnalytics.h"

#include "engine/core/Log.h"
#include "engine/services/AnalyticsCommon.h"

namespace engine {
namespace {
constexpr const char* kSdk = "Engine analytics";
}

void EngineAnalyticsStandIn::SetLimitUserTracking(bool limit) {
    limitUserTracking_ = limit;
    journal_.record("setLimitUserTracking", {{"value", limit}});
}

void EngineAnalyticsStandIn::SetOptOut(bool optOut) {
    optedOut_ = optOut;
    journal_.record("setOptOut", {{"value", optOut}});
}

bool EngineAnalyticsStandIn::CustomEvent(const std::string& name, const nlohmann::ordered_json& data) {
    if (name.empty()) {
        Log::Error("{0}: an event needs a name", kSdk);
        return false;
    }
    // This check precedes the opt-out test, so malformed data is logged as an error even while
    // opted out, and no eventDropped entry is made.
    if (!detail::checkEventData(kSdk, name, data)) return false;
    if (optedOut_) {
        detail::dropEvent(journal_, kSdk, name, "opted out");
        return false;
    }
    journal_.record("customEvent", {{"name", name}, {"data", data}});
    return true;
}

}  // namespace engine
