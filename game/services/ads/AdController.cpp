/*
 * Passes each ad request to one of two sources and freezes the game while either plays a video.
 * Init wires the start and end events of both sources to the same two handlers, which drive the
 * spinner, the time hold and the mute. Every request first checks that Init has run, then asks
 * ChooseProvider for the source, so the choice is made anew each time. Ad events travel back
 * through a forwarder that is installed on the source with each rewarded or interstitial request.
 */
#include "game/services/ads/AdController.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "game/core/GameManager.h"
#include "game/core/Options.h"
#include "game/services/ads/AdLinks.h"

namespace {
constexpr const char* kNotInitialized = "AdController не инициализирован!";
}

AdController::~AdController() {
    *alive_ = false;
    // The simulator is not owned and its listeners capture this, so they must be removed here; the
    // mediation provider is owned and is destroyed with the controller.
    if (VideoAdSimulator* sim = adSimulator.get()) {
        sim->onVideoStart().remove(simulatorStart_);
        sim->onVideoEnd().remove(simulatorEnd_);
    }
}

void AdController::Init() {
    realAdProvider = std::make_unique<AppLovinMaxController>();
    realAdProvider->Init();
    // Added beside whatever else listens, not in its place.
    realAdProvider->onVideoStart().add([this] { OnVideoStart(); });
    realAdProvider->onVideoEnd().add([this] { OnVideoEnd(); });
    adSimulator.reset(VideoAdSimulator::Instance());
    if (VideoAdSimulator* sim = adSimulator.get()) {
        simulatorStart_ = sim->onVideoStart().add([this] { OnVideoStart(); });
        simulatorEnd_ = sim->onVideoEnd().add([this] { OnVideoEnd(); });
    }
    // Set last, so a request made before the sources are wired is still refused.
    initialized = true;
}

IAdProvider* AdController::ChooseProvider() {
    IOptions* options = GameManager::Instance()->Options();
    const bool useSimulator = options && options->GetValue<bool>("UseAdSimulator");
    // After Init only the simulator can be null here, and the mediation provider is not used in
    // its place.
    IAdProvider* provider = useSimulator ? static_cast<IAdProvider*>(adSimulator.get()) : realAdProvider.get();
    if (!provider) {
        engine::Log::Error("AdController: the ad simulator is not in place; the request fails");
        return nullptr;
    }
    engine::Log::Info("Рекламный провайдер: " + provider->GetProviderName());
    return provider;
}

void AdController::ShowRewarded(const std::string& placement, std::function<void(AdState)> onRewardedEnd) {
    if (!initialized) {
        engine::Log::Error(kNotInitialized);
        // The failure is reported inside this call, so a caller must be ready for its callback to
        // run before ShowRewarded returns.
        if (onRewardedEnd) onRewardedEnd(AdState::failed);
        return;
    }
    IAdProvider* provider = ChooseProvider();
    if (!provider) {
        if (onRewardedEnd) onRewardedEnd(AdState::failed);
        return;
    }
    // The source may outlive the controller, so the forwarder carries a weak token. As the last
    // member, alive_ is destroyed first, and the token has expired before OnAdEvent and the owned
    // provider go.
    std::weak_ptr<bool> alive = alive_;
    // The forwarder reads the service's listener when each event comes, not when it was made.
    provider->SetOnAdEvent([this, alive](AdEvent e) {
        // The token is tested first because reading OnAdEvent already goes through this.
        if (!alive.expired() && OnAdEvent) OnAdEvent(e);
    });
    provider->ShowRewarded(placement, std::move(onRewardedEnd));
}

void AdController::ShowInterstitial(const std::string& placement, std::function<void(AdState)> onInterstitialEnd) {
    if (!initialized) {
        engine::Log::Info(kNotInitialized);
        if (onInterstitialEnd) onInterstitialEnd(AdState::failed);
        return;
    }
    IAdProvider* provider = ChooseProvider();
    if (!provider) {
        if (onInterstitialEnd) onInterstitialEnd(AdState::failed);
        return;
    }
    std::weak_ptr<bool> alive = alive_;
    provider->SetOnAdEvent([this, alive](AdEvent e) {
        if (!alive.expired() && OnAdEvent) OnAdEvent(e);
    });
    provider->ShowInterstitial(placement, std::move(onInterstitialEnd));
}

void AdController::LoadBanner(std::function<void(bool)> onLoadResult) {
    if (!initialized) {
        engine::Log::Error(kNotInitialized);
        return;
    }
    // ChooseProvider has already logged the reason when it returns null, so nothing more is logged
    // here.
    if (IAdProvider* provider = ChooseProvider()) provider->LoadBanner(std::move(onLoadResult));
}

void AdController::ShowBanner() {
    if (!initialized) {
        engine::Log::Error(kNotInitialized);
        return;
    }
    if (IAdProvider* provider = ChooseProvider()) provider->ShowBanner();
}

void AdController::HideBanner() {
    if (!initialized) {
        engine::Log::Error(kNotInitialized);
        return;
    }
    if (IAdProvider* provider = ChooseProvider()) provider->HideBanner();
}

void AdController::SetBannerPosition(BannerPosition bannerPosition) {
    if (!initialized) {
        engine::Log::Error(kNotInitialized);
        return;
    }
    if (IAdProvider* provider = ChooseProvider()) provider->SetBannerPosition(bannerPosition);
}

void AdController::OnVideoStart() {
    engine::Log::Info("OnVideoStart");
    AdLinks::TurnWaitingSpinner(true, kSpinnerTimeout);
    SetApplicationPause(true);
}

void AdController::OnVideoEnd() {
    AdLinks::TurnWaitingSpinner(false, kSpinnerTimeout);
    SetApplicationPause(false);
    engine::Log::Info("OnVideoEnd");
}

void AdController::SetApplicationPause(bool pause) {
    // Makes hold and release strictly paired. With start, start, end, the first start holds time
    // and mutes, the second returns here, and the end releases once; an end without a start
    // changes nothing.
    if (pause == adPause) return;
    adPause = pause;
    // The scale in force when the video started comes back, 0 included (a paused level).
    if (pause) timeScaleStored.Hold();
    else timeScaleStored.Release();
    engine::Log::Info("timeScaleStored: {0}", timeScaleStored.found());
    engine::Log::Info("SetApplicationPause: {0}", pause);
    AdLinks::MuteAllTemp(pause);
}
