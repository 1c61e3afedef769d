/*
 * Checks the rules that sit between levels: hint cool-downs, ads, progress queries, chapter
 * unlocking, music and session counters. The fixture fills the game manager with real storage,
 * wallet, timer and settings services and with fakes for ads and analytics. The rules component
 * reads them through the manager, so a test sets up progress or settings, calls one rule and then
 * looks at the services. The clock moves only when a test changes it, while callbacks that wait
 * for a frame need engine.run. Timers, options and progress share the in-memory preferences, which
 * lets some tests act out a second run of the game.
 */
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "GameCoreFixtures.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/NumberText.h"
#include "engine/core/Prefs.h"
#include "engine/core/SceneManager.h"
#include "game/core/GameManager.h"
#include "game/core/GameSettings.h"
#include "game/core/GameStateTools.h"
#include "game/core/Options.h"
#include "game/core/Proxy.h"
#include "game/core/SettingsController.h"
#include "game/core/TempVariables.h"
#include "game/core/TimerManager.h"
#include "game/core/Wallet.h"
#include "game/level/ChaptersSettings.h"
#include "game/level/LevelDataStorage.h"
#include "game/services/ads/HeldAdsFake.h"
#include "game/services/ads/IAdController.h"
#include "game/services/analytics/IAnalyticsController.h"
#include "game/services/analytics/IAnalyticsProvider.h"

using engine::Prefs;
using ::testing::ElementsAre;
using Level = LevelDataStorage::Level;
using ChapterState = ChaptersSettings::ChapterState;

namespace {

using adfakes::FakeAds;

// An attribution provider that records unique events and ignores all other traffic.
class FakeProvider : public IAnalyticsProvider {
public:
    ProviderName name = ProviderName::tenjin;
    std::vector<std::string> unique;
    // Reports readiness inside the call, and accepts an empty callback.
    void Init(bool, std::function<void()> done) override { if (done) done(); }
    void UpdatePrivacy() override {}
    void SendCustomEvent(const std::string&, const AnalyticsDataOpt&) override {}
    void SendProgressEvent(AnalyticsProgressionStatus, AnalyticsLevel) override {}
    void SendUniqueEvent(const std::string& eventName, const AnalyticsDataOpt& data) override {
        // The suffix marks events that carried data, so comparing with a bare name also proves
        // that no data was sent.
        unique.push_back(eventName + (data ? " with data" : ""));
    }
    ProviderName GetProviderName() const override { return name; }
};

// Stands in for the analytics service: it notes which video ads were to be tracked and drops
// ordinary events.
class FakeAnalytics : public IAnalyticsController {
public:
    std::vector<std::pair<AnalyticsEventName, AnalyticsDataOpt>> videoListens;
    // Null until a test sets it, which is the case of a game without an attribution provider.
    std::shared_ptr<FakeProvider> tenjin;

