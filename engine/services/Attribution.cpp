/*
 * Gates events on an instance and opt-in, then writes them to the journal. GetInstance must
 * receive a non-empty key before Connect or an event has effect; accepts() applies the gate at the
 * moment of each call. Unique events also pass through a set that is read from a JSON file on
 * first use and written back after each addition, so repeats are recognised across runs.
 */
#include "engine/services/Attribution.h"

#include <fstream>
#include <sstream>

#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/services/AdMediation.h"
#include "engine/services/AnalyticsCommon.h"

namespace engine {
namespace {
constexpr const char* kSdk = "Attribution";
std::string uniquePath() { return Engine::current().dataDir() + "/attribution-unique-events.json"; }
}  // namespace

AttributionStandIn& AttributionStandIn::GetInstance(const std::string& apiKey) {
    auto& a = Get();
    a.journal_.record("getInstance", {{"apiKey", hiddenKey(apiKey)}});
    if (apiKey.empty()) Log::Error("{0}: no key; events will be dropped", kSdk);
    else a.hasInstance_ = true;
    return a;
}

void AttributionStandIn::Connect() {
    if (!hasInstance_) {
        Log::Error("{0}: Connect before GetInstance", kSdk);
        return;
    }
    ++connects_;
    journal_.record("connect", {{"count", connects_}});
}

void AttributionStandIn::OptIn() {
    optedIn_ = true;
    journal_.record("optIn");
}

void AttributionStandIn::OptOut() {
    optedIn_ = false;
    journal_.record("optOut");
}

bool AttributionStandIn::accepts(const std::string& event) {
    if (event.empty()) {
        Log::Error("{0}: an event needs a name", kSdk);
        return false;
    }
    // A missing instance is reported ahead of an opt-out when both apply; nullptr means the event
    // may pass.
    const char* reason = !hasInstance_ ? "no instance" : !optedIn_ ? "opted out" : nullptr;
    if (!reason) return true;
    detail::dropEvent(journal_, kSdk, event, reason);
    return false;
}

void AttributionStandIn::SendEvent(const std::string& name) {
    if (accepts(name)) journal_.record("sendEvent", {{"name", name}});
}

void AttributionStandIn::loadUnique() {
    if (uniqueLoaded_) return;
    // Set before the file is opened, so a missing or unreadable file is not tried again by this
    // object.
    uniqueLoaded_ = true;
    std::ifstream in(uniquePath(), std::ios::binary);
    if (!in) return;
    std::ostringstream ss;
    ss << in.rdbuf();
    nlohmann::ordered_json j;
    std::string error;
    if (!json::tryParse(ss.str(), j, &error) || !j.is_array()) {
        Log::Error("{0}: the sent unique events are unreadable ({1}); kept in \"{2}.unreadable\"", kSdk,
                   error.empty() ? "not a list" : error, uniquePath());
        // The next new unique event truncates the original file, so its content is copied aside
        // first.
        std::ofstream(uniquePath() + ".unreadable", std::ios::binary | std::ios::trunc) << ss.str();
        return;
    }
    for (auto& v : j)
        if (v.is_string()) unique_.insert(v.get<std::string>());
}

void AttributionStandIn::SendUniqueEvent(const std::string& name) {
    // The gate comes before the set: a name refused here is not marked as sent and can still go
    // out later.
    if (!accepts(name)) return;
    loadUnique();
    if (!unique_.insert(name).second) {
        journal_.record("uniqueEventRepeated", {{"name", name}});
        return;
    }
    journal_.record("sendUniqueEvent", {{"name", name}});
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    // The whole set is rewritten in sorted order: with ["a"] on file, sending "b" writes
    // ["a","b"], and sending "b" again stops at the insert above.
    for (auto& n : unique_) list.push_back(n);
    std::ofstream out(uniquePath(), std::ios::binary | std::ios::trunc);
    out << json::dumpCompact(list);
    if (!out) Log::Error("{0}: cannot keep the sent unique events in \"{1}\"", kSdk, uniquePath());
}

void AttributionStandIn::Transaction(const std::string& productId, const std::string& currencyCode, int quantity, double unitPrice) {
    if (accepts("transaction"))
        journal_.record("transaction", {{"productId", productId}, {"currencyCode", currencyCode}, {"quantity", quantity}, {"unitPrice", unitPrice}});
}

void AttributionStandIn::SubscribeToMediationImpressions() {
    journal_.record("subscribeToMediationImpressions");
    // Adding the handlers twice would journal each impression twice.
    if (subscribed_) return;
    subscribed_ = true;
    auto& ads = AdMediationStandIn::Get();
    auto report = [this](const std::string&, const AdInfo& info) {
        // Checked per impression, so subscribing may precede GetInstance, and a later OptOut takes
        // effect at once.
        if (!accepts("impression")) return;
        journal_.record("impression", {{"adFormat", info.adFormat}, {"networkName", info.networkName},
                                       {"revenue", info.revenue}, {"placement", info.placement}});
    };
    ads.Interstitial.OnAdRevenuePaidEvent.add(report);
    ads.Rewarded.OnAdRevenuePaidEvent.add(report);
    ads.Banner.OnAdRevenuePaidEvent.add(report);
    ads.MRec.OnAdRevenuePaidEvent.add(report);
}

}  // namespace engine
