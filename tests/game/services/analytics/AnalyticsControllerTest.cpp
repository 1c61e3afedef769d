/*
 * Checks the analytics hub with recording providers in place of real services. The hub starts its
 * providers one after another in game time, waits for an answer from each, and only then passes
 * events on in list order. Every recorder writes to one shared journal, so both the content and
 * the order across providers can be compared. A second fixture adds an ad service whose listener
 * is raised by hand, to see which ad events become analytics events. One test runs the real ad
 * controller and simulator instead, and the last one pins the enum names that are sent out.
 */
#include <gmock/gmock.h>

#include "engine/core/Log.h"
#include "game/services/ServicesFixture.h"
#include "game/services/ads/AdController.h"
#include "game/services/analytics/AnalyticsController.h"

using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

// A provider that writes every call it gets, as "<name> <call>", to a journal shared by all.
class RecordingProvider : public IAnalyticsProvider {
public:
    // The journal is held by reference: all recorders append to the same list, which is what makes
    // their order relative to each other visible.
    RecordingProvider(ProviderName name, std::vector<std::string>& journal) : name_(name), journal_(journal) {}

    // Notes the game time and keeps the completion without calling it, so the hub goes on waiting
    // until the test calls `answer`.
    void Init(bool useUserPrivacy, std::function<void()> onComplete) override {
        startedAt = engine::Time::time();
        journal_.push_back(label() + " Init " + (useUserPrivacy ? "privacy" : "own"));
        answer = std::move(onComplete);
    }
    void UpdatePrivacy() override { journal_.push_back(label() + " UpdatePrivacy"); }
    void SendCustomEvent(const std::string& eventName, const AnalyticsDataOpt& data) override {
        journal_.push_back(label() + " " + eventName + describe(data));
    }
    void SendProgressEvent(AnalyticsProgressionStatus status, AnalyticsLevel level) override {
        // The level pair is written with a dash: {2, 7} becomes "2-7".
        journal_.push_back(label() + " progress " + std::string(enumName(status)) + " " + std::to_string(level.first) + "-" +
                           std::to_string(level.second));
    }
    // Leaves the event's data out of the journal.
    void SendUniqueEvent(const std::string& eventName, const AnalyticsDataOpt&) override { journal_.push_back(label() + " unique " + eventName); }
    ProviderName GetProviderName() const override { return name_; }

    // Missing data gives " null", while data with no entries gives an empty text, so the two can
    // be told apart. Integers get a trailing i: the number 4 is written "4i" and the text "4"
    // stays "4", so a change of type shows up in a comparison.
    static std::string describe(const AnalyticsDataOpt& data) {
        if (!data) return " null";
        std::string s;
        for (const auto& [key, value] : data->entries()) {
            s += " " + key + "=";
            if (auto* text = std::get_if<std::string>(&value)) s += *text;
            else s += std::to_string(std::get<int64_t>(value)) + "i";
        }
        return s;
    }

    // Empty until Init has run; calling it before that throws.
    std::function<void()> answer;
    // Stays -1 for a provider that was never started.
    double startedAt = -1;

private:
    std::string label() const { return std::string(enumName(name_)); }
    ProviderName name_;
    std::vector<std::string>& journal_;
};

// The seven providers in the order start-up adds them.
constexpr ProviderName kStartUpOrder[] = {ProviderName::engineAnalytics, ProviderName::amplitude, ProviderName::googleAnalytics,
                                          ProviderName::gameAnalytics, ProviderName::firebaseAnalytics, ProviderName::facebook,
                                          ProviderName::tenjin};

// Owns a hub of its own, rather than one from the holder, together with its recorders, their
// journal and a count of completions.
class AnalyticsHub : public servicestest::ServicesTest {
protected:
    void addProviders(std::initializer_list<ProviderName> names) {
        for (ProviderName n : names) {
            // The same object goes to the hub and to `providers`, so `providers[i]` is the
            // provider at place i in the hub's list.
            auto p = std::make_shared<RecordingProvider>(n, journal);
            providers.push_back(p);
            hub.AddProvider(p);
        }
    }
    void addStartUpProviders() {
        for (ProviderName n : kStartUpOrder) addProviders({n});
    }
    /// Starts the hub and lets every provider answer.
    void startAll() {
        hub.InitProviders(false, [this] { ++completions; });
        // The starts are half a second apart, or 30 frames, so two providers get 62 frames. All of
        // them must have started before the next line, because `answer` is empty until then.
        frames(int(providers.size()) * 30 + 2);
        for (auto& p : providers) p->answer();
        // Drops the Init lines, so that tests see just the calls they cause. `completions` is not
        // reset.
        journal.clear();
    }