    void AddProvider(std::shared_ptr<IAnalyticsProvider>) override {}
    void LogCustomEvent(const std::string&, const AnalyticsDataOpt&) override {}
    void LogProgressEvent(AnalyticsProgressionStatus, AnalyticsLevel) override {}
    void InitProviders(bool, std::function<void()>) override {}
    void UpdateProvidersPrivacy() override {}
    // Keeps the name and data of the request without listening to any ad, so tests can compare
    // them exactly.
    void ListenAndLogVideoAd(AnalyticsEventName name, const AnalyticsDataOpt& data) override { videoListens.emplace_back(name, data); }
    IAnalyticsProvider* GetProviderOrNull(ProviderName n) override { return tenjin && n == ProviderName::tenjin ? tenjin.get() : nullptr; }
};

// Twenty levels with scene names such as L2_5; notAvailable marks a chapter that is still in
// development.
ChaptersSettings::Chapter MakeChapter(int num, bool notAvailable = false) {
    ChaptersSettings::Chapter c;
    c.chapterNum = num;
    c.notAvailable = notAvailable;
    for (int l = 1; l <= 20; ++l) {
        ChaptersSettings::Level level;
        level.levelNum = l;
        level.levelSceneName = "L" + std::to_string(num) + "_" + std::to_string(l);
        c.levels.push_back(level);
    }
    return c;
}

// The holder with every service the rules read, on a running engine with a hand-set clock.
class GameStateToolsTest : public gamecoretest::StoreTest {
protected:
    // The order follows the dependencies: options and timers exist before the wallet that is built
    // from them, and the rules component is added once the other services are in place.
    GameStateToolsTest() {
        holder = dynamic_cast<GameManager*>(GameManager::Instance());
        auto* go = holder->gameObject();
        options = std::make_shared<Options>();
        holder->SetOptions(options);
        auto store = std::make_shared<LevelDataStorage>();
        progress = store.get();
        holder->SetLevelDataStorage(store);
        // Persistent like the real services, so that a scene change in a test leaves them.
        auto* chaptersObject = engine::GameObject::Create("ChaptersSettings");
        engine::DontDestroyOnLoad(chaptersObject);
        chapters = chaptersObject->AddComponent<ChaptersSettings>();
        // Chapters 1 to 3 can be played and chapter 4 is in development, so tests can tell the two
        // kinds apart.
        chapters->chapters = {MakeChapter(1), MakeChapter(2), MakeChapter(3), MakeChapter(4, true)};
        holder->SetChaptersSettings(chapters);
        timers = go->AddComponent<TimerManager>();
        holder->SetTimerManager(timers);
        auto w = std::make_shared<Wallet>(options.get(), timers);
        wallet = w.get();
        holder->SetWallet(w);
        temp = std::make_shared<TempVariables>();
        holder->SetTempVariables(temp);
        auto* settingsObject = engine::GameObject::Create("GameSettings");
        engine::DontDestroyOnLoad(settingsObject);
        sections = settingsObject->AddComponent<GameSettings>();
        settings = settingsObject->AddComponent<SettingsController>();
        // The controller reads its sections from this component, so a test changes a setting by
        // writing JSON text into the sections object.
        settings->settings = engine::Ref<GameSettings>(sections);
        holder->SetGameSettings(settings);
        auto a = std::make_shared<FakeAds>();
        ads = a.get();
        holder->SetAdController(a);
        auto an = std::make_shared<FakeAnalytics>();
        analytics = an.get();
        holder->SetAnalyticsController(an);
        tools = go->AddComponent<GameStateTools>();
        holder->SetGameStateTools(tools);
    }

    void Complete(int chapter, int level, int stars = 0) { progress->SetLevelComplete(Level(chapter, level), stars); }
    // Saves a record that is available but not completed, to show that queries do not take an open
    // level for a passed one.
    void Open(int chapter, int level) {
        LevelDataStorage::LevelSaveData r(Level(chapter, level), 0);
        r.available = true;
        progress->SaveLevelData(r);
    }

    // Comes first so that it is built before the constructor body creates objects, and destroyed
    // after the other members.
    engine::Engine engine;
    GameManager* holder = nullptr;
    std::shared_ptr<Options> options;
    LevelDataStorage* progress = nullptr;
    ChaptersSettings* chapters = nullptr;
    TimerManager* timers = nullptr;
    Wallet* wallet = nullptr;
    std::shared_ptr<TempVariables> temp;
    GameSettings* sections = nullptr;
    SettingsController* settings = nullptr;
    FakeAds* ads = nullptr;
    FakeAnalytics* analytics = nullptr;
    GameStateTools* tools = nullptr;
};

}  // namespace

TEST_F(GameStateToolsTest, SkipsAreGrantedBehindTheirCoolDown) {
    struct Step {
        double at;  // seconds after the first skip
        bool granted;
    };
    const double start = clock.now;
    // The 30 s count from the last grant, not from the last try. At 29.5 the skip is refused, at
    // exactly 30 it is granted, and at 45 it is refused again because just 15 s have passed since
    // the second grant.
    const std::vector<Step> steps = {{0, true}, {10, false}, {29.5, false}, {30, true}, {45, false}};
    double lastGrant = start;
    for (const Step& s : steps) {
        SCOPED_TRACE(s.at);
        clock.now = start + s.at;
        engine::LogCapture log;
        // A list instead of a flag also catches a callback that is called twice or not at all.
        std::vector<bool> answers;
        tools->TryToSkipLevel(1, 5, [&](bool ok) { answers.push_back(ok); });
        ASSERT_THAT(answers, ElementsAre(s.granted)) << "answered inside the call";
        if (s.granted) lastGrant = clock.now;
        auto timer = tools->GetSkipLevelTimerOrNull();
        ASSERT_NE(timer, nullptr);
        // A refused try must leave the timer alone; if it restarted it, a player who keeps tapping
        // would never get a skip.
        EXPECT_EQ(timer->startTime, lastGrant);
        EXPECT_EQ(timer->duration, 30.0);
        // The message carries the time left: 20 for the try at 10 s and 15 for the try at 45 s.
        const std::string refused = "Таймер пропуска уровня ещё не истёк, осталось: [" + engine::numberText(30 - (clock.now - lastGrant)) + "]";
        EXPECT_EQ(log.contains(refused), !s.granted) << refused;
    }
}

