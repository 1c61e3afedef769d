/*
 * Records analytics calls in the service journal and keeps a persistent client id. The two
 * switches are journalled even while inactive, but LogEvent checks the active flag first and hands
 * a refused event to detail::dropEvent with the reason. The client id is separate from that flow:
 * it is read or made on the first request and then served from memory.
 */
#include "engine/services/WebAnalytics.h"

#include <fstream>

#include "engine/core/Log.h"
#include "engine/services/AnalyticsCommon.h"
#include "engine/services/ProductAnalytics.h"

namespace engine {
namespace {
constexpr const char* kSdk = "Web analytics";

bool isHexId(const std::string& s) {
    if (s.size() != 32) return false;
    // The cast matters because isxdigit is undefined for negative char values. Both letter cases
    // pass.
    for (char c : s)
        if (!std::isxdigit(static_cast<unsigned char>(c))) return false;
    return true;
}
}  // namespace

void WebAnalyticsStandIn::SetActive(bool active) {
    active_ = active;
    journal_.record("setActive", {{"value", active}});
}

void WebAnalyticsStandIn::SetAnonymizeIP(bool anonymize) {
    anonymizeIP_ = anonymize;
    journal_.record("setAnonymizeIP", {{"value", anonymize}});
}

void WebAnalyticsStandIn::LogEvent(const std::string& category, const std::string& action, const std::string& label, long long value) {
    if (!active_) {
        detail::dropEvent(journal_, kSdk, category, "the SDK object is inactive");
        return;
    }
    journal_.record("logEvent", {{"category", category}, {"action", action}, {"label", label}, {"value", value},
                                 {"anonymizeIP", anonymizeIP_}});
}

const std::string& WebAnalyticsStandIn::clientId() {
    if (!clientId_.empty()) return clientId_;
    const std::string path = Engine::current().dataDir() + "/web-analytics-client-id";
    std::string stored;
    if (std::ifstream in(path); in) std::getline(in, stored);
    // Only a full 32-digit id is accepted. A missing file or an empty first line leaves stored
    // empty and leads to a new id without an error.
    if (isHexId(stored)) {
        clientId_ = stored;
        return clientId_;
    }
    if (!stored.empty()) {
        Log::Error("{0}: the stored client id is unreadable; it is kept in \"{1}.unreadable\" and a new one replaces it", kSdk, path);
        // The old text is copied aside before the truncating open below wipes it.
        std::ofstream(path + ".unreadable", std::ios::trunc) << stored << '\n';
    }
    clientId_ = randomHexId();
    std::ofstream out(path, std::ios::trunc);
    out << clientId_ << '\n';
    // A failure here does not withdraw the id: it stays in clientId_ for this run.
    if (!out) Log::Error("{0}: cannot keep the client id in \"{1}\"", kSdk, path);
    return clientId_;
}

}  // namespace engine