    AnalyticsController hub;
    std::vector<std::shared_ptr<RecordingProvider>> providers;
    std::vector<std::string> journal;
    int completions = 0;
};

TEST_F(AnalyticsHub, ProvidersStartHalfASecondOfGameTimeApartInListOrder) {
    addStartUpProviders();
    hub.InitProviders(true, [this] { ++completions; });
    // Four seconds cover the whole sequence: the seventh provider starts at 0.5 * 6 = 3 seconds.
    frames(4 * 60);
    EXPECT_THAT(journal, ElementsAre("engineAnalytics Init privacy", "amplitude Init privacy", "googleAnalytics Init privacy",
                                     "gameAnalytics Init privacy", "firebaseAnalytics Init privacy", "facebook Init privacy",
                                     "tenjin Init privacy"));
    // The start times may be off by one and a half frames, since a start can fall only on a frame.
    for (size_t i = 0; i < providers.size(); ++i) EXPECT_NEAR(providers[i]->startedAt, 0.5 * double(i), 1.5 / 60) << i;
}

// Six of the seven answer at first. Both events sent in that state are refused with an error each,
// and the completion is held back.
TEST_F(AnalyticsHub, WaitsForTheLastAnswerAndDropsEventsUntilThen) {
    addStartUpProviders();
    hub.InitProviders(false, [this] { ++completions; });
    frames(4 * 60);
    for (size_t i = 0; i + 1 < providers.size(); ++i) providers[i]->answer();
    engine::LogCapture log;
    hub.LogCustomEvent("rateUs", AnalyticsData{{"rateUsAction", std::string("rate")}});
    hub.LogProgressEvent(AnalyticsProgressionStatus::Start, {1, 1});
    EXPECT_EQ(log.errorCount(), 2);
    EXPECT_TRUE(log.containsError("Analytics providers not initialized!"));
    EXPECT_EQ(completions, 0);
    EXPECT_FALSE(hub.IsInitialized());
    // Cleared before the last answer, so an event that was kept and sent late would be seen. Seven
    // entries afterwards mean one per provider for the new event, and nothing from the refused
    // ones.
    journal.clear();

    providers.back()->answer();
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(hub.IsInitialized());
    hub.LogCustomEvent("rateUs", AnalyticsData{{"rateUsAction", std::string("rate")}});
    ASSERT_EQ(journal.size(), 7u);
    EXPECT_EQ(journal.front(), "engineAnalytics rateUs rateUsAction=rate");
    EXPECT_EQ(journal.back(), "tenjin rateUs rateUsAction=rate");
}

// A hub that merely counted answers would reach two here and complete with the second provider
// still silent. The repeated answer must be logged and otherwise ignored.
TEST_F(AnalyticsHub, ASecondAnswerFromOneProviderDoesNotStandForAnother) {
    addProviders({ProviderName::amplitude, ProviderName::tenjin});
    hub.InitProviders(false, [this] { ++completions; });
    // 40 frames take the hub past the second provider's start at 30, so its `answer` is set when
    // it is called below.
    frames(40);
    providers[0]->answer();
    engine::LogCapture log;
    providers[0]->answer();
    EXPECT_FALSE(hub.IsInitialized());
    EXPECT_TRUE(log.contains("answered its start twice"));
    providers[1]->answer();
    EXPECT_TRUE(hub.IsInitialized());
    EXPECT_EQ(completions, 1);
}

// An empty list calls the completion at once, without any frame passing. It does not count as
// initialised, so later events are still refused.
TEST_F(AnalyticsHub, WithoutProvidersCompletesAtOnceAndStaysUninitialised) {
    engine::LogCapture log;
    hub.InitProviders(false, [this] { ++completions; });
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(log.contains("Провайдеры аналитики не обнаружены."));
    hub.LogCustomEvent("crossPromo", std::nullopt);
    EXPECT_TRUE(log.containsError("Analytics providers not initialized!"));
    EXPECT_FALSE(hub.IsInitialized());
}

