/*
 * Drives full-screen ads and the banner through the mediation SDK, with most of the work done in
 * SDK callbacks. Init subscribes and starts the SDK; its initialized answer subscribes the
 * full-screen handlers and starts the first loads. A show request mutes the game, stores the
 * requester's end callback and hands over to the SDK. The hidden or display-failed handler later
 * reports the outcome through that callback, unmutes and loads the next ad. Listeners added on the
 * way leave an undo function behind, which the destructor runs while the engine still exists.
 */
#include "game/services/ads/AppLovinMaxController.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Routine.h"
#include "engine/render/Screen.h"
#include "engine/services/MobileAnalytics.h"
#include "game/core/IGameManager.h"
#include "game/core/Options.h"
#include "game/core/TempVariables.h"
#include "game/services/ServiceKeys.h"
#include "game/services/ads/AdLinks.h"

namespace {

// Calls an end callback once and forgets it, so that no later SDK answer can report again.
void finish(AdEndCallback& slot, AdState state) {
    // The slot is emptied before the callback runs, so a callback that requests another ad can
    // store its own end callback there without losing it on return. An empty slot means nobody is
    // waiting, and nothing is called.
    if (AdEndCallback end = std::exchange(slot, {})) end(state);
}

}  // namespace

engine::AdMediationStandIn& AppLovinMaxController::Sdk() { return engine::AdMediationStandIn::Get(); }

// The unit ids are copied once here; a later change in ServiceKeys does not reach a controller
// that already exists.
AppLovinMaxController::AppLovinMaxController() {
    const ServiceKeys& keys = ServiceKeys::Get();
    adUnitIdInterstitial = keys.interstitialAdUnitId;
    adUnitIdRewarded = keys.rewardedAdUnitId;
    bannerAdUnitId = keys.bannerAdUnitId;
}

// Cuts the ways back into this object: waiting retries, banner listeners and the collected
// subscriptions. Retry lambdas also hold a weak pointer to alive_, which expires with the members,
// so one that still fires returns before it touches the object.
AppLovinMaxController::~AppLovinMaxController() {
    *alive_ = false;
    // The undo functions call Engine::current(), so they must not run once the engine is gone.
    if (!engine::Engine::exists()) return;
    // An id of 0 means that no retry is waiting.
    for (uint64_t id : {interstitialChain_.retryCall, rewardedChain_.retryCall})
        if (id) engine::KillDelayedCall(id);
    UnsubscribeBanner();
    for (auto& undo : unsubscribe_) undo();
}

// Adds a listener and records how to remove it. The template can be defined in this .cpp because
// it is private and used only here.
template <class E, class F>
void AppLovinMaxController::Subscribe(E& event, F fn) {
    engine::EventToken token = event.add(std::move(fn));
    // The SDK is an engine system: when the engine has already gone there is nothing to undo.
    engine::AdMediationStandIn* sdk = &Sdk();
    // The lambda keeps a reference into the SDK object, so the event may be touched only while
    // that same SDK is still registered. The comparison also covers an engine that was restarted
    // with a new SDK instance.
    unsubscribe_.push_back([sdk, &event, token] {
        if (engine::Engine::current().findSystem<engine::AdMediationStandIn>() == sdk) event.remove(token);
    });
}

// ---- start -----------------------------------------------------------------------------------