TEST_F(GameStateToolsTest, ASkipAfterTheGameWasClosedMidCoolDownIsGranted) {
    // The callback may be empty; the skip is still granted and its cool-down starts.
    tools->TryToSkipLevel(1, 5, {});
    clock.now += 15;
    EXPECT_FALSE(tools->CanPlayerSkipLevel(1, 5));

    // The game closes; a minute later a new run reads the stored timers.
    clock.now += 60;
    // A fresh timer manager on the same preferences plays the next run. The stored start is now 75
    // s old, well past the 30 s.
    auto* restarted = engine::GameObject::Create("NextRun")->AddComponent<TimerManager>();
    holder->SetTimerManager(restarted);
    EXPECT_TRUE(tools->CanPlayerSkipLevel(1, 5));
    bool granted = false;
    tools->TryToSkipLevel(1, 5, [&](bool ok) { granted = ok; });
    EXPECT_TRUE(granted);
    // The grant restarts the timer at the present moment, so an old stored timer does not shorten
    // the new cool-down.
    EXPECT_EQ(restarted->GetTimerOrNull("SkipLevelTimer")->startTime, clock.now);
}

TEST_F(GameStateToolsTest, FindStarsIsAlwaysGrantedAndRestartsItsTimer) {
    std::vector<bool> answers;
    tools->TryToFindStars(2, 3, [&](bool ok) { answers.push_back(ok); });
    const double first = clock.now;
    EXPECT_EQ(tools->GetFindStarsTimerOrNull()->startTime, first);
    clock.now += 1;
    // One second into the 30 s timer the request is still granted. Here the timer records the last
    // use and blocks nothing.
    tools->TryToFindStars(2, 3, [&](bool ok) { answers.push_back(ok); });
    EXPECT_THAT(answers, ElementsAre(true, true));
    EXPECT_EQ(tools->GetFindStarsTimerOrNull()->startTime, first + 1);
    EXPECT_EQ(tools->GetFindStarsTimerOrNull()->duration, 30.0);
    EXPECT_EQ(tools->GetSkipLevelTimerOrNull(), nullptr) << "the skip has a cool-down of its own";
}

TEST_F(GameStateToolsTest, CoolDownLengthsAreReadFromTheHintsSectionAtEachGrant) {
    // Each hint has its own length, and the unknown key is passed over.
    sections->gameHintsSettings = R"({"skipLevelTimeInterval":5,"findStarsTimeInterval":12,"other":true})";
    tools->TryToSkipLevel(1, 1, {});
    tools->TryToFindStars(1, 1, {});
    EXPECT_EQ(tools->GetSkipLevelTimerOrNull()->duration, 5.0);
    EXPECT_EQ(tools->GetFindStarsTimerOrNull()->duration, 12.0);

    // Broken JSON, a text in place of a number and a negative length all fall back to 30 s.
    for (const char* bad : {"{not json", R"({"skipLevelTimeInterval":"long","findStarsTimeInterval":-4})"}) {
        SCOPED_TRACE(bad);
        sections->gameHintsSettings = bad;
        // The jump ends any cool-down still running. Without it the skip would be refused, and the
        // duration read below would belong to the previous timer.
        clock.now += 100;
        engine::LogCapture log;
        tools->TryToSkipLevel(1, 1, {});
        tools->TryToFindStars(1, 1, {});
        EXPECT_EQ(tools->GetSkipLevelTimerOrNull()->duration, 30.0);
        EXPECT_EQ(tools->GetFindStarsTimerOrNull()->duration, 30.0);
        // The number of errors may differ between the two texts, so the test asks for at least
        // one.
        EXPECT_GE(log.errorCount(), 1);
    }
}

