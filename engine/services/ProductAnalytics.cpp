/*
 * Keeps the state of an analytics client and journals its calls. Init with a key opens the gate:
 * LogEvent and LogRevenue ask accepts(), which turns events away before Init and while opted out.
 * Init also settles the device id and may record a session start, so TrackSessionEvents has to be
 * called before it to have that effect. User properties accumulate in memory across calls.
 */
#include "engine/services/ProductAnalytics.h"

#include <random>

#include "engine/core/Log.h"
#include "engine/services/AnalyticsCommon.h"

namespace engine {
namespace {
constexpr const char* kSdk = "Product analytics";
constexpr const char* kAdvertisingIdPlaceholder = "advertising-id-unavailable";
}  // namespace

// Each of the 4 draws supplies 32 bits, written as 8 digits with the lowest four bits first, which
// makes 32 digits. A draw of 0x1234abcd appends "dcba4321".
std::string randomHexId() {
    std::random_device rd;
    static const char* digits = "0123456789abcdef";
    std::string s;
    for (int i = 0; i < 4; ++i) {
        uint32_t v = rd();
        for (int k = 0; k < 8; ++k) { s += digits[v & 15u]; v >>= 4; }
    }
    return s;
}

void ProductAnalyticsStandIn::TrackSessionEvents(bool track) {
    trackSessionEvents_ = track;
    journal_.record("trackSessionEvents", {{"value", track}});
}

void ProductAnalyticsStandIn::UseAdvertisingIdForDeviceId() {
    useAdvertisingId_ = true;
    // Before Init only the flag is set and Init chooses the id; afterwards the current id is
    // replaced at once.
    if (initialized_) deviceId_ = kAdvertisingIdPlaceholder;
    journal_.record("useAdvertisingIdForDeviceId");
}

void ProductAnalyticsStandIn::RegenerateDeviceId() {
    deviceId_ = randomHexId();
    journal_.record("regenerateDeviceId");
}

void ProductAnalyticsStandIn::Init(const std::string& apiKey) {
    journal_.record("init", {{"apiKey", hiddenKey(apiKey)}});
    // The early return leaves initialized_ as it was, so an empty key after a successful Init does
    // not undo that start.
    if (apiKey.empty()) {
        Log::Error("{0}: Init without a key; events will be dropped", kSdk);
        return;
    }
    initialized_ = true;
    // An id that already exists is kept, so a second Init does not change it.
    if (deviceId_.empty()) deviceId_ = useAdvertisingId_ ? kAdvertisingIdPlaceholder : randomHexId();
    if (trackSessionEvents_) journal_.record("sessionStart");
}

void ProductAnalyticsStandIn::UploadEvents() { journal_.record("uploadEvents"); }

void ProductAnalyticsStandIn::SetOptOut(bool optOut) {
    optedOut_ = optOut;
    journal_.record("setOptOut", {{"value", optOut}});
}

void ProductAnalyticsStandIn::EnableCoppaControl() {
    coppaControl_ = true;
    journal_.record("enableCoppaControl");
}

void ProductAnalyticsStandIn::DisableCoppaControl() {
    coppaControl_ = false;
    journal_.record("disableCoppaControl");
}

// The shared gate for events and revenue. It journals the drop itself, so a caller simply returns
// on false; when both conditions hold, the missing Init is the reason given.
bool ProductAnalyticsStandIn::accepts(const std::string& event) {
    if (!initialized_) {
        detail::dropEvent(journal_, kSdk, event, "not initialised");
        return false;
    }
    if (optedOut_) {
        detail::dropEvent(journal_, kSdk, event, "opted out");
        return false;
    }
    return true;
}

void ProductAnalyticsStandIn::LogEvent(const std::string& name, const nlohmann::ordered_json& properties) {
    if (name.empty()) {
        Log::Error("{0}: an event needs a name", kSdk);
        return;
    }
    // The data is checked first, so an event with rejected data never reaches the drop entry that
    // accepts() writes.
    if (!detail::checkEventData(kSdk, name, properties) || !accepts(name)) return;
    journal_.record("logEvent", {{"name", name}, {"properties", properties}});
}

void ProductAnalyticsStandIn::SetUserProperties(const nlohmann::ordered_json& properties) {
    if (!properties.is_object()) {
        Log::Error("{0}: user properties must be an object, not {1}", kSdk, properties.type_name());
        return;
    }
    // The merge is one level deep: {"a":1,"b":2} followed by {"b":3} leaves a at 1 and b at 3, and
    // a nested object is replaced whole.
    for (auto it = properties.begin(); it != properties.end(); ++it) userProperties_[it.key()] = it.value();
    journal_.record("setUserProperties", {{"properties", properties}});
}

void ProductAnalyticsStandIn::LogRevenue(const std::string& productId, int quantity, double price) {
    // Revenue has no event name of its own, so a dropped purchase is journalled under "revenue".
    if (!accepts("revenue")) return;
    journal_.record("logRevenue", {{"productId", productId}, {"quantity", quantity}, {"price", price}});
}

}  // namespace engine