void AppLovinMaxController::Init() {
    engine::AdMediationStandIn& sdk = Sdk();
    // Subscribed before InitializeSdk, so that an answer given during that call still finds its
    // listener.
    Subscribe(sdk.OnSdkInitializedEvent, [this](const engine::SdkConfiguration& c) { OnSdkInitialized(c); });
    sdk.SetSdkKey(ServiceKeys::Get().adMediationSdkKey);
    sdk.InitializeSdk();
    sdk.SetHasUserConsent(true);
    sdk.SetDoNotSell(false);
    sdk.SetIsAgeRestrictedUser(false);

    IGameManager* holder = IGameManager::Instance();
    engine::EventToken pauseToken = holder->OnApplicationPaused().add([this](bool paused) { SetApplicationPause(paused); });
    // A holder made after this one never had the token: removing it there does nothing.
    unsubscribe_.push_back([pauseToken] {
        if (IGameManager* gm = IGameManager::Existing()) gm->OnApplicationPaused().remove(pauseToken);
    });

    // One handler serves all four ad formats; the adFormat value in the report tells them apart.
    auto revenue = [this](const std::string& unit, const engine::AdInfo& info) { OnAdRevenuePaidEvent(unit, info); };
    Subscribe(sdk.Interstitial.OnAdRevenuePaidEvent, revenue);
    Subscribe(sdk.Rewarded.OnAdRevenuePaidEvent, revenue);
    Subscribe(sdk.Banner.OnAdRevenuePaidEvent, revenue);
    Subscribe(sdk.MRec.OnAdRevenuePaidEvent, revenue);
}

// Full-screen loading starts here and not in Init, because the SDK must be ready first. Each run
// adds a full set of listeners, so this is meant to run once per controller.
void AppLovinMaxController::OnSdkInitialized(const engine::SdkConfiguration&) {
    InitializeInterstitialAds();
    InitializeRewardedAds();
    IOptions* options = IGameManager::Instance()->Options();
    if (options && options->GetValue<bool>("ApplovinDebugger")) Sdk().ShowMediationDebugger();
    AdLinks::BannerDriverInit();
    if (::TempVariables* temp = IGameManager::Instance()->TempVariables()) temp->gdprPassed = true;
    else engine::Log::Error("AppLovinMaxController: no TempVariables in the service holder; gdprPassed is not set");
}

// Only the resume matters; going into pause changes nothing.
void AppLovinMaxController::SetApplicationPause(bool pause) {
    if (!pause) SetBannerPosition(BannerPosition::top);
}

// ---- loading ---------------------------------------------------------------------------------

double AppLovinMaxController::RetryDelay(int failures) { return std::ldexp(1.0, std::clamp(failures, 0, 6)); }

// Starts a load unless one is in flight or an ad is ready, so callers may ask as often as they
// like. Both kinds share this code; `rewarded` must match the chain passed in, since it selects
// the unit id and the SDK calls.
void AppLovinMaxController::Load(LoadChain& chain, bool rewarded) {
    const std::string& unit = rewarded ? adUnitIdRewarded : adUnitIdInterstitial;
    // The SDK answers nothing to a load of an ad it already holds.
    if (chain.loading || (rewarded ? Sdk().IsRewardedAdReady(unit) : Sdk().IsInterstitialReady(unit))) return;
    // A load asked for now replaces a retry that is still waiting.
    if (chain.retryCall) {
        // Without this the old retry would still fire later, on top of the load started now.
        engine::KillDelayedCall(chain.retryCall);
        chain.retryCall = 0;
    }
    // Set before the SDK call: if the SDK answers during that call, the handler clears the flag,
    // and setting it afterwards would leave it true and block later loads.
    chain.loading = true;
    if (rewarded) Sdk().LoadRewardedAd(unit);
    else Sdk().LoadInterstitial(unit);
}

// Called when a load has failed. `chain` and `attempts` are members of this controller, so the
// delayed lambda may use the reference to `chain` only after its alive check.
void AppLovinMaxController::ScheduleRetry(LoadChain& chain, int& attempts, bool rewarded) {
    // Cleared first, or the retry's own Load would take the failed load for one still running and
    // return.
    chain.loading = false;
    // Counted before the delay is computed: the first failure makes it 1 and waits 2 s, the third
    // makes it 3 and waits 8 s, and from the sixth on the wait stays at 64 s.
    ++attempts;
    std::weak_ptr<bool> alive = alive_;
    chain.retryCall = engine::DelayedCall(nullptr, RetryDelay(attempts), [this, alive, &chain, rewarded] {
        if (alive.expired()) return;
        // This call is already running, so its id is forgotten before Load, which would otherwise
        // try to kill it.
        chain.retryCall = 0;
        Load(chain, rewarded);
    }, true);
}

