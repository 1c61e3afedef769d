/*
 * Translates the game's common events into the calls of several analytics and attribution SDKs,
 * without any sampling. A start counts as allowed only if the caller asks for the consent record
 * and that record permits analytics; UpdatePrivacy later applies the record itself. Most starts
 * report completion before returning, but Firebase does so from its dependency callback. Facebook
 * and Tenjin keep the permission in allow_, because they apply it again after Init has returned.
 * Callbacks that capture the provider are guarded by a weak pointer or removed in the destructor.
 */
#include "game/services/analytics/ServiceProviders.h"

#include <exception>

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "engine/services/AppEvents.h"
#include "engine/services/Attribution.h"
#include "engine/services/EngineAnalytics.h"
#include "engine/services/GameAnalytics.h"
#include "game/core/GameManager.h"
#include "game/core/Wallet.h"
#include "game/services/ServiceKeys.h"
#include "game/services/ads/AdSettings.h"
#include "game/services/analytics/ProgressNames.h"
#include "game/services/privacy/UserPrivacy.h"

using engine::Log;

namespace PellixScripts {
namespace {

// The allow value of a start: the record's only when asked to use it.
bool startAllowValue(bool useUserPrivacy) { return useUserPrivacy && analyticsAllowed(); }

}  // namespace

// ---- the engine's analytics -------------------------------------------------------------------

void EngineAnalyticsProvider::Init(bool useUserPrivacy, std::function<void()> onComplete) {
    Log::Info("Инициализация EngineAnalytics...");
    // The flag is inverted: a start without permission, or without using the record, limits
    // tracking until UpdatePrivacy lifts it.
    engine::EngineAnalyticsStandIn::Get().SetLimitUserTracking(!startAllowValue(useUserPrivacy));
    if (onComplete) onComplete();
}

void EngineAnalyticsProvider::UpdatePrivacy() {
    const bool allow = analyticsAllowed();
    Log::Info("Обновляем настройки приватности для EngineAnalytics, анонимизация: {0}", !allow);
    engine::EngineAnalyticsStandIn::Get().SetLimitUserTracking(!allow);
}

void EngineAnalyticsProvider::SendCustomEvent(const std::string& eventName, const AnalyticsDataOpt& data) {
    // Without data the SDK receives JSON null as the parameters.
    engine::EngineAnalyticsStandIn::Get().CustomEvent(eventName, analyticsDataJson(data));
}

void EngineAnalyticsProvider::SendProgressEvent(AnalyticsProgressionStatus progressStatus, AnalyticsLevel level) {
    // Uses the plain status name, not the fb_ one, as both event name and key: Complete at chapter
    // 2, level 3 gives event "Complete" with "Complete" set to the text "23". No status is
    // filtered out here.
    const std::string name(enumName(progressStatus));
    nlohmann::ordered_json data;
    data[name] = std::to_string(analyticsProgressNumber(level));
    engine::EngineAnalyticsStandIn::Get().CustomEvent(name, data);
}

// ---- game analytics ---------------------------------------------------------------------------

void GameAnalyticsProvider::Init(bool useUserPrivacy, std::function<void()> onComplete) {
    Log::Info("Инициализация GameAnalytics...");
    // The try block ends before the completion call, so a standard exception from the SDK is
    // logged and the start still counts as answered.
    try {
        auto& sdk = engine::GameAnalyticsStandIn::Get();
        sdk.SetActive(true);
        sdk.Initialize(ServiceKeys::Get().gameAnalyticsGameKey, ServiceKeys::Get().gameAnalyticsSecretKey);
        // The SDK is initialised even without permission; only its event submission stays off,
        // which lets UpdatePrivacy enable it later without another start.
        sdk.SetEnabledEventSubmission(startAllowValue(useUserPrivacy));
    } catch (const std::exception& ex) {
        Log::Error(std::string("Error on GameAnalytics Init! Message: ") + ex.what());
    }
    if (onComplete) onComplete();
}

void GameAnalyticsProvider::UpdatePrivacy() {
    const bool allow = analyticsAllowed();
    Log::Info("Обновляем настройки приватности для GameAnalytics, анонимизация: {0}", !allow);
    try {
        engine::GameAnalyticsStandIn::Get().SetEnabledEventSubmission(allow);
    } catch (const std::exception& ex) {
        Log::Error(std::string("Error on GameAnalytics !UpdatePrivacy Message: ") + ex.what());
    }
}

// The data argument is unnamed because only the event name is sent to this service.
void GameAnalyticsProvider::SendCustomEvent(const std::string& eventName, const AnalyticsDataOpt&) {
    try {
        engine::GameAnalyticsStandIn::Get().NewDesignEvent(eventName);
    } catch (const std::exception& ex) {
        Log::Error(std::string("Error on GameAnalytics SendCustomEvent! Message: ") + ex.what());
    }
}

void GameAnalyticsProvider::SendProgressEvent(AnalyticsProgressionStatus progressStatus, AnalyticsLevel level) {
    const int status = static_cast<int>(progressStatus);
    // The number is cast straight to the SDK's own enum below, so the two numberings must stay in
    // step. Undefined, which is 0, is turned away here.
    if (status < 1 || status > 3) {
        Log::Error("GameAnalytics: progress status {0} has no progression status; not sent", status);
        return;
    }
    try {
        // Chapter and level go out as separate texts instead of one running number: chapter 2,
        // level 7 becomes "Chapter_2" and "Level_07".
        engine::GameAnalyticsStandIn::Get().NewProgressionEvent(static_cast<engine::GAProgressionStatus>(status),
                                                                engine::Format("Chapter_{0}", level.first),
                                                                engine::Format("Level_{0:00}", level.second));
    } catch (const std::exception& ex) {
        Log::Error(std::string("Error on GameAnalytics SendProgressEvent! Message: ") + ex.what());
    }
}

// ---- mobile analytics -------------------------------------------------------------------------

FirebaseAnalyticsProvider::~FirebaseAnalyticsProvider() { *alive_ = false; }

void FirebaseAnalyticsProvider::Init(bool useUserPrivacy, std::function<void()> onComplete) {
    Log::Info("Инициализация Firebase...");
    const bool allow = startAllowValue(useUserPrivacy);
    // The weak pointer does not keep the provider alive. It lets the callback notice that the
    // provider is gone before touching any member through this.
    std::weak_ptr<bool> alive = alive_;
    engine::MobileAnalyticsStandIn::Get().CheckAndFixDependenciesAsync([this, alive, allow, onComplete](engine::DependencyStatus status) {
        // Also skips onComplete, so a provider destroyed during its start does not answer.
        if (alive.expired()) return;
        dependencyStatus = status;
        // Collection is configured only when the dependencies are available, but either result
        // leads to the completion call below.
        if (status == engine::DependencyStatus::Available) {
            engine::MobileAnalyticsStandIn::Get().SetAnalyticsCollectionEnabled(allow);
            Log::Info("Firebase инициализирован!");
        } else {
            Log::Error(std::string("Could not resolve all Firebase dependencies: ") + engine::enumName(status));
        }
        if (onComplete) onComplete();
    });
}

void FirebaseAnalyticsProvider::UpdatePrivacy() {
    const bool allow = analyticsAllowed();
    Log::Info("Обновляем настройки приватности для Firebase, анонимизация: {0}", !allow);
    engine::MobileAnalyticsStandIn::Get().SetAnalyticsCollectionEnabled(allow);
}

void FirebaseAnalyticsProvider::SendCustomEvent(const std::string& eventName, const AnalyticsDataOpt& data) {
    try {
        auto& sdk = engine::MobileAnalyticsStandIn::Get();
        // Absent data and empty data are treated alike and use the call without parameters.
        if (!data || data->empty()) {
            sdk.LogEvent(eventName);
            return;
        }
        std::vector<engine::AnalyticsParameter> parameters;
        // Every value is sent as text, so the integer 5 arrives as "5".
        for (const auto& [key, value] : data->entries()) parameters.push_back({key, analyticsValueText(value)});
        sdk.LogEvent(eventName, parameters);
    } catch (const std::exception& ex) {
        Log::Error(std::string("Error on Firebase.LogEvent:") + ex.what());
    }
}

// ---- app events -------------------------------------------------------------------------------

FacebookAnalyticsProvider::~FacebookAnalyticsProvider() { *alive_ = false; }

void FacebookAnalyticsProvider::Init(bool useUserPrivacy, std::function<void()> onComplete) {
    Log::Info("Инициализация Facebook...");
    // Stored before the SDK's Init because the callback reads the member, not a copy made at the
    // start.
    allow_ = startAllowValue(useUserPrivacy);
    std::weak_ptr<bool> alive = alive_;
    engine::AppEventsStandIn::Get().Init([this, alive] {
        if (alive.expired()) return;
        // The value applied last wins, whether it came with the start or from a later UpdatePrivacy.
        auto& sdk = engine::AppEventsStandIn::Get();
        sdk.SetAutoLogAppEventsEnabled(allow_);
        sdk.SetAdvertiserIDCollectionEnabled(allow_);
        Log::Info("Facebook инициализирован!");
    });
    // Does not depend on the callback above having run. The provider may thus report completion
    // while its SDK is still starting, and the sending methods check for that themselves.
    if (onComplete) onComplete();
}

void FacebookAnalyticsProvider::UpdatePrivacy() {
    // Recorded before the readiness check, so a change made while the SDK is starting is not lost:
    // the start callback applies it.
    allow_ = analyticsAllowed();
    auto& sdk = engine::AppEventsStandIn::Get();
    if (!sdk.IsInitialized()) return;
    Log::Info("Обновление настроек приватности для Facebook, анонимизация: {0}", !allow_);
    sdk.SetAutoLogAppEventsEnabled(allow_);
    sdk.SetAdvertiserIDCollectionEnabled(allow_);
}

void FacebookAnalyticsProvider::SendCustomEvent(const std::string& eventName, const AnalyticsDataOpt& data) {
    auto& sdk = engine::AppEventsStandIn::Get();
    // Events that come before the SDK is ready are dropped, not queued.
    if (!sdk.IsInitialized()) return;
    try {
        sdk.LogAppEvent(eventName, 0.0f, analyticsDataJson(data));
    } catch (const std::exception& ex) {
        Log::Error(std::string("Error on FB.LogAppEvent! Message: ") + ex.what());
    }
}

void FacebookAnalyticsProvider::SendProgressEvent(AnalyticsProgressionStatus progressStatus, AnalyticsLevel level) {
    auto& sdk = engine::AppEventsStandIn::Get();
    if (!sdk.IsInitialized()) return;
    const std::string name = facebookProgressName(progressStatus);
    // Undefined has no app-events name and is not sent.
    if (name.empty()) return;
    nlohmann::ordered_json parameters;
    // The level number is stored as a JSON number here, whereas the engine's analytics receives it
    // as text.
    parameters[name] = analyticsProgressNumber(level);
    try {
        sdk.LogAppEvent(name, 0.0f, parameters);
    } catch (const std::exception& ex) {
        Log::Error(std::string("Error on FB.LogAppEvent! Message: ") + ex.what());
    }
}

// ---- attribution ------------------------------------------------------------------------------

TenjinProvider::~TenjinProvider() {
    // The listener captures this, so it must be removed before the provider goes away. The manager
    // may already be gone, in which case there is nothing to remove it from.
    if (pauseToken_)
        if (GameManager* gm = GameManager::Existing()) gm->OnApplicationPaused().remove(pauseToken_);
}

// Serves both the start and each return from pause, and uses the permission held in allow_ at that
// moment.
void TenjinProvider::TenjinConnect() {
    auto& sdk = engine::AttributionStandIn::GetInstance(ServiceKeys::Get().attributionApiKey);
    // Without consent the SDK stays opted out: it connects but reports nothing.
    if (allow_) sdk.OptIn();
    else sdk.OptOut();
    // Connecting comes last so that the consent choice is already set when the connection is made.
    sdk.Connect();
}

void TenjinProvider::Init(bool useUserPrivacy, std::function<void()> onComplete) {
    Log::Info("Инициализация Tenjin...");
    allow_ = startAllowValue(useUserPrivacy);
    TenjinConnect();
    engine::AttributionStandIn::Get().SubscribeToMediationImpressions();
    if (GameManager* gm = GameManager::Existing())
        if (!pauseToken_)
            pauseToken_ = gm->OnApplicationPaused().add([this](bool paused) {
                // Only the return to the foreground reconnects; going into pause does nothing.
                if (!paused) TenjinConnect();
            });
    if (onComplete) onComplete();
}

void TenjinProvider::UpdatePrivacy() {
    // Kept in the member as well as applied below, since the next resume would otherwise bring
    // back the earlier choice.
    allow_ = analyticsAllowed();
    Log::Info("Обновляем настройки приватности для Tenjin, анонимизация: {0}", !allow_);
    auto& sdk = engine::AttributionStandIn::Get();
    if (allow_) sdk.OptIn();
    else sdk.OptOut();
}

void TenjinProvider::SendUniqueEvent(const std::string& eventName, const AnalyticsDataOpt& data) {
    // Only events without data are sent. A data object that is present but empty counts as data
    // and is dropped too.
    if (data) return;
    Log::Info("Tenjin.SendUniqueEvent:" + eventName);
    engine::AttributionStandIn::GetInstance(ServiceKeys::Get().attributionApiKey).SendEvent(eventName);
}

// Reports when the interstitial and rewarded counters together reach a new multiple of ten,
// provided the ad settings ask for it.
void TenjinProvider::SendAdViewCounter() {
    if (!AdSettings::GetSettings().sendTenjin10Ads) return;
    GameManager* gm = GameManager::Existing();
    IWallet* wallet = gm ? gm->Wallet() : nullptr;
    if (!wallet) return;
    // The sum is formed in long long so that two int counters cannot overflow it.
    const long long total = static_cast<long long>(wallet->GetValue<int>("InterstitialCounter")) + wallet->GetValue<int>("RewardedCounter");
    // With 10 stored, totals 11 to 19 fail the remainder test and 20 is reported. Calling again at
    // 20 sends nothing, because the stored value is no longer below the total. A total that jumps
    // from 19 to 21 reports nothing until 30.
    if (engine::Prefs::GetInt("LastAdAllCounter", 0) < total && total % 10 == 0) {
        engine::Prefs::SetInt("LastAdAllCounter", int(total));
        // The data must be absent, not empty, for SendUniqueEvent to send it.
        SendUniqueEvent("tt_10adviews", std::nullopt);
    }
}

}  // namespace PellixScripts
