/*
 * Records analytics calls in a journal and lets tests choose how the dependency check turns out.
 * CheckAndFixDependenciesAsync takes the configured status and delay and answers later through
 * ServicePump. That answer sets status_, which LogEvent consults together with collection_ before
 * it records an event, so callers should wait for the callback before they log. The settings are
 * shared by the whole process, while the status, the collection switch and the journal belong to
 * the instance.
 */
#include "engine/services/MobileAnalytics.h"

#include "engine/core/Log.h"
#include "engine/services/AnalyticsCommon.h"
#include "engine/services/ServicePump.h"

namespace engine {
namespace {
constexpr const char* kSdk = "Mobile analytics";

struct Settings {
    DependencyStatus status = DependencyStatus::Available;
    double delay = 0;
};
// Built on first use, so the static setters work before an engine or an instance exists.
Settings& settings() {
    static Settings s;
    return s;
}

const char* consentTypeName(ConsentType t) {
    switch (t) {
        case ConsentType::AdStorage: return "AdStorage";
        case ConsentType::AnalyticsStorage: return "AnalyticsStorage";
        case ConsentType::AdUserData: return "AdUserData";
        case ConsentType::AdPersonalization: return "AdPersonalization";
    }
    // Reached only by a value outside the enumerators, such as one cast from an integer.
    return "Unknown";
}
}  // namespace

const char* enumName(DependencyStatus s) {
    switch (s) {
        case DependencyStatus::Available: return "Available";
        case DependencyStatus::UnavailableDisabled: return "UnavailableDisabled";
        case DependencyStatus::UnavailableInvalid: return "UnavailableInvalid";
        case DependencyStatus::UnavailableMissing: return "UnavailableMissing";
        case DependencyStatus::UnavailablePermission: return "UnavailablePermission";
        case DependencyStatus::UnavailableUpdaterequired: return "UnavailableUpdaterequired";
        case DependencyStatus::UnavailableUpdating: return "UnavailableUpdating";
        case DependencyStatus::UnavailableOther: return "UnavailableOther";
    }
    return "UnavailableOther";
}

void MobileAnalyticsStandIn::SetDependencyStatus(DependencyStatus status) { settings().status = status; }
// A negative delay becomes 0, and so does NaN, because its comparison is false.
void MobileAnalyticsStandIn::SetCheckDelay(double seconds) { settings().delay = seconds >= 0 ? seconds : 0; }
void MobileAnalyticsStandIn::ResetSettings() { settings() = Settings{}; }

void MobileAnalyticsStandIn::Initialize(const std::string& apiKey) {
    journal_.record("initialize", {{"apiKey", hiddenKey(apiKey)}});
}

void MobileAnalyticsStandIn::CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> onDone) {
    journal_.record("checkAndFixDependencies");
    // Copied now, so a SetDependencyStatus call made while the answer is pending affects only
    // later checks.
    const DependencyStatus answer = settings().status;
    ServicePump::Get().after(settings().delay, [this, answer, onDone = std::move(onDone)] {
        // Set before the callback runs, so onDone can log events at once when the answer is
        // Available.
        status_ = answer;
        journal_.record("dependenciesChecked", {{"status", enumName(answer)}});
        if (onDone) onDone(answer);
    });
}

void MobileAnalyticsStandIn::SetAnalyticsCollectionEnabled(bool enabled) {
    collection_ = enabled;
    journal_.record("setAnalyticsCollectionEnabled", {{"value", enabled}});
}

void MobileAnalyticsStandIn::SetConsent(const std::vector<std::pair<ConsentType, ConsentStatus>>& consent) {
    nlohmann::ordered_json args = nlohmann::ordered_json::object();
    // Keyed by type name, so a type listed twice keeps its last status: AdStorage Granted, then
    // Denied, records Denied.
    for (auto& [type, status] : consent) args[consentTypeName(type)] = status == ConsentStatus::Granted ? "Granted" : "Denied";
    journal_.record("setConsent", std::move(args));
}

void MobileAnalyticsStandIn::SetUserProperty(const std::string& name, const std::string& value) {
    journal_.record("setUserProperty", {{"name", name}, {"value", value}});
}

void MobileAnalyticsStandIn::LogEvent(const std::string& name) { LogEvent(name, {}); }

void MobileAnalyticsStandIn::LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) {
    // A nameless event is reported in the log only and leaves no journal entry.
    if (name.empty()) {
        Log::Error("{0}: an event needs a name", kSdk);
        return;
    }
    // Tested before the collection switch, so this is the reason given when both would drop the
    // event.
    if (status_ != DependencyStatus::Available) {
        Log::Error("{0}: event \"{1}\" before the dependencies are available ({2})", kSdk, name, enumName(status_));
        detail::dropEvent(journal_, kSdk, name, "dependencies not available");
        return;
    }
    if (!collection_) {
        detail::dropEvent(journal_, kSdk, name, "collection is off");
        return;
    }
    nlohmann::ordered_json params = nlohmann::ordered_json::object();
    // The visit stores whichever type the variant holds, so an int64_t 3 stays an integer and a
    // double 3.0 stays a floating-point number. A repeated name overwrites the earlier value.
    for (auto& p : parameters) std::visit([&](const auto& v) { params[p.name] = v; }, p.value);
    journal_.record("logEvent", {{"name", name}, {"parameters", std::move(params)}});
}

}  // namespace engine
