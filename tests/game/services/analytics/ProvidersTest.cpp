#include <gmock/gmock.h>

#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "engine/core/Random.h"
#include "engine/services/AppEvents.h"
#include "engine/services/Attribution.h"
#include "engine/services/EngineAnalytics.h"
#include "engine/services/GameAnalytics.h"
#include "engine/services/MobileAnalytics.h"
#include "engine/services/ProductAnalytics.h"
#include "engine/services/WebAnalytics.h"
#include "game/core/TimerManager.h"
#include "game/core/Wallet.h"
#include "game/services/ServicesFixture.h"
#include "game/services/analytics/AnalyticsController.h"
#include "game/services/analytics/SampledAnalyticsSettings.h"
#include "game/services/analytics/SampledProviders.h"
#include "game/services/analytics/ServiceProviders.h"

using namespace PellixScripts;
using ::testing::ElementsAre;

namespace {

// Shares the hub, the resets and a counter of service calls among the tests below.
class Providers : public servicestest::ServicesTest {
protected:
    void SetUp() override {
        servicestest::ServicesTest::SetUp();
        // The caches outlive a test, so without this the settings read by an earlier test would be
        // used here.
        AmplitudeSettings::ResetCache();
        GoogleAnalyticsSettings::ResetCache();
        engine::AppEventsStandIn::SetInitDelay(0);
    }
    void TearDown() override {
        // The hub and its providers go first, while the services and settings set up for the test
        // are still there.
        hub.reset();
        AmplitudeSettings::ResetCache();
        GoogleAnalyticsSettings::ResetCache();
        engine::AppEventsStandIn::SetInitDelay(0);
        servicestest::ServicesTest::TearDown();
    }
    /// The seven providers in their start-up order, started as start-up starts them.
    void startHub() {
        hub = std::make_unique<AnalyticsController>();
        hub->AddProvider(std::make_shared<EngineAnalyticsProvider>());
        hub->AddProvider(std::make_shared<AmplitudeProviderController>());
        hub->AddProvider(std::make_shared<GoogleAnalyticsProviderController>());
        hub->AddProvider(std::make_shared<GameAnalyticsProvider>());
        hub->AddProvider(std::make_shared<FirebaseAnalyticsProvider>());
        hub->AddProvider(std::make_shared<FacebookAnalyticsProvider>());
        hub->AddProvider(std::make_shared<TenjinProvider>());
        hub->InitProviders(false, [] {});
        // Waits until all the providers have answered, up to a limit of 600. A failed assertion
        // here leaves just this helper, so the calling test would still go on.
        ASSERT_TRUE(runUntil([this] { return hub->IsInitialized(); }, 600));
    }
    // Counts how often a service received the named operation.
    static int count(const engine::ServiceJournal& j, const char* op) { return int(j.argsOf(op).size()); }
    std::unique_ptr<AnalyticsController> hub;
};

// ---- sampling ---------------------------------------------------------------------------------

struct SamplingCase {
    // Becomes part of the test's name, so it must be unique and made of letters, digits or
    // underscores.
    const char* name;
    const char* settings;
    // Stored as the install's number before the test sends, in place of a random draw.
    int installNumber;
    const char* event;
    bool productSends;
    bool webSends;
};

class Sampling : public Providers, public ::testing::WithParamInterface<SamplingCase> {};

// Gives both providers the same settings and install number, sends one event and counts what
// reached each service.
TEST_P(Sampling, ByTheInstallNumber) {
    const SamplingCase& c = GetParam();
    // Settings are read once per run, so they must be in place before the providers start.
    setSection(SettName::amplitudeSettings, c.settings);
    setSection(SettName::googleAnalyticsSettings, c.settings);
    // With a number already stored the provider has nothing to draw, which makes each case
    // repeatable.
    engine::Prefs::SetInt("AmplitudeRandom", c.installNumber);
    engine::Prefs::SetInt("GoogleAnalyticsRandom", c.installNumber);
    AmplitudeProviderController product;
    GoogleAnalyticsProviderController web;
    product.Init(false, [] {});
    web.Init(false, [] {});
    product.SendCustomEvent(c.event, AnalyticsData{{"place", std::string("wardrobe")}});
    web.SendCustomEvent(c.event, AnalyticsData{{"place", std::string("wardrobe")}});
    EXPECT_EQ(count(engine::ProductAnalyticsStandIn::Get().journal(), "logEvent"), c.productSends ? 1 : 0);
    EXPECT_EQ(count(engine::WebAnalyticsStandIn::Get().journal(), "logEvent"), c.webSends ? 1 : 0);
}

// An event goes out while the install number is below its percent: at 30, number 29 sends and 30
// does not. An entry for the event beats the general percent, and a percent that cannot be read
// counts as 0. An entry with three pieces is skipped whole, so number 10 meets the general 5 and
// stays silent; had its 30 counted, 10 would have sent.
INSTANTIATE_TEST_SUITE_P(
    Cases, Sampling,
    ::testing::Values(SamplingCase{"DefaultsSendEverything", "{}", 99, "rateUs", true, true},
                      SamplingCase{"BelowTheEntrySends", R"({"eventSettsList":["rateUs:30"]})", 29, "rateUs", true, true},
                      SamplingCase{"AtTheEntryDoesNot", R"({"eventSettsList":["rateUs:30"]})", 30, "rateUs", false, false},
                      SamplingCase{"NamesMatchWithoutCaseOrBlanks", R"({"eventSettsList":[" rateus :0"]})", 1, "rateUs", false, false},
                      SamplingCase{"ZeroStopsEveryone", R"({"eventSettsList":["rateUs:0"]})", 1, "rateUs", false, false},
                      SamplingCase{"AnUnparsablePercentIsZero", R"({"eventSettsList":["rateUs:lots"]})", 1, "rateUs", false, false},
                      SamplingCase{"AnOversizedPercentIsZero", R"({"eventSettsList":["rateUs:99999999999"]})", 1, "rateUs", false, false},
                      SamplingCase{"ThreePiecesAreSkipped", R"({"randomOf100":5,"eventSettsList":["rateUs:30:1"]})", 10, "rateUs", false, false},
                      SamplingCase{"TheGeneralPercentForOthers", R"({"randomOf100":10,"eventSettsList":["rateUs:0"]})", 9, "crossPromo", true, true},
                      SamplingCase{"WebNeverGetsAdFailures", "{}", 1, "InterstitialFailed", true, false},
                      SamplingCase{"OffSendsNothing", R"({"off":true})", 1, "rateUs", false, false}),
    [](const auto& info) { return std::string(info.param.name); });

// The capture starts after Init and must hold exactly one line after two sends. So the draw
// happens at the first send, and the second uses the stored number.
TEST_F(Providers, AFreshInstallDrawsItsNumberOnceAndKeepsIt) {
    engine::Random::Seed(7);
    AmplitudeProviderController product;
    product.Init(false, [] {});
    engine::LogCapture log;
    product.SendCustomEvent("rateUs", std::nullopt);
    product.SendCustomEvent("rateUs", std::nullopt);
    const int drawn = engine::Prefs::GetInt("AmplitudeRandom");
    // The number is at least 1, so a percent of 0 stops every install.
    EXPECT_GE(drawn, 1);
    EXPECT_LE(drawn, 99);
    EXPECT_THAT(log.texts(), ElementsAre("Generate value for Amplitude: " + std::to_string(drawn)));
}

// The section is switched off after Init, yet the event still goes out, as the settings were
// already cached by then.
TEST_F(Providers, TheSettingsAreReadOncePerRun) {
    AmplitudeProviderController product;
    product.Init(false, [] {});
    setSection(SettName::amplitudeSettings, R"({"off":true})");
    product.SendCustomEvent("rateUs", std::nullopt);
    EXPECT_EQ(count(engine::ProductAnalyticsStandIn::Get().journal(), "logEvent"), 1);
}

// Values are taken by position, not by key: the first becomes the action and the second the label.
// The third, the counter 4, is not used, and `value` stays 0. Without data the hit is still sent,
// with an empty action.
TEST_F(Providers, WebActionAndLabelAreTheFirstTwoValues) {
    GoogleAnalyticsProviderController web;
    web.Init(false, [] {});
    web.SendCustomEvent("RewardedVideo", AnalyticsData{{"place", std::string("wardrobe")}, {"suitName", std::string("crown")}, {"rewardedCounter", int64_t(4)}});
    web.SendCustomEvent("crossPromo", std::nullopt);
    const auto hits = engine::WebAnalyticsStandIn::Get().journal().argsOf("logEvent");
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[0]["category"], "RewardedVideo");
    EXPECT_EQ(hits[0]["action"], "wardrobe");
    EXPECT_EQ(hits[0]["label"], "crown");
    EXPECT_EQ(hits[0]["value"], 0);
    EXPECT_EQ(hits[1]["action"], "");
}