// The providers are added in another order than at start-up, to show that the list decides.
// Parameters come out in the order they were set, an event name outside the enum passes unchanged,
// and missing data arrives as missing rather than empty.
TEST_F(AnalyticsHub, EventsReachEveryProviderInListOrderWithTheirParametersInOrder) {
    addProviders({ProviderName::firebaseAnalytics, ProviderName::amplitude});
    startAll();
    hub.LogCustomEvent("crossPromo", AnalyticsData{}.Set(AnalyticsDataName::crossProject, std::string("Zoo"))
                                         .Set(AnalyticsDataName::place, std::string(enumName(AnalyticsPlace::mainMenu))));
    hub.LogCustomEvent("any_other_name", std::nullopt);
    hub.UpdateProvidersPrivacy();
    EXPECT_THAT(journal, ElementsAre("firebaseAnalytics crossPromo crossProject=Zoo place=mainMenu",
                                     "amplitude crossPromo crossProject=Zoo place=mainMenu",
                                     "firebaseAnalytics any_other_name null", "amplitude any_other_name null",
                                     "firebaseAnalytics UpdatePrivacy", "amplitude UpdatePrivacy"));
}

TEST_F(AnalyticsHub, ProgressEventsAreLoggedAndFannedOut) {
    addProviders({ProviderName::gameAnalytics, ProviderName::facebook});
    startAll();
    engine::LogCapture log;
    // The log line names just the status; the level is seen in what the providers get.
    hub.LogProgressEvent(AnalyticsProgressionStatus::Complete, {2, 7});
    EXPECT_TRUE(log.contains("LogProgressEvent: eventName:[Complete]"));
    EXPECT_THAT(journal, ElementsAre("gameAnalytics progress Complete 2-7", "facebook progress Complete 2-7"));
}

// With two providers of one name, the one added first is returned, and a name that was not added
// gives null.
TEST_F(AnalyticsHub, ProviderByNameIsTheFirstOfThatNameOrNull) {
    addProviders({ProviderName::tenjin, ProviderName::amplitude, ProviderName::tenjin});
    EXPECT_EQ(hub.GetProviderOrNull(ProviderName::tenjin), providers[0].get());
    EXPECT_EQ(hub.GetProviderOrNull(ProviderName::amplitude), providers[1].get());
    EXPECT_EQ(hub.GetProviderOrNull(ProviderName::facebook), nullptr);
}

// The ad service as far as the hub's listener sees it.
class ListenedAdController : public IAdController {
public:
    void Init() override {}
    void ShowRewarded(const std::string&, std::function<void(AdState)>) override {}
    void ShowInterstitial(const std::string&, std::function<void(AdState)>) override {}
    // Gives back whatever was last set, which may be empty.
    const std::function<void(AdEvent)>& GetOnAdEvent() const override { return listener; }
    void SetOnAdEvent(std::function<void(AdEvent)> onAdEvent) override { listener = std::move(onAdEvent); }
    bool IsInitialized() const override { return true; }
    void ShowBanner() override {}
    void HideBanner() override {}
    void LoadBanner(std::function<void(bool)>) override {}
    void SetBannerPosition(BannerPosition) override {}
    std::function<void(AdEvent)> listener;
};

// Adds an ad service that the test can raise events on, and one started provider.
class VideoAdListener : public AnalyticsHub {
protected:
    void SetUp() override {
        AnalyticsHub::SetUp();
        auto ads = std::make_shared<ListenedAdController>();
        // The local has the same name as the member, so `this->` is needed to reach the member.
        this->ads = ads.get();
        holder->SetAdController(ads);
        addProviders({ProviderName::amplitude});
        // Without this the hub would refuse every event raised below.
        startAll();
    }
    // Calls the listener directly, so the hub must have been told to listen first; an empty one
    // would throw.
    void raise(AdEvent e) { ads->listener(e); }
    ListenedAdController* ads = nullptr;
};

