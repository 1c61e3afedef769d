/*
 * Feeds two analytics SDKs with only those events that the sampling settings let through. Every
 * sending method first checks the provider's off switch and then asks IsEventUser, which relies on
 * the install's stored number. Init reports completion even when the provider is off, so whoever
 * waits for all providers is not held up. The product analytics starts restricted and is opened by
 * UpdatePrivacy, while the web analytics can take the consent record at its start. The web side
 * also remembers that it was started and refuses to send before that.
 */
#include "game/services/analytics/SampledProviders.h"

#include <exception>

#include "engine/core/Log.h"
#include "engine/services/ProductAnalytics.h"
#include "engine/services/WebAnalytics.h"
#include "game/core/GameManager.h"
#include "game/core/GameStateTools.h"
#include "game/core/TimeService.h"
#include "game/core/Wallet.h"
#include "game/services/ServiceKeys.h"
#include "game/services/analytics/ProgressNames.h"
#include "game/services/analytics/SampledAnalyticsSettings.h"

using engine::Log;

namespace PellixScripts {

// ---- product analytics ------------------------------------------------------------------------

void AmplitudeProviderController::Init(bool, std::function<void()> onComplete) {
    // The privacy argument is unnamed because this start ignores it: the restricted mode is
    // switched on regardless of the stored consent.
    Log::Info("Инициализация Amplitude...");
    if (AmplitudeSettings::GetSettings(false).off) {
        Log::Info("Amplitude is off, skipped...");
    } else {
        auto& sdk = engine::ProductAnalyticsStandIn::Get();
        sdk.TrackSessionEvents(true);
        // No device identifier goes out before the consent record has been applied: the
        // advertising id is taken by UpdatePrivacy once analytics is allowed.
        sdk.EnableCoppaControl();
        sdk.Init(ServiceKeys::Get().productAnalyticsKey);
        sdk.UploadEvents();
    }
    // Runs before Init returns, on the switched-off path too.
    if (onComplete) onComplete();
}

void AmplitudeProviderController::UpdatePrivacy() {
    const bool allow = analyticsAllowed();
    Log::Info("Обновляем настройки приватности для Amplitude, анонимизация: {0}", !allow);
    // A provider that is off was not initialised by Init, so its SDK is left alone here as well.
    if (AmplitudeSettings::GetSettings(false).off) {
        Log::Info("Amplitude is off, skipped...");
        return;
    }
    auto& sdk = engine::ProductAnalyticsStandIn::Get();
    if (allow) {
        sdk.DisableCoppaControl();
        sdk.UseAdvertisingIdForDeviceId();
    } else {
        // Consent can also be withdrawn during a run, which brings the restricted mode back.
        sdk.EnableCoppaControl();
    }
}

void AmplitudeProviderController::SendCustomEvent(const std::string& eventName, const AnalyticsDataOpt& data) {
    // The off switch is tested first, so a disabled provider does not cause a sampling number to
    // be drawn and stored.
    if (AmplitudeSettings::GetSettings(false).off || !AmplitudeSettings::IsEventUser(eventName)) return;
    engine::ProductAnalyticsStandIn::Get().LogEvent(eventName, analyticsDataJson(data));
}

// Complete at chapter 2, level 3 is sent as event fb_level_complete with a property of that same
// name holding the text "23", from (2 - 1) * 20 + 3.
void AmplitudeProviderController::SendProgressEvent(AnalyticsProgressionStatus progressStatus, AnalyticsLevel level) {
    if (AmplitudeSettings::GetSettings(false).off) return;
    const std::string name = facebookProgressName(progressStatus);
    // Undefined has an empty name and stops here, before the sampling is asked.
    if (name.empty() || !AmplitudeSettings::IsEventUser(name)) return;
    nlohmann::ordered_json properties;
    properties[name] = std::to_string(analyticsProgressNumber(level));
    engine::ProductAnalyticsStandIn::Get().LogEvent(name, properties);
}

void AmplitudeProviderController::UpdateUserProperties() {
    try {
        // The manager, wallet and tools are each optional: whatever is missing contributes zeros,
        // and the properties are still set.
        IGameManager* gm = GameManager::Existing();
        IWallet* wallet = gm ? gm->Wallet() : nullptr;
        ::GameStateTools* tools = gm ? gm->GameStateTools() : nullptr;
        const int interstitials = wallet ? wallet->GetValue<int>("InterstitialCounter") : 0;
        const int rewarded = wallet ? wallet->GetValue<int>("RewardedCounter") : 0;
        const int passed = tools ? tools->HowManyLevelsPassed() : 0;
        const double firstRun = tools ? tools->GetFirstRunDate() : 0;
        // A first-run date of 0 means it is unknown. The elapsed time then stays 0 instead of
        // becoming the whole span of the clock.
        const double seconds = firstRun > 0 ? TimeService::Now() - firstRun : 0;
        // The casts cut off fractions, so 90000 seconds count as 1500 minutes, 25 hours and 1 day.
        const long long minutes = static_cast<long long>(seconds / 60);
        const long long hours = static_cast<long long>(seconds / 3600);
        const long long days = static_cast<long long>(seconds / 86400);
        Log::Info("Времени с инсталла прошло: {0} дней, или {1} часов, или {2} минут", days, hours, minutes);
        nlohmann::ordered_json properties;
        properties["Interstitial_Counter"] = interstitials;
        properties["Rewarded_Counter"] = rewarded;
        // One operand is widened before the addition, so two large counters cannot overflow int.
        properties["Inters_And_Reward_Counter"] = static_cast<long long>(interstitials) + rewarded;
        properties["Current_Level"] = passed;
        properties["Hours_Since_Install"] = hours;
        Log::Info("Amplitude user properties:");
        for (auto it = properties.begin(); it != properties.end(); ++it) Log::Info(it.key() + ":" + it.value().dump());
        engine::ProductAnalyticsStandIn::Get().SetUserProperties(properties);
    } catch (const std::exception& ex) {
        // Standard exceptions end here, so a failure in these statistics does not reach the
        // caller.
        Log::Error(std::string("Ошибка при UpdateUserProperies:") + ex.what());
    }
}

// ---- web analytics ----------------------------------------------------------------------------

void GoogleAnalyticsProviderController::Init(bool useUserPrivacy, std::function<void()> onComplete) {
    Log::Info("Инициализация GoogleAnalytics...");
    if (GoogleAnalyticsSettings::GetSettings(false).off) {
        Log::Info("GoogleAnalytics is off, skipped...");
    } else {
        auto& sdk = engine::WebAnalyticsStandIn::Get();
        // When the consent record is not to be used yet, addresses are anonymized; otherwise
        // anonymizing is the opposite of the analytics permission.
        sdk.SetAnonymizeIP(useUserPrivacy ? !analyticsAllowed() : true);
        sdk.SetActive(true);
        // Set only on the path that activated the SDK. UpdatePrivacy and SendCustomEvent depend on
        // it.
        found_ = true;
    }
    if (onComplete) onComplete();
}

void GoogleAnalyticsProviderController::UpdatePrivacy() {
    const bool anonymize = !analyticsAllowed();
    Log::Info("Обновление настроек приватности для GoogleAnalytics, анонимизация: {0}", anonymize);
    // Being off is a normal state and returns silently, before the check that logs a missing Init
    // as an error.
    if (GoogleAnalyticsSettings::GetSettings(false).off) return;
    if (!found_) {
        Log::Error("GoogleAnalytics: UpdatePrivacy before Init; nothing set");
        return;
    }
    engine::WebAnalyticsStandIn::Get().SetAnonymizeIP(anonymize);
}

void GoogleAnalyticsProviderController::SendCustomEvent(const std::string& eventName, const AnalyticsDataOpt& data) {
    if (GoogleAnalyticsSettings::GetSettings(false).off || !GoogleAnalyticsSettings::IsEventUser(eventName)) return;
    if (!found_) {
        Log::Error("GoogleAnalytics: event \"{0}\" before Init; not sent", eventName);
        return;
    }
    // Only values are sent and their keys are lost, so the order in which the sender set them
    // matters. With place = mainMenu and then level = 5, the action is "mainMenu" and the label
    // "5"; a missing value leaves its text empty.
    std::string action, label;
    if (data && data->size() > 0) action = analyticsValueText(data->entries()[0].second);
    if (data && data->size() > 1) label = analyticsValueText(data->entries()[1].second);
    engine::WebAnalyticsStandIn::Get().LogEvent(eventName, action, label, 0);
}

void GoogleAnalyticsProviderController::SendProgressEvent(AnalyticsProgressionStatus progressStatus, AnalyticsLevel level) {
    if (GoogleAnalyticsSettings::GetSettings(false).off) return;
    const std::string name = facebookProgressName(progressStatus);
    // The names for Start and Complete are on this provider's refused list and end here. The one
    // for Fail is not on it and is judged by its percentage.
    if (name.empty() || !GoogleAnalyticsSettings::IsEventUser(name)) return;
    // SendCustomEvent asks the sampling again, but the install's number is stored, so the second
    // answer agrees with the first.
    SendCustomEvent(name, AnalyticsData{{"level", int64_t(analyticsProgressNumber(level))}});
}

}  // namespace PellixScripts