// Goes through the places numbered 0 to 11. No ad is requested for any of them, yet the caller
// gets its answer inside the call, so the game flow does not wait.
TEST_F(GameStateToolsTest, ShowInterstitialShowsNothingAndAnswersAtOnce) {
    for (int p = 0; p <= 11; ++p) {
        const auto place = AnalyticsPlace(p);
        SCOPED_TRACE(enumName(place));
        engine::LogCapture log;
        std::vector<bool> answers;
        tools->ShowInterstitial(place, [&](bool ok) { answers.push_back(ok); }, 1, 3);
        // Leaving the gallery answers false; the other places answer true.
        EXPECT_THAT(answers, ElementsAre(place != AnalyticsPlace::galleryExit));
        EXPECT_THAT(log.texts(), ElementsAre("Интерстишиал: интерстишиал отключён."));
    }
    EXPECT_TRUE(ads->requests.empty());
    EXPECT_EQ(temp->sessionInterstitialCounter, 0);
    tools->ShowInterstitial(AnalyticsPlace::failLevel, {}, 1, 3);  // no continuation: nothing to call
}

// Levels are compared by one running number, (chapter - 1) * 20 + level. A run is a first one when
// its number beats the highest stored so far: 5 does, 3 and a second 5 do not, 6 does, and level
// 2-1 counts as 21.
TEST_F(GameStateToolsTest, ALevelIsAFirstRunOnlyBeyondEveryLevelStartedBefore) {
    const std::vector<std::pair<Level, bool>> runs = {
        {Level(1, 5), true}, {Level(1, 3), false}, {Level(1, 5), false}, {Level(1, 6), true}, {Level(2, 1), true}};
    // The order of the runs matters, because each first run raises the stored mark for those after
    // it.
    for (const auto& [level, first] : runs) EXPECT_EQ(tools->IsTheFirtRunTheLevel(level), first) << level.ToJSON();
    EXPECT_EQ(Prefs::GetInt("TheLatestFirstRunLevel"), 21);
    EXPECT_EQ(GameStateTools::GetProgressLevelNum(Level(2, 3)), 23);
    // The overload for a pair uses the same formula: 2 * 20 + 20 = 60.
    EXPECT_EQ(GameStateTools::GetProgressLevelNum(std::pair{3, 20}), 60);
}

TEST_F(GameStateToolsTest, ProgressQueriesReadTheStore) {
    EXPECT_EQ(tools->HowManyLevelsPassed(), 0);
    EXPECT_EQ(tools->GetPassedLevelOfChapter(1), 0);
    EXPECT_EQ(tools->GetAllFoundStars(), 0);
    // With no records at all, no level is uncompleted either, so the empty store has to be
    // answered as "not all".
    EXPECT_FALSE(tools->IsAllLevelsCompleted()) << "empty store";

    // Saved out of order on purpose: the queries have to go by level number and not by the order
    // of saving.
    Complete(1, 4, 1);
    Complete(1, 2, 3);
    Open(1, 3);
    Complete(1, 1, 2);
    Complete(4, 1, 3);  // a chapter in development still counts its stars
    // Four completed records count, the open level 1-3 does not.
    EXPECT_EQ(tools->HowManyLevelsPassed(), 4);
    // The chapter's count is the unbroken run from level 1. It stops at the open level 3, although
    // level 4 is completed.
    EXPECT_EQ(tools->GetPassedLevelOfChapter(1), 2) << "1 and 2 lead; 3 is open only";
    EXPECT_TRUE(tools->IsLevelPassed(1, 4));
    EXPECT_FALSE(tools->IsLevelPassed(1, 3));
    EXPECT_FALSE(tools->IsLevelPassed(2, 4));
    // The stars add up to 1 + 3 + 2 + 3 = 9.
    EXPECT_EQ(tools->GetAllFoundStars(), 9);
}

// Three playable chapters with 20 levels each need 60 completed records. Chapter 4 is in
// development and does not hold the answer back.
TEST_F(GameStateToolsTest, AllLevelsAreCompletedWithTwentyCompletedRecordsPerPlayableChapter) {
    for (int c = 1; c <= 3; ++c)
        for (int l = 1; l <= 20; ++l)
            if (!(c == 3 && l == 20)) Complete(c, l);
    EXPECT_FALSE(tools->IsAllLevelsCompleted()) << "59 records";
    // Brings the number of records to 60, so a rule that merely counted records would wrongly say
    // yes.
    Open(3, 20);
    EXPECT_FALSE(tools->IsAllLevelsCompleted()) << "the last one is open, not done";
    Complete(3, 20);
    EXPECT_TRUE(tools->IsAllLevelsCompleted());
}

