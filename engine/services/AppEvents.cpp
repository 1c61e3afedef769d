/*
 * Keeps a start state and three switches, and writes accepted calls to the journal. Init schedules
 * its completion through ServicePump, and that completion sets initialized_, which started() tests
 * for activation, app events and purchases. The switches can be set before the start, since they
 * skip that test.
 */
#include "engine/services/AppEvents.h"

#include "engine/core/Log.h"
#include "engine/services/AnalyticsCommon.h"
#include "engine/services/ServicePump.h"

namespace engine {
namespace {
constexpr const char* kSdk = "App events";
double& initDelay() {
    static double d = 0;
    return d;
}
}  // namespace

// A negative or NaN delay fails the comparison and becomes 0.
void AppEventsStandIn::SetInitDelay(double seconds) { initDelay() = seconds >= 0 ? seconds : 0; }

void AppEventsStandIn::Init(std::function<void()> onInitComplete) {
    journal_.record("init");
    if (initialized_ || initializing_) Log::Info("{0}: Init while already {1}", kSdk, initialized_ ? "initialised" : "starting");
    initializing_ = true;
    ServicePump::Get().after(initDelay(), [this, done = std::move(onInitComplete)] {
        // Both flags change before the callback runs, so done can already log events.
        initializing_ = false;
        initialized_ = true;
        journal_.record("initComplete");
        if (done) done();
    });
}

bool AppEventsStandIn::started(const std::string& what) {
    if (initialized_) return true;
    Log::Error("{0}: {1} before the SDK is initialised; dropped", kSdk, what);
    detail::dropEvent(journal_, kSdk, what, "not initialised");
    return false;
}

void AppEventsStandIn::ActivateApp() {
    if (started("activateApp")) journal_.record("activateApp");
}

void AppEventsStandIn::SetAutoLogAppEventsEnabled(bool enabled) {
    autoLog_ = enabled;
    journal_.record("setAutoLogAppEventsEnabled", {{"value", enabled}});
}

void AppEventsStandIn::SetAdvertiserIDCollectionEnabled(bool enabled) {
    advertiserId_ = enabled;
    journal_.record("setAdvertiserIDCollectionEnabled", {{"value", enabled}});
}

void AppEventsStandIn::SetAdvertiserTrackingEnabled(bool enabled) {
    advertiserTracking_ = enabled;
    journal_.record("setAdvertiserTrackingEnabled", {{"value", enabled}});
}

void AppEventsStandIn::LogAppEvent(const std::string& name, std::optional<float> valueToSum, const nlohmann::ordered_json& parameters) {
    if (name.empty()) {
        Log::Error("{0}: an app event needs a name", kSdk);
        return;
    }
    // The data check runs first: an array passed before the start is logged as an error but leaves
    // no eventDropped entry, because started() is not reached.
    if (!detail::checkEventData(kSdk, name, parameters) || !started(name)) return;
    nlohmann::ordered_json args = {{"name", name}};
    // An absent value is written as null, so it stays distinct from a value of 0.
    args["valueToSum"] = valueToSum ? nlohmann::ordered_json(*valueToSum) : nlohmann::ordered_json(nullptr);
    args["parameters"] = parameters;
    journal_.record("logAppEvent", std::move(args));
}

void AppEventsStandIn::LogPurchase(float amount, const std::string& currency, const nlohmann::ordered_json& parameters) {
    if (!detail::checkEventData(kSdk, "purchase", parameters) || !started("purchase")) return;
    journal_.record("logPurchase", {{"amount", amount}, {"currency", currency}, {"parameters", parameters}});
}

}  // namespace engine
