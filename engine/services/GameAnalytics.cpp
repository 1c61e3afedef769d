/*
 * Turns five kinds of event into journal records. Apart from business events, each kind has its
 * arguments validated first, with an error logged and nothing journalled on malformed input;
 * accepts() then tests the SDK's state, and an event that passes is recorded. That state comes
 * from Initialize, SetActive and SetEnabledEventSubmission, and is read at the time of each event.
 */
#include "engine/services/GameAnalytics.h"

#include "engine/core/Log.h"
#include "engine/services/AnalyticsCommon.h"

namespace engine {
namespace {
constexpr const char* kSdk = "Game analytics";

const char* progressionName(GAProgressionStatus s) {
    switch (s) {
        case GAProgressionStatus::Start: return "Start";
        case GAProgressionStatus::Complete: return "Complete";
        case GAProgressionStatus::Fail: return "Fail";
        default: return "Undefined";
    }
}

// Valid values start at 1, so 0 is refused: with last = 3, the values 1, 2 and 3 pass while 0 and
// 4 do not.
template <class E>
bool inRange(E v, int last) {
    int i = static_cast<int>(v);
    return i >= 1 && i <= last;
}
}  // namespace

void GameAnalyticsStandIn::SetActive(bool active) {
    active_ = active;
    journal_.record("setActive", {{"value", active}});
}

void GameAnalyticsStandIn::Initialize(const std::string& gameKey, const std::string& secretKey) {
    journal_.record("initialize", {{"gameKey", hiddenKey(gameKey)}, {"secretKey", hiddenKey(secretKey)}});
    // An inactive object logs an error but the start goes on: with both keys given, initialized_
    // is still set, and events pass the active test once SetActive(true) is called.
    if (!active_) Log::Error("{0}: Initialize while the SDK object is inactive", kSdk);
    if (gameKey.empty() || secretKey.empty()) {
        Log::Error("{0}: Initialize needs both keys; events will be dropped", kSdk);
        return;
    }
    initialized_ = true;
}

void GameAnalyticsStandIn::SetEnabledEventSubmission(bool enabled) {
    submission_ = enabled;
    journal_.record("setEnabledEventSubmission", {{"value", enabled}});
}

void GameAnalyticsStandIn::SetGdprConsent(bool consent) {
    gdprConsent_ = consent;
    journal_.record("setGdprConsent", {{"value", consent}});
}

bool GameAnalyticsStandIn::accepts(const std::string& event) {
    // The first failing test names the reason: an object both uninitialised and inactive gives
    // "not initialised".
    const char* reason = !initialized_ ? "not initialised" : !active_ ? "the SDK object is inactive" : !submission_ ? "event submission is off" : nullptr;
    if (!reason) return true;
    detail::dropEvent(journal_, kSdk, event, reason);
    return false;
}

void GameAnalyticsStandIn::NewDesignEvent(const std::string& eventId, std::optional<float> value) {
    if (eventId.empty()) {
        Log::Error("{0}: a design event needs an id", kSdk);
        return;
    }
    if (!accepts(eventId)) return;
    nlohmann::ordered_json args = {{"eventId", eventId}};
    // Tests presence, not the number: a value of 0 is written, and an absent one leaves the key
    // out.
    if (value) args["value"] = *value;
    journal_.record("designEvent", std::move(args));
}

void GameAnalyticsStandIn::NewProgressionEvent(GAProgressionStatus status, const std::string& p1, const std::string& p2,
                                               const std::string& p3) {
    // Levels fill from the left: "world"/""/"" and "world"/"2"/"" pass, but "world"/""/"boss" is
    // refused because the second level is empty.
    if (!inRange(status, 3) || p1.empty() || (p2.empty() && !p3.empty())) {
        Log::Error("{0}: progression event {1} \"{2}\"/\"{3}\"/\"{4}\" is malformed and dropped", kSdk, static_cast<int>(status), p1, p2, p3);
        return;
    }
    // The prefix tells the kind of event in a drop entry, which holds only a name and a reason.
    if (!accepts("progression:" + p1)) return;
    nlohmann::ordered_json args = {{"status", progressionName(status)}, {"progression01", p1}};
    if (!p2.empty()) args["progression02"] = p2;
    if (!p3.empty()) args["progression03"] = p3;
    journal_.record("progressionEvent", std::move(args));
}

void GameAnalyticsStandIn::NewResourceEvent(GAResourceFlowType flow, const std::string& currency, float amount,
                                            const std::string& itemType, const std::string& itemId) {
    if (!inRange(flow, 2) || currency.empty()) {
        Log::Error("{0}: resource event {1} \"{2}\" is malformed and dropped", kSdk, static_cast<int>(flow), currency);
        return;
    }
    if (!accepts("resource:" + currency)) return;
    // The range check left only 1 and 2, so whatever is not Source is written as Sink.
    journal_.record("resourceEvent", {{"flowType", flow == GAResourceFlowType::Source ? "Source" : "Sink"},
                                      {"currency", currency}, {"amount", amount}, {"itemType", itemType}, {"itemId", itemId}});
}

void GameAnalyticsStandIn::NewAdEvent(GAAdAction action, GAAdType type, const std::string& sdkName, const std::string& placement) {
    if (!inRange(action, 6) || !inRange(type, 6)) {
        Log::Error("{0}: ad event {1}/{2} is malformed and dropped", kSdk, static_cast<int>(action), static_cast<int>(type));
        return;
    }
    if (!accepts("ad:" + placement)) return;
    // Both enums are journalled as their numbers, each already known to lie in 1 to 6.
    journal_.record("adEvent", {{"action", static_cast<int>(action)}, {"type", static_cast<int>(type)},
                                {"sdkName", sdkName}, {"placement", placement}});
}

void GameAnalyticsStandIn::NewBusinessEvent(const std::string& currency, int amount, const std::string& itemType,
                                            const std::string& itemId, const std::string& cartType) {
    // Arguments are recorded as given; only the SDK state is tested.
    if (!accepts("business:" + itemId)) return;
    journal_.record("businessEvent", {{"currency", currency}, {"amount", amount}, {"itemType", itemType},
                                      {"itemId", itemId}, {"cartType", cartType}});
}

}  // namespace engine
