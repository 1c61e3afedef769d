#include <gmock/gmock.h>

#include "engine/core/Log.h"
#include "engine/render/RenderSystem.h"
#include "game/services/ServiceKeys.h"
#include "game/services/ServicesFixture.h"
#include "game/core/RoomController.h"
#include "game/services/ads/AppLovinMaxController.h"

using ::testing::ElementsAre;
using engine::AdFormat;
using engine::AdMediationStandIn;

namespace {

// Collects what the provider reports in separate lists: ad events, video signals and results. A
// test that shows several ads clears the lists it compares between them.
class Mediation : public servicestest::ServicesTest {
protected:
    void SetUp() override {
        ServicesTest::SetUp();
        AdLinks::Get().bannerDriverInit = [this] { ++bannerDriverInits; };
        AdLinks::Get().bannerDriverShowBanner = [this] { ++bannerDriverShows; };
        // Reads the fixture's flag at each call, so a test can move between level and menu without
        // setting the link again.
        AdLinks::Get().rootRoomIsLevel = [this] { return rootRoomIsLevel; };
        provider = std::make_unique<AppLovinMaxController>();
        provider->SetOnAdEvent([this](AdEvent e) { events.push_back(std::string(enumName(e))); });
        provider->onVideoStart().add([this] { videoLog.push_back("start"); });
        provider->onVideoEnd().add([this] { videoLog.push_back("end"); });
    }
    void TearDown() override {
        // The provider goes first, while the engine it was built on is still there; the base
        // teardown destroys the engine.
        provider.reset();
        ServicesTest::TearDown();
    }
    static AdMediationStandIn& sdk() { return AdMediationStandIn::Get(); }
    static const ServiceKeys& keys() { return ServiceKeys::Get(); }
    // Changes a copy of the format's current settings and writes it back, so fields the change
    // leaves alone keep their values. The change is a plain function pointer, so the lambdas
    // passed in cannot capture.
    static void simulate(AdFormat format, void (*change)(engine::AdSimulation&)) {
        engine::AdSimulation s = AdMediationStandIn::Simulation(format);
        change(s);
        AdMediationStandIn::SetSimulation(format, s);
    }
    // Returns once both full-screen kinds are ready. A test that turns off their fill has to call
    // Init itself, as this wait would run out.
    void startAndLoad() {
        provider->Init();
        ASSERT_TRUE(runUntil([] {
            return sdk().IsInterstitialReady(keys().interstitialAdUnitId) && sdk().IsRewardedAdReady(keys().rewardedAdUnitId);
        }));
    }
    /// Unscaled times of the journal's entries of `op`.
    std::vector<double> timesOf(const std::string& op) const {
        // The differences between neighbouring times are the waits between loads, which the retry
        // tests measure.
        std::vector<double> t;
        for (const auto& e : sdk().journal().entries())
            if (e["op"] == op) t.push_back(e["time"].get<double>());
        return t;
    }