// ---- what each service receives ----------------------------------------------------------------

TEST_F(Providers, AProgressEventAsEachServiceTakesIt) {
    startHub();
    // Needed before the event: some services start with submission or collection switched off
    // until the record is applied.
    hub->UpdateProvidersPrivacy();
    hub->LogProgressEvent(AnalyticsProgressionStatus::Complete, {2, 7});
    // Chapter and level are joined without a separator, so {2, 7} becomes the text "27". The
    // product service gets the same text under another event name.
    EXPECT_EQ(engine::EngineAnalyticsStandIn::Get().journal().argsOf("customEvent").at(0).dump(), R"({"name":"Complete","data":{"Complete":"27"}})");
    EXPECT_EQ(engine::ProductAnalyticsStandIn::Get().journal().argsOf("logEvent").at(0).dump(),
              R"({"name":"fb_level_complete","properties":{"fb_level_complete":"27"}})");
    // This service gets the level in two parts, with the level number padded to two digits: 7
    // becomes "Level_07".
    EXPECT_EQ(engine::GameAnalyticsStandIn::Get().journal().argsOf("progressionEvent").at(0).dump(),
              R"({"status":"Complete","progression01":"Chapter_2","progression02":"Level_07"})");
    const auto fb = engine::AppEventsStandIn::Get().journal().argsOf("logAppEvent").at(0);
    EXPECT_EQ(fb["name"], "fb_level_complete");
    // Here 27 is a number, not a text.
    EXPECT_EQ(fb["parameters"].dump(), R"({"fb_level_complete":27})");
    // The remaining three services get nothing for a progress event.
    EXPECT_EQ(count(engine::WebAnalyticsStandIn::Get().journal(), "logEvent"), 0);
    EXPECT_EQ(count(engine::MobileAnalyticsStandIn::Get().journal(), "logEvent"), 0);
    EXPECT_EQ(count(engine::AttributionStandIn::Get().journal(), "sendEvent"), 0);
}