void AppLovinMaxController::LoadInterstitial() { Load(interstitialChain_, false); }
void AppLovinMaxController::LoadRewardedAd() { Load(rewardedChain_, true); }

// The listeners go in before the first load, so that its answer cannot be missed.
void AppLovinMaxController::InitializeInterstitialAds() {
    auto& ev = Sdk().Interstitial;
    Subscribe(ev.OnAdLoadedEvent, [this](const std::string& u, const engine::AdInfo& i) { OnInterstitialLoadedEvent(u, i); });
    Subscribe(ev.OnAdLoadFailedEvent, [this](const std::string& u, const engine::AdErrorInfo& e) { OnInterstitialLoadFailedEvent(u, e); });
    Subscribe(ev.OnAdDisplayedEvent, [this](const std::string& u, const engine::AdInfo& i) { OnInterstitialDisplayedEvent(u, i); });
    Subscribe(ev.OnAdClickedEvent, [this](const std::string& u, const engine::AdInfo& i) { OnInterstitialClickedEvent(u, i); });
    Subscribe(ev.OnAdHiddenEvent, [this](const std::string& u, const engine::AdInfo& i) { OnInterstitialHiddenEvent(u, i); });
    Subscribe(ev.OnAdDisplayFailedEvent, [this](const std::string& u, const engine::AdErrorInfo& e, const engine::AdInfo& i) {
        OnInterstitialAdFailedToDisplayEvent(u, e, i);
    });
    LoadInterstitial();
}

void AppLovinMaxController::InitializeRewardedAds() {
    auto& ev = Sdk().Rewarded;
    Subscribe(ev.OnAdLoadedEvent, [this](const std::string& u, const engine::AdInfo& i) { OnRewardedAdLoadedEvent(u, i); });
    Subscribe(ev.OnAdLoadFailedEvent, [this](const std::string& u, const engine::AdErrorInfo& e) { OnRewardedAdLoadFailedEvent(u, e); });
    Subscribe(ev.OnAdDisplayedEvent, [this](const std::string& u, const engine::AdInfo& i) { OnRewardedAdDisplayedEvent(u, i); });
    Subscribe(ev.OnAdHiddenEvent, [this](const std::string& u, const engine::AdInfo& i) { OnRewardedAdHiddenEvent(u, i); });
    Subscribe(ev.OnAdDisplayFailedEvent, [this](const std::string& u, const engine::AdErrorInfo& e, const engine::AdInfo& i) {
        OnRewardedAdFailedToDisplayEvent(u, e, i);
    });
    Subscribe(ev.OnAdReceivedRewardEvent, [this](const std::string& u, const engine::AdReward& r, const engine::AdInfo& i) {
        OnRewardedAdReceivedRewardEvent(u, r, i);
    });
    LoadRewardedAd();
}

void AppLovinMaxController::OnInterstitialLoadedEvent(const std::string&, const engine::AdInfo&) {
    interstitialChain_.loading = false;
    // A success ends the row of failures: after five failed loads and one good one, the next
    // failure waits 2 s again and not 64 s.
    retryAttemptInterstitial = 0;
}

void AppLovinMaxController::OnInterstitialLoadFailedEvent(const std::string&, const engine::AdErrorInfo&) {
    ScheduleRetry(interstitialChain_, retryAttemptInterstitial, false);
}

void AppLovinMaxController::OnRewardedAdLoadedEvent(const std::string&, const engine::AdInfo&) {
    rewardedChain_.loading = false;
    retryAttemptRewarded = 0;
}

void AppLovinMaxController::OnRewardedAdLoadFailedEvent(const std::string&, const engine::AdErrorInfo&) {
    ScheduleRetry(rewardedChain_, retryAttemptRewarded, true);
}