    std::unique_ptr<AppLovinMaxController> provider;
    std::vector<std::string> events;
    std::vector<std::string> videoLog;
    std::vector<AdState> results;
    int bannerDriverInits = 0;
    int bannerDriverShows = 0;
    bool rootRoomIsLevel = false;
};

TEST_F(Mediation, StartsTheSdkWithItsKeyAndFixedConsentThenLoadsBothKinds) {
    // Set before the start, since the mediation debugger is expected to be shown by the time the
    // ads have loaded.
    options->SetValue("ApplovinDebugger", true);
    startAndLoad();
    const auto& j = sdk().journal();
    const std::vector<std::string> ops = j.ops();
    ASSERT_GE(ops.size(), 8u);
    // Only the first eight calls are fixed in order. The consent flags are set after initializeSdk
    // is called but before the SDK reports that it is ready, and the loads come only after that
    // report.
    EXPECT_THAT(std::vector<std::string>(ops.begin(), ops.begin() + 8),
                ElementsAre("setSdkKey", "initializeSdk", "setHasUserConsent", "setDoNotSell", "setIsAgeRestrictedUser",
                            "onSdkInitialized", "loadInterstitial", "loadRewarded"));
    // The journal notes that a key was given and does not repeat the key itself.
    EXPECT_EQ(j.argsOf("setSdkKey")[0]["sdkKey"], "set");
    EXPECT_TRUE(sdk().HasUserConsent());
    EXPECT_FALSE(sdk().IsDoNotSell());
    EXPECT_FALSE(sdk().IsAgeRestrictedUser());
    EXPECT_TRUE(sdk().mediationDebuggerShown());
    EXPECT_EQ(bannerDriverInits, 1);
    EXPECT_TRUE(temp->gdprPassed);
}

TEST_F(Mediation, FailedLoadsRetryAfterDoublingWaitsUpTo64Seconds) {
    // With no fill and no load delay each load fails almost at once, so the time between two loads
    // is the retry wait alone.
    simulate(AdFormat::Interstitial, [](engine::AdSimulation& s) {
        s.fill = false;
        s.loadDelay = 0;
    });
    provider->Init();
    // The waits 2, 4, 8, 16, 32, 64, 64 and 64 add up to 254 s, so 260 s hold the first load and
    // eight retries, the nine loads asserted below.
    frames(int(260 / 0.05), 0.05f);
    std::vector<double> loads = timesOf("loadInterstitial");
    ASSERT_GE(loads.size(), 9u);
    // The wait after failure n is 2 to the power n, held at 64 from the sixth on. The tolerance of
    // 0.11 allows for about two steps of 0.05 s.
    const double expected[] = {2, 4, 8, 16, 32, 64, 64};
    for (size_t i = 0; i < std::size(expected); ++i)
        EXPECT_NEAR(loads[i + 1] - loads[i], expected[i], 0.11) << "wait after failure " << i + 1;
    // The counter goes past 6, where the wait has already reached 64, so the limit applies to the
    // wait and not to the counter.
    EXPECT_GE(provider->retryAttemptInterstitial, 7);

    // One success puts the next wait back to 2 s.
    simulate(AdFormat::Interstitial, [](engine::AdSimulation& s) { s.fill = true; });
    // 2000 steps of 0.05 s make 100 s, enough to outlast a pending wait of 64 s before the
    // successful load.
    ASSERT_TRUE(runUntil([&] { return sdk().IsInterstitialReady(keys().interstitialAdUnitId); }, 2000, 0.05f));
    EXPECT_EQ(provider->retryAttemptInterstitial, 0);
    // The ad already loaded can still be shown; only the loads that follow it find nothing.
    simulate(AdFormat::Interstitial, [](engine::AdSimulation& s) { s.fill = false; });
    provider->ShowInterstitial("betweenLevels", nullptr);
    // Counted from the list taken earlier, the first new load is the one that succeeded, the
    // second follows the show and fails, and the third is its retry. The gap between the last two
    // is therefore the first wait of a new series, 2 s.
    ASSERT_TRUE(runUntil([&] { return !sdk().IsShowingFullscreenAd() && timesOf("loadInterstitial").size() >= loads.size() + 3; }, 4000, 0.05f));
    loads = timesOf("loadInterstitial");
    EXPECT_NEAR(loads[loads.size() - 1] - loads[loads.size() - 2], 2, 0.11);
}

TEST_F(Mediation, AShowThatFindsNoAdFailsAtOnceAndKeepsOneLoadChain) {
    simulate(AdFormat::Rewarded, [](engine::AdSimulation& s) { s.fill = false; });
    provider->Init();
    ASSERT_TRUE(runUntil([] { return !sdk().journal().argsOf("onRewardedLoadFailed").empty(); }));
    provider->ShowRewarded("skipLevel", [this](AdState s) { results.push_back(s); });
    // Checked without running a frame: the failure must arrive within the call, with no ad event
    // and with the sound left on.
    EXPECT_THAT(results, ElementsAre(AdState::failed));
    EXPECT_TRUE(events.empty());
    EXPECT_FALSE(engine::AudioListener::pause());
    // The asked-for load replaces the waiting retry: failures keep coming one at a time.
    frames(int(20 / 0.05), 0.05f);
    std::vector<double> loads = timesOf("loadRewarded");
    // Starts at 2 because the gap between the first two loads is cut short by the show's own
    // request. If the old retry were still waiting beside the new one, two chains would interleave
    // and some gap would fall below the shortest wait of 2 s.
    for (size_t i = 2; i < loads.size(); ++i) EXPECT_GT(loads[i] - loads[i - 1], 1.9) << i;
}

TEST_F(Mediation, RewardedResultFollowsTheReward) {
    // The outcome depends on the reward and on the display: shown with a reward is completed,
    // shown without one is closed, and a failed display is failed even though a reward was set to
    // be granted. The failed display also signals a video end without a start.
    struct Case {
        bool grantsReward;
        bool displayFails;
        AdState result;
        std::vector<std::string> events;
        std::vector<std::string> video;
    } cases[] = {
        {true, false, AdState::completed, {"rewardedOpened", "rewardedClosed"}, {"start", "end"}},
        {false, false, AdState::closed, {"rewardedOpened", "rewardedClosed"}, {"start", "end"}},
        {true, true, AdState::failed, {"rewardedFailed"}, {"end"}},
    };
    startAndLoad();
    for (const Case& c : cases) {
        // Built from defaults rather than from the current settings, so nothing carries over from
        // the case before.
        engine::AdSimulation sim;
        sim.grantsReward = c.grantsReward;
        sim.displayFails = c.displayFails;
        AdMediationStandIn::SetSimulation(AdFormat::Rewarded, sim);
        // The previous case used up the loaded ad, so the next one has to be ready before it is
        // shown.
        ASSERT_TRUE(runUntil([] { return sdk().IsRewardedAdReady(keys().rewardedAdUnitId); }));
        events.clear();
        videoLog.clear();
        results.clear();
        engine::LogCapture log;
        provider->ShowRewarded("skipLevel", [this](AdState s) { results.push_back(s); });
        // The sound stops within the show call, before the display is known to work, so a failed
        // display has to turn it back on as well.
        EXPECT_TRUE(engine::AudioListener::pause());
        ASSERT_TRUE(runUntil([&] { return !results.empty(); }, 600));
        EXPECT_THAT(results, ElementsAre(c.result));
        EXPECT_EQ(events, c.events);
        EXPECT_EQ(videoLog, c.video);
        EXPECT_FALSE(engine::AudioListener::pause());
        // The reward mark must be down again after each ad. Left up by the first case, it would
        // turn the second, which grants nothing, into completed.
        EXPECT_FALSE(provider->videoCompleted);
        if (c.displayFails) {
            EXPECT_TRUE(log.contains("Ad show fail:AdDisplayFailed info: message:The ad failed to display"));
        }
    }
}

// An interstitial stops the sound but sends no video start, only an end, and it is that start
// signal which the rewarded case sends. Its normal result is closed, as there is no reward to
// complete.
TEST_F(Mediation, InterstitialIsMutedButNotPausedAndAFailedDisplayLeavesTheSoundOn) {
    startAndLoad();
    provider->ShowInterstitial("betweenLevels", [this](AdState s) { results.push_back(s); });
    ASSERT_TRUE(runUntil([&] { return !events.empty(); }));
    EXPECT_THAT(events, ElementsAre("interstitialStarted"));
    EXPECT_TRUE(engine::AudioListener::pause());
    ASSERT_TRUE(runUntil([&] { return !results.empty(); }, 600));
    EXPECT_THAT(results, ElementsAre(AdState::closed));
    EXPECT_THAT(videoLog, ElementsAre("end"));
    EXPECT_FALSE(engine::AudioListener::pause());

    simulate(AdFormat::Interstitial, [](engine::AdSimulation& s) { s.displayFails = true; });
    // Waits for the ad loaded after the first show; without it the second show could fail for want
    // of an ad instead of at the display.
    ASSERT_TRUE(runUntil([] { return sdk().IsInterstitialReady(keys().interstitialAdUnitId); }));
    results.clear();
    events.clear();
    provider->ShowInterstitial("betweenLevels", [this](AdState s) { results.push_back(s); });
    ASSERT_TRUE(runUntil([&] { return !results.empty(); }));
    EXPECT_THAT(results, ElementsAre(AdState::failed));
    EXPECT_THAT(events, ElementsAre("interstitialFailed"));
    EXPECT_FALSE(engine::AudioListener::pause());
}

TEST_F(Mediation, EveryPaidAdIsReportedToMobileAnalytics) {
    auto& analytics = engine::MobileAnalyticsStandIn::Get();
    bool checked = false;
    // The analytics check answers later through its callback. The frames run by startAndLoad give
    // it time, and the test goes on only once it has answered.
    analytics.CheckAndFixDependenciesAsync([&](engine::DependencyStatus) { checked = true; });
    simulate(AdFormat::Interstitial, [](engine::AdSimulation& s) {
        s.networkName = "NetA";
        s.revenue = 0.0125;
    });
    startAndLoad();
    ASSERT_TRUE(checked);
    provider->ShowInterstitial("betweenLevels", nullptr);
    ASSERT_TRUE(runUntil([&] { return !analytics.journal().argsOf("logEvent").empty(); }));
    auto sent = analytics.journal().argsOf("logEvent").front();
    EXPECT_EQ(sent["name"], "ad_impression");
    const auto& p = sent["parameters"];
    // The names are compared in order too. They are not alphabetical, so the journal keeps
    // parameters in the order they were sent.
    std::vector<std::string> names;
    for (auto it = p.begin(); it != p.end(); ++it) names.push_back(it.key());
    EXPECT_THAT(names, ElementsAre("ad_platform", "ad_source", "ad_unit_name", "ad_format", "value", "currency"));
    EXPECT_EQ(p["ad_platform"], "AppLovin");
    EXPECT_EQ(p["ad_source"], "NetA");
    EXPECT_EQ(p["ad_unit_name"], keys().interstitialAdUnitId);
    EXPECT_EQ(p["ad_format"], "INTER");
    EXPECT_DOUBLE_EQ(p["value"].get<double>(), 0.0125);
    EXPECT_EQ(p["currency"], "USD");
}

TEST_F(Mediation, BannerWidthFollowsItsParameters) {
    // The width of 1080 is what the first case divides: a third of the screen is 360.
    ASSERT_TRUE(engine().system<engine::RenderSystem>().StartHeadless(1080, 1920));
    struct Case {
        // A screen part of 0 must give width 0 and not a division by zero. An empty object leaves
        // the width to the SDK and adaptive sizing on, so both have defaults when the settings
        // name neither.
        const char* phoneBanner;
        float width;  // -1: the SDK's own width
        const char* adaptive;
    } cases[] = {
        {R"({"useScreenPartForWidth": true, "screenPartForWidth": 3})", 360, "True"},
        {R"({"useScreenPartForWidth": true, "screenPartForWidth": 0})", 0, "True"},
        {R"({"useSpecificWidth": true, "specificWidth": 468, "useAdaptive": false})", 468, "False"},
        {R"({})", -1, "True"},
    };
    startAndLoad();
    for (const Case& c : cases) {
        // The section is rewritten before each load on the same provider, so the settings must be
        // read at load time and not kept from the start.
        setSection(SettName::bannerSettings, std::string(R"({"phoneBanner": )") + c.phoneBanner + "}");
        bool loaded = false;
        provider->LoadBanner([&](bool ok) { loaded = ok; });
        ASSERT_TRUE(runUntil([&] { return loaded; })) << c.phoneBanner;
        auto view = sdk().GetBanner(keys().bannerAdUnitId);
        ASSERT_TRUE(view);
        EXPECT_EQ(view->width, c.width) << c.phoneBanner;
        EXPECT_EQ(view->backgroundColor.a, 0);
        // Four banners are loaded in turn, yet each has one extra parameter, so none pile up from
        // earlier loads.
        ASSERT_EQ(view->extraParameters.size(), 1u);
        EXPECT_EQ(view->extraParameters[0].first, "adaptive_banner");
        EXPECT_EQ(view->extraParameters[0].second, c.adaptive);
    }
}

TEST_F(Mediation, ABannerSwitchedOffIsNotCreated) {
    startAndLoad();
    setSection(SettName::bannerSettings, R"({"phoneBanner": {"off": true}})");
    engine::LogCapture log;
    // The switch is checked within the call: no frame runs before the log lines are expected, and
    // a null callback is accepted on this path.
    provider->LoadBanner(nullptr);
    EXPECT_TRUE(log.contains("Баннер: применяем настройки для телефонов"));
    EXPECT_TRUE(log.contains("Баннер выключен в настройках параметров"));
    EXPECT_FALSE(sdk().GetBanner(keys().bannerAdUnitId));
}

TEST_F(Mediation, ALoadedBannerMovesToTheTopOutsideALevel) {
    struct Case {
        bool inLevel;
        engine::BannerPosition position;
    } cases[] = {{true, engine::BannerPosition::BottomCenter}, {false, engine::BannerPosition::TopCenter}};
    startAndLoad();
    for (const Case& c : cases) {
        rootRoomIsLevel = c.inLevel;
        bannerDriverShows = 0;
        bool answered = false;
        provider->LoadBanner([&](bool) { answered = true; });
        // The bottom is asked for while the load is still under way. In a level the banner stays
        // there; elsewhere the finished load overrides the request and moves it to the top.
        provider->SetBannerPosition(BannerPosition::bottom);
        ASSERT_TRUE(runUntil([&] { return answered; }));
        EXPECT_EQ(sdk().GetBanner(keys().bannerAdUnitId)->position, c.position) << c.inLevel;
        // The banner driver is told to show once for each load, which is why its counter is set to
        // 0 on every pass.
        EXPECT_EQ(bannerDriverShows, 1);
    }
}

// Without a link set by hand, the banner reads the room controller: a level at the root of the
// room history keeps the banner where it is, whatever window is open over it.
TEST_F(Mediation, TheBuiltInRoomLinkReadsTheRoomControllersHistory) {
    // Drops the fixture's own links, so the flag set up for the other tests no longer answers and
    // the built-in link is used.
    AdLinks::Reset();
    EXPECT_FALSE(AdLinks::RootRoomIsLevel()) << "no room controller";
    auto* rooms = holder->gameObject()->AddComponent<PellixScripts::RoomController>();
    holder->SetRoomController(rooms);
    struct Case {
        std::vector<RoomType> history;
        bool inLevel;
    } cases[] = {
        {{RoomType::level}, true},
        {{RoomType::level, RoomType::levelPause}, true},
        {{RoomType::mainMenu}, false},
        {{RoomType::mainMenu, RoomType::level}, false},
    };
    for (const Case& c : cases) {
        rooms->ClearHistory();
        // Rooms are entered from the root upwards. Only the first entry decides: a level under a
        // pause window counts as in a level, while a level entered from the main menu does not.
        for (RoomType r : c.history) rooms->SetCurrentRoom(r);
        EXPECT_EQ(AdLinks::RootRoomIsLevel(), c.inLevel) << enumName(c.history.back());
    }
    holder->SetRoomController(nullptr);
}

TEST_F(Mediation, AFailedBannerLoadAnswersFalse) {
    // Only the banner format loses its fill, so startAndLoad can still load the other two kinds.
    simulate(AdFormat::Banner, [](engine::AdSimulation& s) { s.fill = false; });
    startAndLoad();
    std::vector<bool> answers;
    provider->LoadBanner([&](bool ok) { answers.push_back(ok); });
    // Two seconds of frames show that false is answered once and not repeated, and that the banner
    // driver is never asked to show.
    frames(120);
    EXPECT_THAT(answers, ElementsAre(false));
    EXPECT_EQ(bannerDriverShows, 0);
}

}  // namespace
