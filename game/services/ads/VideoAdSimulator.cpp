#include "game/services/ads/VideoAdSimulator.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"

namespace {
engine::Ref<VideoAdSimulator> g_instance;
constexpr const char* kResource = "Helpers/VideoAd";
}  // namespace

VideoAdSimulator* VideoAdSimulator::Instance() {
    if (VideoAdSimulator* held = g_instance.get()) return held;
    auto found = engine::FindObjectsOfType<VideoAdSimulator>();
    if (!found.empty()) {
        // An object already loaded is adopted before a new one is made, which avoids a second
        // simulator beside it.
        g_instance.reset(found.front());
        return found.front();
    }
    engine::GameObject* original = engine::Resources::Load(kResource);
    if (!original) {
        engine::Log::Error("VideoAdSimulator: the resource \"{0}\" is missing; there is no ad simulator", kResource);
        return nullptr;
    }
    engine::GameObject* copy = engine::Instantiate(original);
    VideoAdSimulator* sim = copy ? copy->GetComponent<VideoAdSimulator>() : nullptr;
    if (!sim) {
        engine::Log::Error("VideoAdSimulator: the resource \"{0}\" holds no VideoAdSimulator on its root", kResource);
        if (copy) engine::Engine::current().Destroy(copy);
        return nullptr;
    }
    engine::DontDestroyOnLoad(copy);
    // Activates the root explicitly, so a resource stored inactive still gives a working object.
    copy->SetActive(true);
    g_instance.reset(sim);
    return sim;
}

void VideoAdSimulator::OnDestroy() {
    // Only the held simulator clears the reference; destroying another instance must not drop the
    // one in use.
    if (g_instance.get() == this) g_instance.reset();
}

void VideoAdSimulator::ShowRewarded(const std::string&, AdEndCallback onRewardedEnd) {
    OnRewardedEnd = std::move(onRewardedEnd);
    StartCountdown(AdType::rewarded);
}

void VideoAdSimulator::ShowInterstitial(const std::string&, AdEndCallback onInterstitialEnd) {
    OnInterstitialEnd = std::move(onInterstitialEnd);
    StartCountdown(AdType::interstitial);
}

void VideoAdSimulator::StartSimulator(int adType) {
    // The number comes from data, so it is checked before the cast; CloseAd would treat any value
    // other than interstitial as rewarded.
    if (adType != int(AdType::interstitial) && adType != int(AdType::rewarded)) {
        engine::Log::Error("VideoAdSimulator.StartSimulator: {0} is not an ad type (0 interstitial, 1 rewarded)", adType);
        return;
    }
    StartCountdown(AdType(adType));
}

void VideoAdSimulator::StartCountdown(AdType adType) {
    // An old countdown still running would mark the new ad completed before its time.
    StopCoroutine(adCoroutine);
    // The type must be set before the routine starts, because Countdown reads it to choose its
    // events.
    currentType = adType;
    adCoroutine = StartCoroutine(Countdown());
}

void VideoAdSimulator::Raise(AdEvent e) {
    if (OnAdEvent) OnAdEvent(e);
}

engine::Routine VideoAdSimulator::Countdown() {
    const bool rewarded = currentType == AdType::rewarded;
    Raise(rewarded ? AdEvent::rewardedOpened : AdEvent::interstitialStarted);
    onScreen_ = true;
    onVideoStart_();
    if (adPanel) adPanel->SetActive(true);
    else engine::Log::Error("VideoAdSimulator: no adPanel in the resource data");
    float t = adTime;
    currentState = AdState::showing;
    // One above the start value, so the first pass always writes a number. With adTime 2 it is 3,
    // and 3 - 2 writes "2"; the next text comes once t is 1 or less, where for example 0.98 rounds
    // to "1".
    float lastShown = t + 1;
    if (timer) timer->SetText("");
    while (t > 0) {
        if (lastShown - t >= 1) {
            // Halves go to the even number, so the default length shows "2" then "1".
            lastShown = std::nearbyint(t);
            if (timer) timer->SetText(std::to_string(int(lastShown)));
        }
        co_await engine::NextFrame();
        // Unscaled time keeps the countdown running when the game's time scale is zero.
        t -= engine::Time::unscaledDeltaTime();
    }
    if (timer) timer->SetText("Complete");
    Raise(rewarded ? AdEvent::rewardedEnded : AdEvent::interstitialEnded);
    // Reaching the end does not call the requester; it only decides that a later CloseAd reports
    // completed instead of an early close.
    currentState = AdState::completed;
    adCoroutine = {};
    co_await engine::NextFrame();
}

void VideoAdSimulator::CloseAd() {
    if (!onScreen_) {
        engine::Log::Info("VideoAdSimulator.CloseAd: no simulated ad on screen");
        return;
    }
    // Cleared before any callback runs, so a CloseAd called from inside one returns at the check
    // above.
    onScreen_ = false;
    // The result is reported now; a countdown left running could only change the text afterwards.
    StopCoroutine(adCoroutine);
    adCoroutine = {};
    // Closing early turns showing into closed. An interstitial reports that as it is, while a
    // rewarded ad reports failed; after a full countdown both report completed.
    if (currentState == AdState::showing) currentState = AdState::closed;
    // Each end callback is used once, so a later close cannot grant a reward again.
    if (currentType == AdType::interstitial) {
        Raise(AdEvent::interstitialClosed);
        if (AdEndCallback end = std::exchange(OnInterstitialEnd, {})) end(currentState);
    } else {
        Raise(AdEvent::rewardedClosed);
        if (currentState == AdState::closed) currentState = AdState::failed;
        if (AdEndCallback end = std::exchange(OnRewardedEnd, {})) end(currentState);
    }
    if (adPanel) adPanel->SetActive(false);
    onVideoEnd_();
}

void VideoAdSimulator::describe(engine::Schema& s) {
    s.field("adPanel", &VideoAdSimulator::adPanel)
        .field("timer", &VideoAdSimulator::timer)
        .field("adTime", &VideoAdSimulator::adTime)
        .method("CloseAd", &VideoAdSimulator::CloseAd)
        .method("StartSimulator", &VideoAdSimulator::StartSimulator);
}
ENGINE_REGISTER(VideoAdSimulator)