// ---- full-screen ads -------------------------------------------------------------------------

void AppLovinMaxController::Raise(AdEvent e) {
    if (OnAdEvent) OnAdEvent(e);
}

// The same test that ShowRewarded makes, so true here means a show requested right away passes its
// ready check.
bool AppLovinMaxController::IsRewardedAvailable() { return Sdk().IsRewardedAdReady(adUnitIdRewarded); }

// Ends in one of three ways: no ad is ready and the requester hears `failed` at once, an exception
// is reported the same way, or the SDK takes over and the answer comes later through the hidden or
// display-failed handler.
void AppLovinMaxController::ShowInterstitial(const std::string& placement, AdEndCallback onInterstitialEnd) {
    try {
        if (!Sdk().IsInterstitialReady(adUnitIdInterstitial)) {
            // On this path nothing is muted and no AdEvent is raised; the requester gets its
            // answer before this method returns.
            if (onInterstitialEnd) onInterstitialEnd(AdState::failed);
            // Does nothing if a load is in flight; if a retry is waiting, loads now instead of
            // sitting out the delay.
            LoadInterstitial();
            return;
        }
        AdLinks::MuteAllTemp(true);
        // Stored before the SDK call, so that an answer arriving during it finds the callback.
        OnInterstitialEnd = onInterstitialEnd;
        Sdk().ShowInterstitial(adUnitIdInterstitial, placement);
    } catch (const std::exception& e) {
        engine::Log::Error(e.what());
        // The stored copy is dropped because the local one reports the failure on the next line;
        // otherwise a later SDK event would report a second time.
        OnInterstitialEnd = {};
        if (onInterstitialEnd) onInterstitialEnd(AdState::failed);
    }
}

// Follows the same steps as ShowInterstitial, but also resets the reward flag, which decides
// between `completed` and `closed` when the video is hidden.
void AppLovinMaxController::ShowRewarded(const std::string& placement, AdEndCallback onRewardedEnd) {
    try {
        if (!Sdk().IsRewardedAdReady(adUnitIdRewarded)) {
            if (onRewardedEnd) onRewardedEnd(AdState::failed);
            LoadRewardedAd();
            return;
        }
        AdLinks::MuteAllTemp(true);
        OnRewardedEnd = onRewardedEnd;
        // A reward that arrived after the previous video was hidden must not pay for this one.
        videoCompleted = false;
        Sdk().ShowRewardedAd(adUnitIdRewarded, placement);
    } catch (const std::exception& e) {
        engine::Log::Error(e.what());
        OnRewardedEnd = {};
        if (onRewardedEnd) onRewardedEnd(AdState::failed);
    }
}

void AppLovinMaxController::OnInterstitialDisplayedEvent(const std::string&, const engine::AdInfo&) {
    // No video start for an interstitial: the game is neither paused nor covered, only muted.
    Raise(AdEvent::interstitialStarted);
}

void AppLovinMaxController::OnInterstitialClickedEvent(const std::string&, const engine::AdInfo&) {
    Raise(AdEvent::interstitialClicked);
}

// The requester is answered before the video-end event and before sound returns. onVideoEnd_ fires
// although an interstitial raises no onVideoStart_, so its listeners must accept an end without a
// start.
void AppLovinMaxController::OnInterstitialHiddenEvent(const std::string&, const engine::AdInfo&) {
    Raise(AdEvent::interstitialClosed);
    finish(OnInterstitialEnd, AdState::closed);
    onVideoEnd_();
    AdLinks::MuteAllTemp(false);
    LoadInterstitial();
}

void AppLovinMaxController::OnInterstitialAdFailedToDisplayEvent(const std::string&, const engine::AdErrorInfo&, const engine::AdInfo&) {
    LoadInterstitial();
    Raise(AdEvent::interstitialFailed);
    finish(OnInterstitialEnd, AdState::failed);
    onVideoEnd_();
    AdLinks::MuteAllTemp(false);
}

