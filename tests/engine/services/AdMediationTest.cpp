#include <gmock/gmock.h>

#include "ServiceFixture.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

using namespace engine;
using ::testing::ElementsAre;

namespace {

// This key and the ids below are made distinctive so that a search of the journal file for the
// full text can prove it was left out.
constexpr const char* kKey = "test-sdk-key-0123456789";
constexpr const char* kInter = "inter-unit-aaaa";
constexpr const char* kRewarded = "rewarded-unit-bbbb";
constexpr const char* kBanner = "banner-unit-cccc";

class AdMediation : public servicestest::ServiceTest {
protected:
    // Static, so that the lambdas given to runUntil can call it without capturing the fixture.
    static AdMediationStandIn& sdk() { return AdMediationStandIn::Get(); }

    // Sets the key first, then runs frames until the SDK reports itself ready. A failed assertion
    // in here leaves only this helper, not the test that called it.
    void initialise() {
        sdk().SetSdkKey(kKey);
        sdk().InitializeSdk();
        ASSERT_TRUE(runUntil([] { return sdk().IsInitialized(); }));
    }

    /// Records every full-screen callback of `events` as "name unit".
    void listen(FullscreenAdEvents& events) {
        events.OnAdLoadedEvent.add([this](const std::string& u, const AdInfo&) { seen.push_back("loaded " + u); });
        events.OnAdLoadFailedEvent.add([this](const std::string& u, const AdErrorInfo& e) {
            seen.push_back("loadFailed " + u + " " + enumName(e.code));
        });
        // Records the placement rather than the unit, so a test can see that the name given to the
        // show call comes back with the callback.
        events.OnAdDisplayedEvent.add([this](const std::string& u, const AdInfo& i) { seen.push_back("displayed " + i.placement); });
        events.OnAdClickedEvent.add([this](const std::string& u, const AdInfo&) { seen.push_back("clicked"); });
        // Keeps the whole AdInfo as well, because the payment's fields are checked one by one
        // later.
        events.OnAdRevenuePaidEvent.add([this](const std::string& u, const AdInfo& i) { revenue.push_back(i); seen.push_back("revenue"); });
        // The first word is the callback and the second the reward's own label, so a reward
        // labelled "reward" with amount 1 reads "reward reward 1".
        events.OnAdReceivedRewardEvent.add([this](const std::string&, const AdReward& r, const AdInfo&) {
            seen.push_back("reward " + r.label + " " + std::to_string(r.amount));
        });
        events.OnAdHiddenEvent.add([this](const std::string& u, const AdInfo&) { seen.push_back("hidden"); });
        events.OnAdDisplayFailedEvent.add([this](const std::string& u, const AdErrorInfo& e, const AdInfo&) {
            seen.push_back(std::string("displayFailed ") + enumName(e.code));
        });
    }