TEST_F(GameStateToolsTest, NewChaptersAreReadiedWhenThePreviousChapterIsDone) {
    engine::LogCapture log;
    tools->CheckForNewChapters();
    EXPECT_EQ(chapters->GetChapterState(2), ChapterState::locked) << "chapter 1 not finished";

    // Just the last level of each chapter is completed, and that is enough for the next chapter to
    // be readied.
    Complete(1, 20);
    Complete(2, 20);
    chapters->SetChapterState(3, ChapterState::unlocked);
    log.clear();
    tools->CheckForNewChapters();
    EXPECT_EQ(chapters->GetChapterState(2), ChapterState::readyForUnlock);
    EXPECT_EQ(chapters->GetChapterState(3), ChapterState::unlocked) << "only a locked chapter is readied";
    // One line for chapter 2 and none for chapter 3, whose state was past locked already.
    EXPECT_THAT(log.texts(), ElementsAre("Проверка на открытие новой главы: разблокируем главу 2"));

    Complete(3, 20);
    log.clear();
    // Chapter 3 is now done, but its successor is in development, so nothing changes and nothing
    // is logged.
    tools->CheckForNewChapters();
    EXPECT_EQ(chapters->GetChapterState(4), ChapterState::locked) << "a chapter in development stays locked";
    EXPECT_TRUE(log.texts().empty());

    // Without chapter 4 the finished chapter 3 is the last one, which leads to the message that
    // all chapters are passed.
    chapters->chapters.pop_back();
    tools->CheckForNewChapters();
    EXPECT_THAT(log.texts(), ElementsAre("Проверка на открытие новой главы: все главы пройдены."));
}

TEST_F(GameStateToolsTest, TheFirstRunDateIsStoredOnceAtTheFirstStart) {
    engine::LogCapture log;
    // The date is written when the component starts, which happens in the first frame and not when
    // it is added.
    engine.run(1);
    const double first = clock.now;
    EXPECT_EQ(tools->GetFirstRunDate(), first);
    EXPECT_THAT(log.texts(), ::testing::Contains("Записываем дату первого запуска"));

    clock.now += 3600;
    // A second component on the same preferences acts as a later run. It finds the stored date and
    // must not replace it with the new time.
    auto* later = engine::GameObject::Create("LaterRun")->AddComponent<GameStateTools>();
    log.clear();
    engine.run(1);
    EXPECT_EQ(later->GetFirstRunDate(), first);
    EXPECT_FALSE(log.contains("Записываем дату первого запуска"));
}

TEST_F(GameStateToolsTest, ACompletedRewardedVideoCountsAndAnswersAfterAFrame) {
    std::vector<bool> answers;
    tools->ShowRewarded(AnalyticsPlace::skipLevel, 2, 3, [&](bool ok) { answers.push_back(ok); });
    EXPECT_THAT(ads->requests, ElementsAre("rewarded skipLevel"));
    ASSERT_EQ(analytics->videoListens.size(), 1u);
    EXPECT_EQ(analytics->videoListens[0].first, AnalyticsEventName::RewardedVideo);
    // The level is sent as text with its running number, 20 + 3 = 23. The counter is already 1,
    // although the wallet is raised only when the video completes: it names the video about to be
    // shown.
    EXPECT_EQ(analytics->videoListens[0].second,
              (AnalyticsData{{"place", std::string("skipLevel")}, {"level", std::string("23")}, {"rewardedCounter", int64_t(1)}}));

    // Plays the ad network's reply. The wallet and the timer change inside this call, while the
    // caller's answer waits for a frame.
    ads->pending(AdState::completed);
    EXPECT_TRUE(answers.empty()) << "the answer waits for a frame";
    EXPECT_EQ(wallet->GetValue<int>("RewardedCounter"), 1);
    auto timer = timers->GetTimerOrNull("InterstitialAfterLevelTimer");
    ASSERT_NE(timer, nullptr);
    // A completed video starts this 120 s timer; a failed one does not, as the next test shows.
    EXPECT_EQ(timer->duration, 120.0);
    engine.run(2);
    EXPECT_THAT(answers, ElementsAre(true));

    // A caller's own data keeps its entries and gains the counter.
    tools->ShowRewarded(AnalyticsPlace::wardrobe, 1, 1, {}, AnalyticsData{{"place", std::string("wardrobe")}, {"suitName", std::string("cap")}});
    EXPECT_EQ(analytics->videoListens[1].second,
              (AnalyticsData{{"place", std::string("wardrobe")}, {"suitName", std::string("cap")}, {"rewardedCounter", int64_t(2)}}));
}