void AppLovinMaxController::OnRewardedAdDisplayedEvent(const std::string&, const engine::AdInfo&) {
    Raise(AdEvent::rewardedOpened);
    onVideoStart_();
}

// Only notes the reward; the requester is told when the video is hidden.
void AppLovinMaxController::OnRewardedAdReceivedRewardEvent(const std::string&, const engine::AdReward&, const engine::AdInfo&) {
    videoCompleted = true;
}

// Turns the noted reward into the outcome: with a reward event before this one the requester gets
// `completed`, without it `closed`.
void AppLovinMaxController::OnRewardedAdHiddenEvent(const std::string&, const engine::AdInfo&) {
    Raise(AdEvent::rewardedClosed);
    finish(OnRewardedEnd, videoCompleted ? AdState::completed : AdState::closed);
    videoCompleted = false;
    onVideoEnd_();
    AdLinks::MuteAllTemp(false);
    LoadRewardedAd();
}

void AppLovinMaxController::OnRewardedAdFailedToDisplayEvent(const std::string&, const engine::AdErrorInfo& error, const engine::AdInfo&) {
    Raise(AdEvent::rewardedFailed);
    // An exception while the log line is built stays here, so that the requester still gets its
    // answer, sound comes back and the next load starts.
    try {
        engine::Log::Info("Ad show fail:" + std::string(engine::enumName(error.code)) + " info:" + error.adLoadFailureInfo +
                          " message:" + error.message);
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("Error at OnRewardedAdFailedToDisplayEvent: ") + e.what());
    }
    finish(OnRewardedEnd, AdState::failed);
    onVideoEnd_();
    AdLinks::MuteAllTemp(false);
    LoadRewardedAd();
}

void AppLovinMaxController::OnAdRevenuePaidEvent(const std::string&, const engine::AdInfo& impressionData) {
    // A failure in analytics is logged and goes no further, so it does not reach the SDK code that
    // raised the event.
    try {
        engine::MobileAnalyticsStandIn::Get().LogEvent("ad_impression", {
            {"ad_platform", std::string("AppLovin")},
            {"ad_source", impressionData.networkName},
            {"ad_unit_name", impressionData.adUnitIdentifier},
            {"ad_format", impressionData.adFormat},
            {"value", impressionData.revenue},
            {"currency", std::string("USD")},
        });
    } catch (const std::exception& e) {
        engine::Log::Error(e.what());
    }
}

// ---- banner ----------------------------------------------------------------------------------

engine::BannerPosition AppLovinMaxController::GetBannerPosition(BannerPosition bannerPosition) {
    return bannerPosition == BannerPosition::top ? engine::BannerPosition::TopCenter : engine::BannerPosition::BottomCenter;
}

void AppLovinMaxController::UnsubscribeBanner() {
    // The undo function is taken out before it runs, so a repeated call does nothing. A new load,
    // either answer and the destructor all come through here.
    if (auto undo = std::exchange(unsubscribeBanner_, {})) undo();
}

// Only the latest request counts: its callback replaces the stored one, and the old listeners are
// removed first so that one answer is not handled twice.
void AppLovinMaxController::LoadBanner(std::function<void(bool)> onResult) {
    onBannerLoadResult = std::move(onResult);
    UnsubscribeBanner();
    engine::AdMediationStandIn* sdk = &Sdk();
    engine::EventToken loaded = sdk->Banner.OnAdLoadedEvent.add([this](const std::string& u, const engine::AdInfo& i) { OnBannerLoaded(u, i); });
    engine::EventToken failed = sdk->Banner.OnAdLoadFailedEvent.add([this](const std::string& u, const engine::AdErrorInfo& e) { OnBannerLoadFail(u, e); });
    unsubscribeBanner_ = [sdk, loaded, failed] {
        if (engine::Engine::current().findSystem<engine::AdMediationStandIn>() != sdk) return;
        sdk->Banner.OnAdLoadedEvent.remove(loaded);
        sdk->Banner.OnAdLoadFailedEvent.remove(failed);
    };
    // Comes last, so that the listeners are in place when the banner is created.
    InitializeBannerAds();
}