TEST_F(Providers, MobileAnalyticsGetsTextParametersInOrderOrNone) {
    startHub();
    hub->UpdateProvidersPrivacy();
    hub->LogCustomEvent("rateUs", AnalyticsData{{"rateUsAction", std::string("rate")}, {"level", int64_t(12)}});
    hub->LogCustomEvent("crossPromo", std::nullopt);
    const auto events = engine::MobileAnalyticsStandIn::Get().journal().argsOf("logEvent");
    ASSERT_EQ(events.size(), 2u);
    // Integers are turned into text, so 12 arrives as "12", and the order of the parameters is
    // kept.
    EXPECT_EQ(events[0]["parameters"].dump(), R"({"rateUsAction":"rate","level":"12"})");
    EXPECT_TRUE(events[1]["parameters"].empty());
    // The game service takes the same custom event as a design event, with the event name as its
    // id.
    EXPECT_EQ(engine::GameAnalyticsStandIn::Get().journal().argsOf("designEvent").at(0)["eventId"], "rateUs");
}

// The error is logged, but startHub must still find the hub ready: a provider that kept silent
// would hold up all the others.
TEST_F(Providers, AFailedDependencyCheckStillAnswers) {
    engine::MobileAnalyticsStandIn::SetDependencyStatus(engine::DependencyStatus::UnavailableMissing);
    engine::LogCapture log;
    startHub();
    EXPECT_TRUE(log.containsError("Could not resolve all Firebase dependencies: UnavailableMissing"));
}

struct ConsentCase {
    const char* name;
    // The stored privacy record as JSON; null leaves nothing stored.
    const char* record;
    bool allow;
    // Seconds that the app events service takes to start.
    double appEventsDelay;
};

class Consent : public Providers, public ::testing::WithParamInterface<ConsentCase> {};