TEST_F(GameStateToolsTest, AFailedRewardedVideoAnswersFalseAndCountsNothing) {
    std::vector<bool> answers;
    tools->ShowRewarded(AnalyticsPlace::findStars, 1, 1, [&](bool ok) { answers.push_back(ok); });
    ads->pending(AdState::failed);
    engine.run(2);
    EXPECT_THAT(answers, ElementsAre(false));
    // The entry is missing altogether, which is stricter than a counter of 0.
    EXPECT_FALSE(wallet->GetValueText("RewardedCounter").has_value());
    EXPECT_EQ(timers->GetTimerOrNull("InterstitialAfterLevelTimer"), nullptr);

    // The answer never reaches a caller whose rules component has gone.
    tools->ShowRewarded(AnalyticsPlace::findStars, 1, 1, [&](bool ok) { answers.push_back(ok); });
    // Destroy takes effect at the end of a frame, so the engine runs once before the ad reports
    // back.
    engine::Engine::current().Destroy(tools);
    engine.run(1);
    // The reply arrives after its receiver is gone and must be dropped; the list keeps just the
    // earlier false.
    ads->pending(AdState::completed);
    engine.run(2);
    EXPECT_EQ(answers.size(), 1u);
}

TEST_F(GameStateToolsTest, ChapterMusicIsLookedUpByNameAndAMissIsLogged) {
    engine::LogCapture log;
    // Without a sound facade the call logs an error and returns.
    tools->PlayLevelMusicByChapterNum(2);
    EXPECT_TRUE(log.containsError("no sound facade"));
    holder->SetProxy(std::make_shared<Proxy>());
    log.clear();
    // The names for chapters 1 to 4 are all known, so none of these calls logs an error.
    for (int c = 1; c <= 4; ++c) tools->PlayLevelMusicByChapterNum(c);
    EXPECT_EQ(log.errorCount(), 0);
    // The name is built from the number without a range check, so 5 and -1 give names that the
    // lookup cannot find.
    tools->PlayLevelMusicByChapterNum(5);
    tools->PlayLevelMusicByChapterNum(-1);
    EXPECT_TRUE(log.containsError("chapter5_level"));
    EXPECT_TRUE(log.containsError("chapter-1_level"));
    EXPECT_EQ(tools->FindLevelController(), nullptr) << "no level scene";
}

TEST_F(GameStateToolsTest, AttributionEventsAndRunCountersGoWhereTheyBelong) {
    tools->SendTenjinUniqueEvent("first_level_start_38");  // no attribution provider: nothing happens
    EXPECT_EQ(tools->GetTenjinProvider(), nullptr);
    analytics->tenjin = std::make_shared<FakeProvider>();
    tools->SendTenjinUniqueEvent("first_level_start_38");
    // One entry: the event sent before the provider existed was dropped, not kept for later.
    EXPECT_THAT(analytics->tenjin->unique, ElementsAre("first_level_start_38"));

    std::function<void(AdEvent)> listener = [](AdEvent) {};
    tools->ListenToAdEvents(listener);
    // The listener is handed on to the ad controller, which now holds a callback to call.
    EXPECT_TRUE(bool(ads->onAdEvent));

    tools->IncSessionInterstitials();
    tools->IncSessionPassedLevelCounter();
    tools->IncSessionPassedLevelCounter();
    EXPECT_EQ(temp->sessionInterstitialCounter, 1);
    // The two session counters live in the temporary variables and rise independently, by one for
    // each call.
    EXPECT_EQ(temp->sessionPassedLevelsCounter, 2);
}

TEST_F(GameStateToolsTest, TheCurrentLevelIsTheActiveScenesLevel) {
    auto& scenes = engine::Engine::current().scenes();
    // Empty scenes are enough, because the level is worked out from the scene's name alone: L2_5
    // gives chapter 2, level 5.
    scenes.RegisterScene("L2_5", [] {});
    scenes.RegisterScene("MainMenu", [] {});
    scenes.LoadScene("L2_5");
    // The load is finished by the next frame, so the engine runs once before the active scene is
    // asked for.
    engine.run(1);
    engine::LogCapture log;
    EXPECT_EQ(tools->GetCurrentLevel(), Level(2, 5));
    EXPECT_THAT(log.texts(), ElementsAre("L2_5"));
    scenes.LoadScene("MainMenu");
    engine.run(1);
    // A name that does not have the level form gives no level instead of a default one.
    EXPECT_EQ(tools->GetCurrentLevel(), std::nullopt);
}