    std::vector<std::string> seen;
    std::vector<AdInfo> revenue;
};

TEST_F(AdMediation, InitialisedCallbackComesAfterTheInitDelayWithTheConfiguration) {
    // The delay and country are set before InitializeSdk so that they apply to this
    // initialisation.
    AdMediationStandIn::SetInitDelay(0.5);
    AdMediationStandIn::SetCountryCode("DE");
    std::vector<SdkConfiguration> configs;
    sdk().OnSdkInitializedEvent.add([&](const SdkConfiguration& c) { configs.push_back(c); });
    sdk().SetSdkKey(kKey);
    sdk().SetUserId("player-77");
    sdk().SetHasUserConsent(true);
    sdk().SetDoNotSell(false);
    sdk().SetIsAgeRestrictedUser(false);
    sdk().InitializeSdk();
    EXPECT_TRUE(configs.empty());
    // Half a second is 30 frames: after 29 nothing may have arrived, and the 30th brings the
    // callback.
    engine().run(29);
    EXPECT_TRUE(configs.empty());
    engine().run(1);
    ASSERT_EQ(configs.size(), 1u);
    EXPECT_TRUE(configs[0].isSuccessfullyInitialized);
    EXPECT_EQ(configs[0].countryCode, "DE");
    EXPECT_EQ(configs[0].consentDialogState, ConsentDialogState::DoesNotApply);

    // The journal lists the calls in the order they were made, with the callback last. The delay
    // and country settings do not appear in it.
    EXPECT_THAT(sdk().journal().ops(), ElementsAre("setSdkKey", "setUserId", "setHasUserConsent", "setDoNotSell",
                                                   "setIsAgeRestrictedUser", "initializeSdk", "onSdkInitialized"));
    const std::string file = readFile(sdk().journal().filePath());
    EXPECT_EQ(file.find(kKey), std::string::npos) << "the key never reaches the journal";
    // The user id is held back in the same way, although the setUserId operation itself is listed.
    EXPECT_EQ(file.find("player-77"), std::string::npos);
}

TEST_F(AdMediation, LoadAnswersAfterTheLoadDelayAsSimulated) {
    struct Case {
        const char* name;
        bool initialise;
        const char* unit;
        bool fill;
        const char* expected;
    } cases[] = {
        {"filled", true, kInter, true, "loaded inter-unit-aaaa"},
        {"no fill", true, kInter, false, "loadFailed inter-unit-aaaa NoFill"},
        {"before initialisation", false, kInter, true, "loadFailed inter-unit-aaaa SdkNotInitialized"},
        {"no unit", true, "", true, "loadFailed  InvalidAdUnitId"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Starts each case with an SDK that is not initialised. Without this, "before
        // initialisation" would run on the one that the earlier cases had already brought up.
        TearDown();
        SetUp();
        seen.clear();
        // Subscribes again after the restart, and before initialising, so that no callback of this
        // case is missed.
        listen(sdk().Interstitial);
        if (c.initialise) initialise();
        AdSimulation sim;
        sim.fill = c.fill;
        sim.loadDelay = 1.0;
        AdMediationStandIn::SetSimulation(AdFormat::Interstitial, sim);
        LogCapture log;
        sdk().LoadInterstitial(c.unit);
        // A delay of 1.0 is 60 frames. Failures wait for it just as a filled ad does, so nothing
        // may be seen after 59 frames, whatever the case.
        engine().run(59);
        EXPECT_TRUE(seen.empty());
        engine().run(1);
        EXPECT_THAT(seen, ElementsAre(c.expected));
        // The expected text also decides readiness: "loaded ..." means ready, while "loadFailed
        // ..." does not start with "loaded" and means not ready.
        EXPECT_EQ(sdk().IsInterstitialReady(c.unit), std::string(c.expected).starts_with("loaded"));
    }
}

TEST_F(AdMediation, RewardedShowRunsDisplayRevenueRewardHiddenOnUnscaledTime) {
    initialise();
    listen(sdk().Rewarded);
    // Counts calls to a second listener on the same event, to show that adding one does not
    // replace the other.
    int secondSubscriber = 0;
    sdk().Rewarded.OnAdDisplayedEvent.add([&](const std::string&, const AdInfo&) { ++secondSubscriber; });
    AdSimulation sim;
    sim.displayDuration = 1.0;
    sim.clicked = true;
    sim.revenue = 0.02;
    sim.networkName = "NetworkA";
    AdMediationStandIn::SetSimulation(AdFormat::Rewarded, sim);
    sdk().LoadRewardedAd(kRewarded);
    ASSERT_TRUE(runUntil([] { return sdk().IsRewardedAdReady(kRewarded); }));
    // Drops the "loaded" entry so that the sequence below starts with the show.
    seen.clear();

    // With the time scale at 0, a timer on scaled time would never end, so the ad closing at all
    // shows that its duration runs on unscaled time.
    Time::setTimeScale(0);  // the game pauses behind a rewarded ad
    sdk().ShowRewardedAd(kRewarded, "hatsShop");
    EXPECT_TRUE(seen.empty());
    // The ad is used up as soon as it is shown, before any callback; another show would need a new
    // load.
    EXPECT_FALSE(sdk().IsRewardedAdReady(kRewarded));
    engine().run(1);
    EXPECT_THAT(seen, ElementsAre("displayed hatsShop", "revenue", "clicked"));
    EXPECT_EQ(secondSubscriber, 1);
    EXPECT_TRUE(sdk().IsShowingFullscreenAd());
    // One frame brings the display and 60 more make up its second. These 59 bring the total to 60,
    // one short, so the reward and the hiding arrive on the 61st.
    engine().run(59);
    EXPECT_EQ(seen.size(), 3u);
    engine().run(1);
    // The reward comes before the ad is hidden, so a listener that resumes the game on hiding
    // already has it.
    EXPECT_THAT(seen, ElementsAre("displayed hatsShop", "revenue", "clicked", "reward reward 1", "hidden"));
    EXPECT_FALSE(sdk().IsShowingFullscreenAd());

    ASSERT_EQ(revenue.size(), 1u);
    EXPECT_EQ(revenue[0].networkName, "NetworkA");
    EXPECT_DOUBLE_EQ(revenue[0].revenue, 0.02);
    EXPECT_EQ(revenue[0].adUnitIdentifier, kRewarded);
    EXPECT_EQ(revenue[0].placement, "hatsShop");
    EXPECT_EQ(revenue[0].adFormat, "REWARDED");
    EXPECT_EQ(revenue[0].countryCode, "US");

    // The journal replaces the unit id with the short name "rewarded-1", whereas the callback
    // above carries the real id. The text is compared whole, so the order of the fields counts
    // too.
    const auto paid = sdk().journal().argsOf("onRewardedRevenuePaid");
    ASSERT_EQ(paid.size(), 1u);
    EXPECT_EQ(paid[0].dump(), R"({"unit":"rewarded-1","networkName":"NetworkA","revenue":0.02,"placement":"hatsShop","adFormat":"REWARDED","countryCode":"US"})");
    EXPECT_EQ(readFile(sdk().journal().filePath()).find(kRewarded), std::string::npos);
}

// A show that cannot go ahead still answers through a callback one frame later, never inside the
// call, and no "displayed" entry comes before it.
TEST_F(AdMediation, ShowThatCannotDisplayAnswersDisplayFailedNextFrame) {
    struct Case {
        const char* name;
        bool load;
        bool displayFails;
        bool otherShowing;
        std::vector<std::string> expected;
    } cases[] = {
        {"not ready", false, false, false, {"displayFailed FullscreenAdNotReady"}},
        {"display fails", true, true, false, {"displayFailed AdDisplayFailed"}},
        {"another ad shows", true, false, true, {"displayFailed FullscreenAdAlreadyShowing"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        initialise();
        listen(sdk().Interstitial);
        AdSimulation sim;
        sim.displayFails = c.displayFails;
        // The simulation applies to interstitials only, so the rewarded ad that gets in the way is
        // not affected by displayFails.
        AdMediationStandIn::SetSimulation(AdFormat::Interstitial, sim);
        if (c.load) {
            sdk().LoadInterstitial(kInter);
            ASSERT_TRUE(runUntil([] { return sdk().IsInterstitialReady(kInter); }));
        }
        // No frame runs between this show and the interstitial's, so an ad counts as showing from
        // the moment it is asked for. Its own callbacks are not recorded, because only the
        // interstitial events are listened to.
        if (c.otherShowing) {
            sdk().LoadRewardedAd(kRewarded);
            ASSERT_TRUE(runUntil([] { return sdk().IsRewardedAdReady(kRewarded); }));
            sdk().ShowRewardedAd(kRewarded, "other");
        }
        seen.clear();
        sdk().ShowInterstitial(kInter, "levelComplete");
        EXPECT_TRUE(seen.empty());
        engine().run(1);
        EXPECT_EQ(seen, c.expected);
    }
}

TEST_F(AdMediation, InterstitialWithoutRewardOrClickIsHiddenAfterItsDuration) {
    initialise();
    listen(sdk().Interstitial);
    AdSimulation sim;
    sim.displayDuration = 0.5;
    AdMediationStandIn::SetSimulation(AdFormat::Interstitial, sim);
    sdk().LoadInterstitial(kInter);
    ASSERT_TRUE(runUntil([] { return sdk().IsInterstitialReady(kInter); }));
    seen.clear();
    sdk().ShowInterstitial(kInter, "mainMenu");
    // One frame to display and 30 for the half second make 31.
    engine().run(31);
    EXPECT_THAT(seen, ElementsAre("displayed mainMenu", "revenue", "hidden"));
}

TEST_F(AdMediation, BannerKeepsItsSettingsAndPaysRevenueWhenShownLoaded) {
    initialise();
    std::vector<std::string> banner;
    sdk().Banner.OnAdLoadedEvent.add([&](const std::string&, const AdInfo&) { banner.push_back("loaded"); });
    // Adds the ad format to the entry to check that a banner's payment is reported as "BANNER".
    sdk().Banner.OnAdRevenuePaidEvent.add([&](const std::string&, const AdInfo& i) { banner.push_back(std::string("revenue ") + i.adFormat); });

    // Creating the banner also starts its loading; there is no separate load call. The settings
    // that follow are made before it has loaded and must still hold afterwards.
    sdk().CreateBanner(kBanner, BannerPosition::TopCenter);
    sdk().SetBannerExtraParameter(kBanner, "adaptive_banner", "True");
    sdk().SetBannerWidth(kBanner, 320);
    sdk().SetBannerBackgroundColor(kBanner, Color::clear());
    sdk().ShowBanner(kBanner);
    EXPECT_TRUE(banner.empty());
    // Waits for both entries: the payment follows the load, since the banner was already shown by
    // then.
    ASSERT_TRUE(runUntil([&] { return banner.size() >= 2; }));
    EXPECT_THAT(banner, ElementsAre("loaded", "revenue BANNER"));

    sdk().UpdateBannerPosition(kBanner, BannerPosition::BottomCenter);
    sdk().HideBanner(kBanner);
    // Hiding leaves the banner in place with its width and extra parameters; only its visibility
    // changes.
    auto view = sdk().GetBanner(kBanner);
    ASSERT_TRUE(view.has_value());
    EXPECT_EQ(view->position, BannerPosition::BottomCenter);
    EXPECT_FALSE(view->visible);
    EXPECT_FLOAT_EQ(view->width, 320);
    EXPECT_THAT(view->extraParameters, ElementsAre(std::pair<std::string, std::string>{"adaptive_banner", "True"}));

    sdk().DestroyBanner(kBanner);
    EXPECT_FALSE(sdk().GetBanner(kBanner).has_value());
    // Once destroyed, the unit is unknown again, and showing it logs an error instead of creating
    // a new banner.
    LogCapture log;
    sdk().ShowBanner(kBanner);
    EXPECT_TRUE(log.containsError("not created"));

    // Holds the position given at creation, not the later BottomCenter, because the entry
    // describes the call as it was made.
    EXPECT_THAT(sdk().journal().argsOf("createBanner")[0].dump(), R"({"unit":"banner-1","position":"TopCenter"})");
}

TEST_F(AdMediation, BannerWithoutFillFailsAndTabletAnswersTheTallerBanner) {
    initialise();
    AdSimulation sim;
    sim.fill = false;
    // Must come before CreateBanner, which begins the load that this is meant to leave without an
    // ad.
    AdMediationStandIn::SetSimulation(AdFormat::Banner, sim);
    std::vector<AdErrorCode> failed;
    sdk().Banner.OnAdLoadFailedEvent.add([&](const std::string&, const AdErrorInfo& e) { failed.push_back(e.code); });
    sdk().CreateBanner(kBanner, BannerPosition::TopCenter);
    ASSERT_TRUE(runUntil([&] { return !failed.empty(); }));
    EXPECT_THAT(failed, ElementsAre(AdErrorCode::NoFill));
    // A failed load does not remove the banner: it can still be looked up and is merely not
    // loaded.
    EXPECT_FALSE(sdk().GetBanner(kBanner)->loaded);

    EXPECT_FALSE(sdk().IsTablet());
    EXPECT_FLOAT_EQ(sdk().GetAdaptiveBannerHeight(), 50);
    // The height follows the tablet setting at the time of the question, going from 50 to 90
    // without a restart.
    AdMediationStandIn::SetTablet(true);
    EXPECT_TRUE(sdk().IsTablet());
    EXPECT_FLOAT_EQ(sdk().GetAdaptiveBannerHeight(), 90);

    // The call sets a flag that can be read back, which is how a test can tell that the debugger
    // was asked for.
    sdk().ShowMediationDebugger();
    EXPECT_TRUE(sdk().mediationDebuggerShown());
}

}  // namespace