void AppLovinMaxController::InitializeBannerAds() {
    const bool tablet = Sdk().IsTablet();
    engine::Log::Info("Try to init applovinMax banner...");
    if (tablet) engine::Log::Info("Баннер: применяем настройки для планшетов");
    else engine::Log::Info("Баннер: применяем настройки для телефонов");
    SetBannerParameters(BannerParameters::ForScreen(tablet));
}

void AppLovinMaxController::SetBannerParameters(const BannerParameters& p) {
    // Returning before CreateBanner leaves bannerCreated_ untouched, so if no banner was made
    // earlier, SetBannerPosition keeps doing nothing.
    if (p.off) {
        engine::Log::Info("Баннер выключен в настройках параметров");
        return;
    }
    engine::AdMediationStandIn& sdk = Sdk();
    sdk.CreateBanner(bannerAdUnitId, engine::BannerPosition::TopCenter);
    // From here on SetBannerPosition passes its moves to the SDK.
    bannerCreated_ = true;
    sdk.SetBannerExtraParameter(bannerAdUnitId, "adaptive_banner", p.useAdaptive ? "True" : "False");
    if (p.useSpecificWidth) sdk.SetBannerWidth(bannerAdUnitId, float(p.specificWidth));
    // Handled after the specific width, so with both switches on the screen part is the last width
    // sent.
    if (p.useScreenPartForWidth) {
        int width = 0;
        // Whole-number division: a 1080-pixel screen with divisor 4 gives 270, and the default
        // divisor 1 gives the full width. Zero is kept out of the division and leaves the width 0;
        // a negative divisor also gives 0 and is logged.
        if (p.screenPartForWidth > 0) width = engine::Screen::width() / p.screenPartForWidth;
        else if (p.screenPartForWidth < 0)
            engine::Log::Error("bannerSettings: screenPartForWidth {0} is not a divisor of the screen; banner width 0", p.screenPartForWidth);
        sdk.SetBannerWidth(bannerAdUnitId, float(width));
    }
    sdk.SetBannerBackgroundColor(bannerAdUnitId, engine::Color::clear());
}

void AppLovinMaxController::OnBannerLoaded(const std::string&, const engine::AdInfo&) {
    engine::Log::Info("OnBannerLoaded event...");
    if (auto cb = std::exchange(onBannerLoadResult, {})) cb(true);
    // The listeners serve one answer per LoadBanner, so later loaded events for the same banner do
    // not run this handler again.
    UnsubscribeBanner();
    // In a level the position is left alone; elsewhere the banner goes to the top before it is
    // shown.
    if (!AdLinks::RootRoomIsLevel()) SetBannerPosition(BannerPosition::top);
    AdLinks::BannerDriverShowBanner();
}

void AppLovinMaxController::OnBannerLoadFail(const std::string&, const engine::AdErrorInfo&) {
    engine::Log::Info("OnBannerLoadFail event...");
    // The callback is taken out of its slot first, so each request is answered at most once.
    if (auto cb = std::exchange(onBannerLoadResult, {})) cb(false);
    UnsubscribeBanner();
}

void AppLovinMaxController::ShowBanner() { Sdk().ShowBanner(bannerAdUnitId); }
void AppLovinMaxController::HideBanner() { Sdk().HideBanner(bannerAdUnitId); }

void AppLovinMaxController::SetBannerPosition(BannerPosition bannerPosition) {
    // Every resume moves the banner; before it exists there is nothing to move.
    if (!bannerCreated_) return;
    Sdk().UpdateBannerPosition(bannerAdUnitId, GetBannerPosition(bannerPosition));
}
