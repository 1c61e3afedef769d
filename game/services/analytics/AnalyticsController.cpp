/*
 * Starts the analytics providers at intervals and passes events to all of them. InitProviders
 * schedules each start and counts the answers; when the count reaches the list size it sets
 * isInitialized and calls the completion callback. Until then the two Log methods drop their
 * events with an error. ListenAndLogVideoAd turns ad events into custom events through the same
 * gate. Providers are to be added before InitProviders, because the count is compared with the
 * list's current size.
 */
#include "game/services/analytics/AnalyticsController.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Routine.h"
#include "game/core/GameStateTools.h"
#include "game/core/IGameManager.h"
#include "game/services/ads/IAdController.h"

namespace {

// Installs the one listener of the ad service's events, replacing any earlier one: through the
// game-state rules when they are in place, else on the ad service itself, which is all they do.
void ListenToAdEvents(std::function<void(AdEvent)> onAdEvent) {
    IGameManager* holder = IGameManager::Instance();
    // Going through the game-state rules comes first; the ad service is used directly only when
    // those rules are absent.
    if (::GameStateTools* tools = holder->GameStateTools()) {
        tools->ListenToAdEvents(std::move(onAdEvent));
        return;
    }
    IAdController* ads = holder->AdController();
    if (!ads) {
        engine::Log::Error("ListenAndLogVideoAd: there is no ad service to listen to");
        return;
    }
    ads->SetOnAdEvent(std::move(onAdEvent));
}

}  // namespace

AnalyticsController::AnalyticsController() = default;

AnalyticsController::~AnalyticsController() {
    *alive_ = false;
    // Starts not yet due are cancelled while the engine still exists. Callbacks held elsewhere
    // check alive_, which is declared last and therefore destroyed first, before the provider
    // list.
    if (engine::Engine::exists())
        for (uint64_t id : pendingStarts_) engine::KillDelayedCall(id);
}

void AnalyticsController::AddProvider(std::shared_ptr<IAnalyticsProvider> provider) {
    // A missing provider could never answer its start, and the hub would never start.
    if (!provider) {
        engine::Log::Error("AnalyticsController.AddProvider: no provider given; nothing added");
        return;
    }
    analyticsProviders.push_back(std::move(provider));
}

void AnalyticsController::LogCustomEvent(const std::string& eventName, const AnalyticsDataOpt& data) {
    // Events are not queued: one sent while a single provider has yet to answer reaches none of
    // them.
    if (!isInitialized) {
        engine::Log::Error("Analytics providers not initialized!");
        return;
    }
    for (const auto& p : analyticsProviders) p->SendCustomEvent(eventName, data);
}

void AnalyticsController::LogProgressEvent(AnalyticsProgressionStatus progressStatus, AnalyticsLevel level) {
    if (!isInitialized) {
        engine::Log::Error("Analytics providers not initialized!");
        return;
    }
    engine::Log::Info("LogProgressEvent: eventName:[{0}]", enumName(progressStatus));
    for (const auto& p : analyticsProviders) p->SendProgressEvent(progressStatus, level);
}

void AnalyticsController::InitProviders(bool useUserPrivacy, std::function<void()> onComplete) {
    // With no providers the completion callback still runs, at once, so a caller waiting for
    // analytics can go on. isInitialized stays false.
    if (analyticsProviders.empty()) {
        engine::Log::Info("Провайдеры аналитики не обнаружены.");
        if (onComplete) onComplete();
        return;
    }
    answers_ = 0;
    // The delayed starts and answers share one completion callback; the isInitialized check below
    // lets only the last awaited answer call it.
    auto done = std::make_shared<std::function<void()>>(std::move(onComplete));
    std::weak_ptr<bool> alive = alive_;
    for (size_t i = 0; i < analyticsProviders.size(); ++i) {
        std::weak_ptr<IAnalyticsProvider> weakProvider = analyticsProviders[i];
        // Starts are spaced by list position: three providers start at 0, 0.5 and 1 second. The
        // next start does not wait for the previous answer, but one provider that never answers
        // keeps the hub uninitialized.
        pendingStarts_.push_back(engine::DelayedCall(nullptr, double(i) * kStartInterval, [this, alive, weakProvider, useUserPrivacy, done] {
            auto provider = weakProvider.lock();
            // The provider is held weakly, so a scheduled start does not keep it alive; if it or
            // the hub has gone, the start is skipped.
            if (alive.expired() || !provider) return;
            // Each provider's answer counts once: a second answer must not let events reach a
            // provider that has not started yet.
            auto answered = std::make_shared<bool>(false);
            // The flag is shared through a pointer, so all copies the provider makes of this
            // callback see the same answer.
            provider->Init(useUserPrivacy, [this, alive, answered, name = provider->GetProviderName(), done] {
                if (alive.expired()) return;
                if (*answered) {
                    engine::Log::Warning("Analytics provider {0} answered its start twice; the second answer is ignored", enumName(name));
                    return;
                }
                *answered = true;
                ++answers_;
                if (answers_ == int(analyticsProviders.size()) && !isInitialized) {
                    isInitialized = true;
                    if (*done) (*done)();
                }
            });
        }));
    }
}

// Does not depend on isInitialized, so a provider can receive this before its own start.
void AnalyticsController::UpdateProvidersPrivacy() {
    for (const auto& p : analyticsProviders) p->UpdatePrivacy();
}

void AnalyticsController::ListenAndLogVideoAd(AnalyticsEventName eventName, const AnalyticsDataOpt& data) {
    std::weak_ptr<bool> alive = alive_;
    // The listener outlives this call, so it captures the event name and data by value and checks
    // alive before using the hub.
    ListenToAdEvents([this, alive, eventName, data](AdEvent adEvent) {
        if (alive.expired()) return;
        engine::Log::Info("OnAdEvent listener: adEvent:[{0}], eventName:[{1}]", enumName(adEvent), enumName(eventName));
        // Failures are logged under their own event names with the caller's data, and other events
        // are ignored. A rewarded ad that opens, ends and closes therefore gives one event, at
        // opening.
        switch (adEvent) {
            // A rewarded video is logged when it opens, an interstitial when it starts.
            case AdEvent::interstitialStarted:
            case AdEvent::rewardedOpened: LogCustomEvent(std::string(enumName(eventName)), data); break;
            case AdEvent::interstitialFailed: LogCustomEvent(std::string(enumName(AnalyticsEventName::InterstitialFailed)), data); break;
            case AdEvent::rewardedFailed: LogCustomEvent(std::string(enumName(AnalyticsEventName::RewardedFailed)), data); break;
            default: break;
        }
    });
}

// Returns the first match in list order when a name occurs twice. The hub keeps ownership, so the
// pointer must not be deleted by the caller.
IAnalyticsProvider* AnalyticsController::GetProviderOrNull(ProviderName providerName) {
    for (const auto& p : analyticsProviders)
        if (p->GetProviderName() == providerName) return p.get();
    return nullptr;
}
