#include <gmock/gmock.h>

#include "engine/core/Log.h"
#include "game/services/ServiceKeys.h"
#include "game/services/ServicesFixture.h"
#include "game/services/ads/AdController.h"

using ::testing::ElementsAre;

namespace {

// The controller is handed to the holder as a shared pointer, and the tests keep only a raw one,
// which stays valid as long as the holder keeps its share.
class AdService : public servicestest::ServicesTest {
protected:
    void SetUp() override {
        ServicesTest::SetUp();
        auto owned = std::make_shared<AdController>();
        ads = owned.get();
        holder->SetAdController(owned);
    }
    // Starts the controller and waits until an interstitial and a rewarded ad are both loaded.
    // Tests that use only the simulator call Init alone, as they need no loaded ad.
    void initialise() {
        ads->Init();
        ASSERT_TRUE(runUntil([] { return engine::AdMediationStandIn::Get().IsInterstitialReady(ServiceKeys::Get().interstitialAdUnitId) &&
                                          engine::AdMediationStandIn::Get().IsRewardedAdReady(ServiceKeys::Get().rewardedAdUnitId); }));
    }
    void useSimulator(bool on) { options->SetValue("UseAdSimulator", on); }
    static VideoAdSimulator* sim() { return VideoAdSimulator::Instance(); }

    AdController* ads = nullptr;
    std::vector<AdState> results;
};

TEST_F(AdService, RequestsBeforeInitFail) {
    engine::LogCapture log;
    ads->ShowRewarded("skipLevel", [this](AdState s) { results.push_back(s); });
    ads->ShowInterstitial("betweenLevels", [this](AdState s) { results.push_back(s); });
    bool bannerAnswered = false;
    ads->LoadBanner([&](bool) { bannerAnswered = true; });
    // A second of frames leaves room for a late answer: both video requests must fail exactly once
    // and the banner callback must stay uncalled.
    frames(60);
    EXPECT_THAT(results, ElementsAre(AdState::failed, AdState::failed));
    EXPECT_FALSE(bannerAnswered);
    // An error for the rewarded video and the banner, a plain line for the interstitial.
    EXPECT_EQ(log.errorCount(), 2);
    const std::vector<std::string> lines = log.texts();
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "AdController не инициализирован!"), 3);
}

// One controller, started once, serves the first request from the simulator and the second from
// mediation, so the option cannot be fixed at Init.
TEST_F(AdService, EachRequestReadsTheSourceOption) {
    initialise();
    auto& sdk = engine::AdMediationStandIn::Get();
    engine::LogCapture log;
    useSimulator(true);
    ads->ShowRewarded("skipLevel", [this](AdState s) { results.push_back(s); });
    EXPECT_TRUE(log.contains("Рекламный провайдер: VideoSimulator"));
    EXPECT_TRUE(sim()->adPanel->activeSelf());
    // 25 frames of 0.1 s let 2.5 s of the simulated video pass before it is closed, and the result
    // is then completed.
    frames(25, 0.1f);
    sim()->CloseAd();
    EXPECT_THAT(results, ElementsAre(AdState::completed));

    useSimulator(false);
    log.clear();
    ads->ShowRewarded("skipLevel", [this](AdState s) { results.push_back(s); });
    EXPECT_TRUE(log.contains("Рекламный провайдер: AppLovinMax"));
    EXPECT_EQ(sdk.journal().argsOf("showRewarded").size(), 1u);
    // The list still holds the simulator's result, so the mediation answer is the second entry.
    ASSERT_TRUE(runUntil([&] { return results.size() == 2; }, 600));
    EXPECT_EQ(results.back(), AdState::completed);
}

TEST_F(AdService, AVideoStopsGameTimeAndSoundAndPutsBackWhatItFound) {
    // The scale of 0 matters most: a game that was already paused must stay paused after the
    // video, which a plain reset to 1 would break.
    for (float scale : {1.0f, 0.0f, 0.5f}) {
        spinner.clear();
        engine::Time::setTimeScale(scale);
        useSimulator(true);
        // The controller lives through all three passes, so it is started only in the first.
        if (!ads->IsInitialized()) ads->Init();
        ads->ShowRewarded("skipLevel", nullptr);
        EXPECT_EQ(engine::Time::timeScale(), 0) << scale;
        EXPECT_TRUE(engine::AudioListener::pause());
        EXPECT_TRUE(ads->IsAdPaused());
        frames(30);
        sim()->CloseAd();
        EXPECT_EQ(engine::Time::timeScale(), scale);
        EXPECT_FALSE(engine::AudioListener::pause());
        EXPECT_THAT(spinner, ElementsAre("on 5", "off 5"));
    }
}

TEST_F(AdService, ASecondVideoStartKeepsTheScaleFoundByTheFirst) {
    ads->Init();
    useSimulator(true);
    engine::Time::setTimeScale(0.75f);
    ads->ShowInterstitial("betweenLevels", nullptr);
    // The second start finds the scale already at 0. If it saved that value over the first one,
    // closing would leave the game stopped instead of at 0.75.
    sim()->StartSimulator(0);
    EXPECT_EQ(engine::Time::timeScale(), 0);
    sim()->CloseAd();
    EXPECT_EQ(engine::Time::timeScale(), 0.75f);
}

TEST_F(AdService, AVideoEndWithoutAStartOnlyHidesTheSpinner) {
    engine::AdSimulation failing = engine::AdMediationStandIn::Simulation(engine::AdFormat::Rewarded);
    // With the display failing, the video end arrives with no start before it. Nothing was saved,
    // so the scale of 0.5 must stay untouched, and the spinner records an off without an on.
    failing.displayFails = true;
    engine::AdMediationStandIn::SetSimulation(engine::AdFormat::Rewarded, failing);
    initialise();
    engine::Time::setTimeScale(0.5f);
    ads->ShowRewarded("skipLevel", [this](AdState s) { results.push_back(s); });
    ASSERT_TRUE(runUntil([&] { return !results.empty(); }, 60));
    EXPECT_THAT(results, ElementsAre(AdState::failed));
    EXPECT_EQ(engine::Time::timeScale(), 0.5f);
    EXPECT_FALSE(engine::AudioListener::pause());
    EXPECT_THAT(spinner, ElementsAre("off 5"));
}

TEST_F(AdService, TheCurrentListenerReceivesTheSourcesEvents) {
    ads->Init();
    useSimulator(true);
    std::vector<std::string> first, second;
    ads->SetOnAdEvent([&](AdEvent e) { first.push_back(std::string(enumName(e))); });
    ads->ShowRewarded("skipLevel", nullptr);
    // A listener installed while the ad runs takes over at once.
    ads->SetOnAdEvent([&](AdEvent e) { second.push_back(std::string(enumName(e))); });
    // The listener was exchanged after the opening event, so the first list keeps one entry and
    // the end and close events go to the second. The simulator sends rewardedEnded before
    // rewardedClosed.
    frames(25, 0.1f);
    sim()->CloseAd();
    EXPECT_THAT(first, ElementsAre("rewardedOpened"));
    EXPECT_THAT(second, ElementsAre("rewardedEnded", "rewardedClosed"));
}

}  // namespace