// A request names the event to log, and the ad event decides whether and under which name it goes
// out. A rewarded video is logged on opened but an interstitial on started, and each ignores the
// other moment. A failure goes out under its own name instead of the requested one.
TEST_F(VideoAdListener, EachAdEventMapsToItsAnalyticsEvent) {
    const AnalyticsData data{{"place", std::string("skipLevel")}, {"level", std::string("25")}, {"rewardedCounter", int64_t(4)}};
    struct Case {
        AnalyticsEventName requested;
        AdEvent event;
        const char* logged;  // nullptr: nothing logged
    } cases[] = {
        {AnalyticsEventName::RewardedVideo, AdEvent::rewardedOpened, "RewardedVideo"},
        {AnalyticsEventName::RewardedVideo, AdEvent::rewardedStarted, nullptr},
        {AnalyticsEventName::RewardedVideo, AdEvent::rewardedFailed, "RewardedFailed"},
        {AnalyticsEventName::RewardedVideo, AdEvent::rewardedClosed, nullptr},
        {AnalyticsEventName::InterstitialVideo, AdEvent::interstitialStarted, "InterstitialVideo"},
        {AnalyticsEventName::InterstitialVideo, AdEvent::interstitialOpened, nullptr},
        {AnalyticsEventName::InterstitialVideo, AdEvent::interstitialFailed, "InterstitialFailed"},
        {AnalyticsEventName::InterstitialVideo, AdEvent::interstitialClicked, nullptr},
    };
    for (const Case& c : cases) {
        // Listening again for each case sets up a new request, so no case depends on the one
        // before.
        hub.ListenAndLogVideoAd(c.requested, data);
        journal.clear();
        engine::LogCapture log;
        raise(c.event);
        // The listener logs each ad event, including those that send nothing on.
        EXPECT_TRUE(log.contains("OnAdEvent listener: adEvent:[" + std::string(enumName(c.event)) + "], eventName:[" +
                                 std::string(enumName(c.requested)) + "]"));
        // The data given with the request must come through unchanged, the integer counter
        // included.
        if (c.logged) { EXPECT_THAT(journal, ElementsAre(std::string("amplitude ") + c.logged + " place=skipLevel level=25 rewardedCounter=4i")); }
        else EXPECT_THAT(journal, IsEmpty()) << enumName(c.event);
    }
}

// Both requests are made before any ad event. The second replaces the first, so one opening gives
// one entry, with the second request's data.
TEST_F(VideoAdListener, OnlyTheLatestRequestIsLogged) {
    hub.ListenAndLogVideoAd(AnalyticsEventName::RewardedVideo, AnalyticsData{{"place", std::string("findStars")}});
    hub.ListenAndLogVideoAd(AnalyticsEventName::RewardedVideo, AnalyticsData{{"place", std::string("wardrobe")}, {"suitName", std::string("ninja")}});
    raise(AdEvent::rewardedOpened);
    EXPECT_THAT(journal, ElementsAre("amplitude RewardedVideo place=wardrobe suitName=ninja"));
}

// The whole road: a rewarded video shown by the simulator is logged when it opens.
TEST_F(AnalyticsHub, SimulatedRewardedVideoIsLoggedWhenItOpens) {
    auto ads = std::make_shared<AdController>();
    holder->SetAdController(ads);
    ads->Init();
    // Set before the ad is requested, so that the simulator shows it.
    options->SetValue("UseAdSimulator", true);
    addProviders({ProviderName::engineAnalytics});
    startAll();
    // Must come before ShowRewarded: the opening is raised inside that call, as the check right
    // after it, with no frame between, shows.
    hub.ListenAndLogVideoAd(AnalyticsEventName::RewardedVideo, AnalyticsData{{"place", std::string("skipLevel")}});
    ads->ShowRewarded("skipLevel", nullptr);
    EXPECT_THAT(journal, ElementsAre("engineAnalytics RewardedVideo place=skipLevel"));
    frames(25, 0.1f);
    VideoAdSimulator::Instance()->CloseAd();
    // The same single entry as before: neither the countdown's end nor the close adds another.
    EXPECT_THAT(journal, ElementsAre("engineAnalytics RewardedVideo place=skipLevel"));
}

TEST(AnalyticsNames, WhatGoesOutIsTheValueName) {
    EXPECT_EQ(enumName(AnalyticsEventName::first_level_start_38), "first_level_start_38");
    EXPECT_EQ(enumName(AnalyticsEventName::pushNotification), "pushNotification");
    // 11 has no enumerator, and such a value is named "none".
    EXPECT_EQ(enumName(static_cast<AnalyticsEventName>(11)), "none");
    EXPECT_EQ(enumName(AnalyticsDataName::interstitialCounter), "interstitialCounter");
    EXPECT_EQ(enumName(AnalyticsPlace::suitOfferPLC), "suitOfferPLC");
    EXPECT_EQ(enumName(ProviderName::gameAnalytics), "gameAnalytics");
    // The lookup is exact about case: "betweenLevels" is found, "BetweenLevels" is not.
    AnalyticsPlace place{};
    EXPECT_TRUE(enumFromName("betweenLevels", place));
    EXPECT_EQ(place, AnalyticsPlace::betweenLevels);
    EXPECT_FALSE(enumFromName("BetweenLevels", place));
}

}  // namespace