// Checks every service twice: after the start, when each must be limited whatever the record says,
// and after the record is applied, when each must follow it.
TEST_P(Consent, StartsLimitedThenTheRecordReachesEveryService) {
    const ConsentCase& c = GetParam();
    // Stored before the start, so the limits checked first hold even with a record already there.
    if (c.record) engine::Prefs::SetString("UserPrivacy", c.record);
    engine::AppEventsStandIn::SetInitDelay(c.appEventsDelay);
    startHub();
    auto& engineA = engine::EngineAnalyticsStandIn::Get();
    auto& product = engine::ProductAnalyticsStandIn::Get();
    auto& web = engine::WebAnalyticsStandIn::Get();
    auto& game = engine::GameAnalyticsStandIn::Get();
    auto& mobile = engine::MobileAnalyticsStandIn::Get();
    auto& fb = engine::AppEventsStandIn::Get();
    auto& tenjin = engine::AttributionStandIn::Get();
    // Before the record is applied nothing identifies the player.
    EXPECT_TRUE(engineA.limitUserTracking());
    EXPECT_TRUE(product.coppaControl());
    EXPECT_EQ(count(product.journal(), "useAdvertisingIdForDeviceId"), 0);
    EXPECT_TRUE(web.anonymizeIP());
    EXPECT_FALSE(game.eventSubmission());
    EXPECT_FALSE(mobile.analyticsCollectionEnabled());
    EXPECT_FALSE(tenjin.optedIn());

    hub->UpdateProvidersPrivacy();
    // Covers the late start at sixty frames a second, with five to spare: a delay of 8 gives 485
    // frames.
    frames(int(c.appEventsDelay * 60) + 5);
    EXPECT_EQ(engineA.limitUserTracking(), !c.allow);
    EXPECT_EQ(product.coppaControl(), !c.allow);
    // The advertising id is requested once after consent, and not at all after a refusal.
    EXPECT_EQ(count(product.journal(), "useAdvertisingIdForDeviceId"), c.allow ? 1 : 0);
    EXPECT_EQ(web.anonymizeIP(), !c.allow);
    EXPECT_EQ(game.eventSubmission(), c.allow);
    EXPECT_EQ(mobile.analyticsCollectionEnabled(), c.allow);
    // Until the late start is over the two settings below would say nothing about the record, so
    // the test stops here if it is not.
    ASSERT_TRUE(fb.IsInitialized());
    // The record was applied while a delayed service was still starting, so the provider must hold
    // on to it until then.
    EXPECT_EQ(fb.autoLogAppEvents(), c.allow);
    EXPECT_EQ(fb.advertiserIDCollection(), c.allow);
    EXPECT_EQ(tenjin.optedIn(), c.allow);
}

// No record counts as consent. Both answers are run again with a delay of 8, where the app events
// service starts after the record has been applied.
INSTANTIATE_TEST_SUITE_P(Cases, Consent,
                         ::testing::Values(ConsentCase{"NothingStoredAllows", nullptr, true, 0},
                                           ConsentCase{"RefusedReachesEveryProvider", R"({"allowCollectUserAnalytics":false})", false, 0},
                                           ConsentCase{"ALateAppEventsStartKeepsTheRecord", nullptr, true, 8},
                                           ConsentCase{"ALateAppEventsStartKeepsARefusal", R"({"allowCollectUserAnalytics":false})", false, 8}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- the ten-ad attribution event -------------------------------------------------------------

TEST_F(Providers, TheTenthAndTwentiethLifetimeAdSendOnce) {
    auto* timers = holder->gameObject()->AddComponent<TimerManager>();
    // The wallet is built with the timers, so they are created and put in the holder first.
    holder->SetTimerManager(timers);
    auto wallet = std::make_shared<Wallet>(options.get(), timers);
    holder->SetWallet(wallet);
    startHub();
    hub->UpdateProvidersPrivacy();
    // The hub returns the common provider interface, and the ad counter belongs to this provider
    // alone.
    auto* tenjin = dynamic_cast<TenjinProvider*>(hub->GetProviderOrNull(ProviderName::tenjin));
    ASSERT_NE(tenjin, nullptr);
    // Each pair adds up to a lifetime total. 9 sends nothing, 10 sends, and the repeated 10 does
    // not; 19 sends nothing and 20 sends. The final 10 is a multiple of ten again but lies below
    // the last total sent, so it stays silent.
    const std::pair<int, int> totals[] = {{4, 5}, {4, 6}, {4, 6}, {10, 9}, {12, 8}, {2, 8}};  // 9, 10, 10, 19, 20, 10
    for (auto [interstitials, rewarded] : totals) {
        wallet->SetValue("InterstitialCounter", interstitials, true);
        wallet->SetValue("RewardedCounter", rewarded, true);
        tenjin->SendAdViewCounter();
    }
    const auto sent = engine::AttributionStandIn::Get().journal().argsOf("sendEvent");
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0]["name"], "tt_10adviews");
    // Still 20 after the total fell back to 10, so the stored mark does not move down.
    EXPECT_EQ(engine::Prefs::GetInt("LastAdAllCounter"), 20);
}

// The provider is used without a hub. Two unique events go in under the same name; the one with
// data is dropped and the one without is sent, which leaves a count of one.
TEST_F(Providers, UniqueEventsWithDataAreNotSent) {
    TenjinProvider tenjin;
    tenjin.Init(true, [] {});
    tenjin.SendUniqueEvent("first_level_start_38", AnalyticsData{{"level", int64_t(1)}});
    tenjin.SendUniqueEvent("first_level_start_38", std::nullopt);
    EXPECT_EQ(count(engine::AttributionStandIn::Get().journal(), "sendEvent"), 1);
}

}  // namespace
