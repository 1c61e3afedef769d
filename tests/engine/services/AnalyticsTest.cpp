#include <gmock/gmock.h>

#include "ServiceFixture.h"
#include "engine/core/Log.h"
#include "engine/services/Attribution.h"
#include "engine/services/EngineAnalytics.h"
#include "engine/services/GameAnalytics.h"
#include "engine/services/ProductAnalytics.h"
#include "engine/services/WebAnalytics.h"

using namespace engine;
using ::testing::ElementsAre;
using oj = nlohmann::ordered_json;

namespace {

using Analytics = servicestest::ServiceTest;

TEST_F(Analytics, EngineAnalyticsKeepsParameterOrderAndDropsWhileOptedOut) {
    auto& a = EngineAnalyticsStandIn::Get();
    // Limiting tracking is recorded but does not stop events: both events sent after it still
    // return true.
    a.SetLimitUserTracking(true);
    oj data = {{"place", "mainMenu"}, {"level", 27}, {"crossProject", "crossGameA"}};
    EXPECT_TRUE(a.CustomEvent("crossPromo", data));
    EXPECT_TRUE(a.CustomEvent("rateUs"));
    a.SetOptOut(true);
    EXPECT_FALSE(a.CustomEvent("GDPRShown"));
    LogCapture log;
    // Opting back in first means the next refusal can come only from the array payload, not from
    // the opt-out.
    a.SetOptOut(false);
    EXPECT_FALSE(a.CustomEvent("bad", oj::array({1, 2})));
    EXPECT_TRUE(log.containsError("not an object"));

    // The dropped event leaves an eventDropped entry, but the array payload leaves none: the list
    // ends at the second setOptOut.
    EXPECT_THAT(a.journal().ops(), ElementsAre("setLimitUserTracking", "customEvent", "customEvent", "setOptOut", "eventDropped", "setOptOut"));
    // Key order is part of the check: a sorted object would put crossProject before level and
    // place.
    EXPECT_EQ(a.journal().argsOf("customEvent")[0].dump(),
              R"({"name":"crossPromo","data":{"place":"mainMenu","level":27,"crossProject":"crossGameA"}})");
    EXPECT_EQ(a.journal().argsOf("customEvent")[1]["data"], nullptr);
}

TEST_F(Analytics, ProductAnalyticsRecordsTheStartSequenceAndPrivacySwitches) {
    auto& p = ProductAnalyticsStandIn::Get();
    // Sent before Init, so it is the first eventDropped in the journal.
    p.LogEvent("early");
    // Called before Init, and the expected journal then has sessionStart directly after init.
    p.TrackSessionEvents(true);
    p.UseAdvertisingIdForDeviceId();
    p.Init("product-key-secret");
    p.UploadEvents();
    p.EnableCoppaControl();
    p.SetUserProperties({{"Interstitial_Counter", 3}, {"Current_Level", 12}});
    // Properties merge by key: Current_Level goes from 12 to 13 in its old position, while
    // Interstitial_Counter keeps its 3.
    p.SetUserProperties({{"Current_Level", 13}});
    p.LogEvent("fb_level_start", {{"fb_level_start", "27"}});
    p.LogRevenue("hat", 1, 0.99);
    p.SetOptOut(true);
    p.LogEvent("late");

    EXPECT_TRUE(p.coppaControl());
    EXPECT_FALSE(p.deviceId().empty());
    EXPECT_EQ(p.userProperties().dump(), R"({"Interstitial_Counter":3,"Current_Level":13})");
    EXPECT_THAT(p.journal().ops(), ElementsAre("eventDropped", "trackSessionEvents", "useAdvertisingIdForDeviceId", "init",
                                               "sessionStart", "uploadEvents", "enableCoppaControl", "setUserProperties",
                                               "setUserProperties", "logEvent", "logRevenue", "setOptOut", "eventDropped"));
    // The journal notes only that a key was given. The next check searches the whole raw file, so
    // the key may not turn up in another entry either.
    EXPECT_EQ(p.journal().argsOf("init")[0].dump(), R"({"apiKey":"set"})");
    EXPECT_EQ(readFile(p.journal().filePath()).find("product-key-secret"), std::string::npos);

    // A copy is taken because the id is about to change; a reference could end up being compared
    // with itself.
    const std::string before = p.deviceId();
    p.RegenerateDeviceId();
    EXPECT_NE(p.deviceId(), before);
    EXPECT_EQ(p.deviceId().size(), 32u);
}

TEST_F(Analytics, WebAnalyticsSendsHitsOnlyWhileActiveAndKeepsItsClientId) {
    auto& w = WebAnalyticsStandIn::Get();
    // The service has not been made active yet, so this hit is dropped.
    w.LogEvent("InterstitialVideo", "mainMenu", "", 0);
    // Set once, this flag shows up inside the later hit as anonymizeIP.
    w.SetAnonymizeIP(true);
    w.SetActive(true);
    w.LogEvent("crossPromo", "crossGameA", "chapterSelect", 0);
    EXPECT_THAT(w.journal().ops(), ElementsAre("eventDropped", "setAnonymizeIP", "setActive", "logEvent"));
    EXPECT_EQ(w.journal().argsOf("logEvent")[0].dump(),
              R"({"category":"crossPromo","action":"crossGameA","label":"chapterSelect","value":0,"anonymizeIP":true})");

    const std::string id = w.clientId();
    EXPECT_EQ(id.size(), 32u);
    // The id is stored as a line of its own, hence the newline added to the expected text.
    EXPECT_EQ(readFile(dataDir() + "/web-analytics-client-id"), id + "\n");
}

TEST_F(Analytics, GameAnalyticsProgressionNeedsAStatusAndLevelsInOrder) {
    auto& g = GameAnalyticsStandIn::Get();
    g.SetActive(true);
    g.Initialize("game-key", "secret-key");
    g.SetGdprConsent(true);
    g.NewProgressionEvent(GAProgressionStatus::Start, "Chapter_1", "Level_07");
    g.NewDesignEvent("rateUs");
    g.NewResourceEvent(GAResourceFlowType::Sink, "coins", 5, "hat", "cap");
    g.NewAdEvent(GAAdAction::Show, GAAdType::RewardedVideo, "mediation", "hatsShop");
    g.NewBusinessEvent("USD", 99, "suit", "suit_1", "shop");
    // Capture starts after the valid calls, so the count of two covers only the two bad
    // progressions below.
    LogCapture log;
    g.NewProgressionEvent(GAProgressionStatus::Undefined, "Chapter_1");
    // The second level is empty while the third is given, and that gap is refused. Neither refused
    // progression reaches the journal, unlike the muted design event, which is recorded as
    // eventDropped.
    g.NewProgressionEvent(GAProgressionStatus::Fail, "Chapter_1", "", "Level_07");
    EXPECT_EQ(log.errorCount(), 2);
    g.SetEnabledEventSubmission(false);
    g.NewDesignEvent("muted");

    EXPECT_THAT(g.journal().ops(), ElementsAre("setActive", "initialize", "setGdprConsent", "progressionEvent", "designEvent",
                                               "resourceEvent", "adEvent", "businessEvent", "setEnabledEventSubmission", "eventDropped"));
    // The third level was not given, so its key is left out instead of being written as an empty
    // string.
    EXPECT_EQ(g.journal().argsOf("progressionEvent")[0].dump(), R"({"status":"Start","progression01":"Chapter_1","progression02":"Level_07"})");
    EXPECT_EQ(g.journal().argsOf("initialize")[0].dump(), R"({"gameKey":"set","secretKey":"set"})");
}

TEST_F(Analytics, MobileAnalyticsDependencyCheckAnswersLaterAndGatesEvents) {
    struct Case {
        DependencyStatus status;
        const char* lastOp;
    } cases[] = {{DependencyStatus::Available, "logEvent"}, {DependencyStatus::UnavailableMissing, "eventDropped"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(enumName(c.status));
        // Restarting the fixture by hand gives each case a new journal. The check after the loop
        // relies on it: the first dependenciesChecked entry there belongs to the second case.
        TearDown();
        SetUp();
        auto& m = MobileAnalyticsStandIn::Get();
        MobileAnalyticsStandIn::SetDependencyStatus(c.status);
        MobileAnalyticsStandIn::SetCheckDelay(0.25);
        std::vector<DependencyStatus> answers;
        m.CheckAndFixDependenciesAsync([&](DependencyStatus s) { answers.push_back(s); });
        EXPECT_TRUE(answers.empty());
        // 14 frames of 1/60 s make 0.233 s, short of the 0.25 s delay; the 15th frame reaches it
        // and the answer arrives.
        engine().run(14);
        EXPECT_TRUE(answers.empty());
        engine().run(1);
        EXPECT_THAT(answers, ElementsAre(c.status));
        m.LogEvent("ad_impression", {{"ad_platform", std::string("AppLovin")}, {"ad_unit_name", std::string("u")}, {"value", 0.25}, {"rank", int64_t(3)}});
        EXPECT_EQ(m.journal().ops().back(), c.lastOp);
    }
    auto& m = MobileAnalyticsStandIn::Get();
    EXPECT_EQ(m.journal().argsOf("dependenciesChecked")[0]["status"], "UnavailableMissing");
}

TEST_F(Analytics, MobileAnalyticsParametersKeepOrderAndType) {
    auto& m = MobileAnalyticsStandIn::Get();
    // The callback may be null. The check still has to be made and answered, since events are
    // gated on its result.
    m.CheckAndFixDependenciesAsync(nullptr);
    engine().run(1);
    m.SetConsent({{ConsentType::AnalyticsStorage, ConsentStatus::Granted}, {ConsentType::AdStorage, ConsentStatus::Denied}});
    m.LogEvent("ad_impression", {{"ad_platform", std::string("AppLovin")}, {"value", 0.5}, {"count", int64_t(2)}});
    m.SetAnalyticsCollectionEnabled(false);
    m.LogEvent("muted");
    // Types survive the trip: 0.5 stays a fraction and the 64-bit 2 stays a whole number, in the
    // order given.
    EXPECT_EQ(m.journal().argsOf("logEvent")[0].dump(), R"({"name":"ad_impression","parameters":{"ad_platform":"AppLovin","value":0.5,"count":2}})");
    EXPECT_EQ(m.journal().argsOf("setConsent")[0].dump(), R"({"AnalyticsStorage":"Granted","AdStorage":"Denied"})");
    EXPECT_EQ(m.journal().ops().back(), "eventDropped");
}

TEST_F(Analytics, AppEventsStartLaterAndDropEventsBeforeThat) {
    auto& f = AppEventsStandIn::Get();
    AppEventsStandIn::SetInitDelay(0.5);
    int completed = 0;
    // The callback calls back into the service while the start is completing. The journal must
    // show initComplete before the setting made here.
    f.Init([&] {
        ++completed;
        AppEventsStandIn::Get().SetAutoLogAppEventsEnabled(false);
    });
    EXPECT_EQ(completed, 0);
    // The start is still pending, so this event is dropped. The 0.5 s delay ends with the 30
    // frames run next.
    f.LogAppEvent("fb_level_start", std::nullopt, {{"fb_level_start", 27}});
    engine().run(30);
    EXPECT_EQ(completed, 1);
    EXPECT_TRUE(f.IsInitialized());
    f.ActivateApp();
    f.SetAdvertiserTrackingEnabled(true);
    // A sum of zero is a real value and is recorded as 0.0.
    f.LogAppEvent("fb_level_complete", 0.0f, {{"fb_level_complete", 27}, {"extra", "x"}});
    f.LogPurchase(0.99f, "USD");

    EXPECT_FALSE(f.autoLogAppEvents());
    EXPECT_THAT(f.journal().ops(), ElementsAre("init", "eventDropped", "initComplete", "setAutoLogAppEventsEnabled", "activateApp",
                                               "setAdvertiserTrackingEnabled", "logAppEvent", "logPurchase"));
    EXPECT_EQ(f.journal().argsOf("logAppEvent")[0].dump(),
              R"({"name":"fb_level_complete","valueToSum":0.0,"parameters":{"fb_level_complete":27,"extra":"x"}})");
}

TEST_F(Analytics, AttributionConnectsSendsUniqueEventsOnceAndReportsImpressions) {
    auto& t = AttributionStandIn::GetInstance("attribution-key");
    t.Connect();
    // Repeated connects are both counted and journaled.
    t.Connect();
    t.SubscribeToMediationImpressions();
    // Subscribing twice must not double the reports: the one ad shown below gives a single
    // impression entry.
    t.SubscribeToMediationImpressions();
    t.SendEvent("tt_10adviews");
    t.SendUniqueEvent("first_level_start_38");
    // The second send of the same name is journaled as uniqueEventRepeated, and the stored list
    // holds the name once.
    t.SendUniqueEvent("first_level_start_38");
    t.Transaction("hat", "USD", 1, 0.99);
    t.OptOut();
    t.SendEvent("dropped");
    t.OptIn();

    auto& ads = AdMediationStandIn::Get();
    ads.SetSdkKey("k");
    ads.InitializeSdk();
    // Initialising and loading both finish on later frames, so each is awaited. ASSERT ends the
    // test here if one never finishes, as the steps after it depend on it.
    ASSERT_TRUE(runUntil([&] { return ads.IsInitialized(); }));
    ads.LoadInterstitial("u1");
    ASSERT_TRUE(runUntil([&] { return ads.IsInterstitialReady("u1"); }));
    ads.ShowInterstitial("u1", "levelComplete");
    engine().run(1);

    EXPECT_EQ(t.connectCount(), 2);
    EXPECT_THAT(t.journal().ops(), ElementsAre("getInstance", "connect", "connect", "subscribeToMediationImpressions",
                                               "subscribeToMediationImpressions", "sendEvent", "sendUniqueEvent", "uniqueEventRepeated",
                                               "transaction", "optOut", "eventDropped", "optIn", "impression"));
    EXPECT_EQ(t.journal().argsOf("impression")[0].dump(),
              R"({"adFormat":"INTER","networkName":"Simulated","revenue":0.001,"placement":"levelComplete"})");
    EXPECT_EQ(readFile(dataDir() + "/attribution-unique-events.json"), R"(["first_level_start_38"])");
    EXPECT_EQ(readFile(t.journal().filePath()).find("attribution-key"), std::string::npos);
}

TEST_F(Analytics, PrintJournalsListsEveryServiceFile) {
    EngineAnalyticsStandIn::Get().CustomEvent("a");
    WebAnalyticsStandIn::Get().SetActive(true);
    std::ostringstream out;
    EXPECT_EQ(printJournals(out, dataDir()), 2);
    const std::string text = out.str();
    // Journals are printed in order of service name, whichever service was used first.
    EXPECT_LT(text.find(R"("service":"engine-analytics")"), text.find(R"("service":"web-analytics")"));
    // A directory that does not exist gives a count of zero.
    EXPECT_EQ(printJournals(out, dataDir() + "/missing"), 0);
}

}  // namespace
