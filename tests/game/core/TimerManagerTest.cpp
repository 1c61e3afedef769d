/*
 * Checks TimerManager, which keeps named timers as start time and duration in the "TimersData"
 * entry and ticks registered listeners about once a second, and the conversions of TimeService.
 * Two kinds of time are involved. Timers are measured against the fake clock, which a test moves
 * by hand through clock.now, while the ticker advances with the frame time passed to engine.run.
 * Listeners are called in reverse order of registration, and probes write to a shared journal so
 * that this order can be compared. Registering a listener already updates it, so tests clear the
 * journal before the part they measure.
 */
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "GameCoreFixtures.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "engine/core/Schema.h"
#include "engine/core/Time.h"
#include "game/core/TimeService.h"
#include "game/core/TimerManager.h"

using engine::Prefs;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace gamecoretest {

/// A countdown display: records its ticks and removals in a shared journal.
class TickerProbe : public engine::Behaviour, public ITickerListener {
    ENGINE_COMPONENT(TickerProbe)
public:
    std::string label = "p";
    std::vector<std::string>* journal = nullptr;
    // Runs last in UpdateListener, after the count and the journal line, so a hook that
    // unregisters the probe still leaves that update on record.
    std::function<void()> onUpdate;
    int updates = 0;

    void UpdateListener() override {
        ++updates;
        if (journal) journal->push_back(label + ":update");
        if (onUpdate) onUpdate();
    }
    void RemoveListener(const std::string& id) override {
        if (journal) journal->push_back(label + ":removed " + id);
    }
};

void TickerProbe::describe(engine::Schema& s) { s.field("label", &TickerProbe::label); }
ENGINE_REGISTER(TickerProbe)

}  // namespace gamecoretest

using gamecoretest::TickerProbe;

namespace {

class TimerTest : public gamecoretest::StoreTest {
protected:
    TickerProbe* Probe(const std::string& label) {
        auto* p = engine::GameObject::Create(label)->AddComponent<TickerProbe>();
        p->label = label;
        p->journal = &journal;
        return p;
    }

    engine::Engine engine;
    // The initializer creates a game object, so this member must stay below the engine, which has
    // to exist first.
    TimerManager* timers = engine::GameObject::Create("GameManager")->AddComponent<TimerManager>();
    std::vector<std::string> journal;
};

}  // namespace

TEST_F(TimerTest, CreatingAndRestartingAreWrittenAndLogged) {
    engine::LogCapture log;
    auto timer = timers->CreateTimerOrReturnExists("SkipLevelTimer", 300);
    const std::string first = R"({"timers":[{"ID":"SkipLevelTimer","startTime":1700000000.0,"duration":300.0}]})";
    EXPECT_EQ(Prefs::GetString("TimersData"), first);

    clock.now += 12.5;
    auto again = timers->CreateTimerOrReturnExists("SkipLevelTimer", 60);
    EXPECT_EQ(again, timer) << "the existing timer is restarted, not replaced";
    EXPECT_EQ(timer->startTime, clock.now);
    EXPECT_EQ(timer->duration, 60.0);
    const std::string second = R"({"timers":[{"ID":"SkipLevelTimer","startTime":1700000012.5,"duration":60.0}]})";
    EXPECT_EQ(Prefs::GetString("TimersData"), second);
    // The list is exact, so any further log line fails the test. The manager was created before
    // the capture began, which keeps its loading out of the list.
    EXPECT_THAT(log.texts(), ElementsAre("Create timer SkipLevelTimer", "Save timerData:" + first,
                                         "Update timer SkipLevelTimer", "Save timerData:" + second));
}

TEST_F(TimerTest, TimersRunOnTheUtcClockAcrossARestart) {
    timers->CreateTimerOrReturnExists("FindStarsTimer", 900);
    timers->CreateTimerOrReturnExists("ReRateTimer", 60);
    // The pointer in timers is invalid from here on, so the rest of the test goes through the new
    // manager, which loads the saved entry when it is created.
    engine.DestroyImmediate(timers->gameObject());
    clock.now += 600;  // ten minutes with the game closed

    auto* restarted = engine::GameObject::Create("GameManager")->AddComponent<TimerManager>();
    auto find = restarted->GetTimerOrNull("FindStarsTimer");
    auto rate = restarted->GetTimerOrNull("ReRateTimer");
    ASSERT_TRUE(find && rate);
    EXPECT_EQ(find->GetLeftTime(), 300.0);
    EXPECT_EQ(find->GetPassedTime(), 600.0);
    EXPECT_FALSE(find->IsTimeUp());
    // The left time is not clamped at zero: 60 seconds of duration minus 600 passed gives -540.
    // The expired timer stays in the list until it is removed.
    EXPECT_EQ(rate->GetLeftTime(), -540.0) << "a timer whose time is up loads like any other";
    EXPECT_TRUE(rate->IsTimeUp());
    EXPECT_EQ(restarted->Timers().front()->ID, "FindStarsTimer");
}

TEST_F(TimerTest, RemovingWritesLogsAndTellsTheListenersLastFirst) {
    auto* a = Probe("a");
    auto* b = Probe("b");
    timers->CreateTimerOrReturnExists("RepeatTimer", 10);
    timers->AddTickerListener(a);
    timers->AddTickerListener(b);
    journal.clear();

    engine::LogCapture log;
    // The timer removes itself from its manager, which saves the now empty list and then has the
    // same effect on listeners as on the log: each is told once.
    timers->GetTimerOrNull("RepeatTimer")->Remove();
    EXPECT_FALSE(timers->GetTimerOrNull("RepeatTimer"));
    EXPECT_EQ(Prefs::GetString("TimersData"), R"({"timers":[]})");
    EXPECT_THAT(log.texts(), ElementsAre("Timer RepeatTimer удалён", R"(Save timerData:{"timers":[]})"));
    EXPECT_THAT(journal, ElementsAre("b:removed RepeatTimer", "a:removed RepeatTimer"));

    log.clear();
    // Removing an unknown ID does nothing, not even a save, as the empty log shows.
    timers->RemoveTimer("RepeatTimer");
    EXPECT_THAT(log.texts(), IsEmpty());
}

struct ShownCase {
    double left;
    const char* shown;
    bool timesUp;
};

class TimerShown : public TimerTest, public ::testing::WithParamInterface<ShownCase> {};

TEST_P(TimerShown, TheLeftTimeIsRoundedDownBeforeItIsShownAndTested) {
    const ShownCase& c = GetParam();
    timers->CreateTimerOrReturnExists("SkipLevelTimer", 100);
    // Moves the clock so that exactly c.left seconds of the 100 remain; a negative value goes past
    // the end, so -5 moves it by 105.
    clock.now += 100 - c.left;
    std::string shown;
    bool timesUp = false;
    // The text callback runs even when the time is up, so a display shows "00:00" and also gets
    // the time-up call. The third callback is for an unknown ID and must not run here.
    timers->GetFormattedTimerByTimerID(
        "SkipLevelTimer", TimeFormat::ms, [&](const std::string& s) { shown = s; }, [&] { timesUp = true; }, [] { FAIL(); });
    EXPECT_EQ(shown, c.shown);
    EXPECT_EQ(timesUp, c.timesUp);
}

INSTANTIATE_TEST_SUITE_P(Cases, TimerShown,
                         ::testing::Values(ShownCase{0.5, "00:00", true}, ShownCase{1.25, "00:01", false},
                                           ShownCase{-5, "00:00", true}, ShownCase{75.75, "01:15", false}));

TEST_F(TimerTest, AMissingTimerIsLoggedAndReported) {
    engine::LogCapture log;
    bool notFound = false;
    // For an unknown ID just the last callback runs; neither a text nor a time-up call may reach
    // the display.
    timers->GetFormattedTimerByTimerID(
        "HeartsTimer", TimeFormat::hms, [](const std::string&) { FAIL(); }, [] { FAIL(); }, [&] { notFound = true; });
    EXPECT_TRUE(notFound);
    EXPECT_TRUE(log.contains("Таймер HeartsTimer не найден"));
    EXPECT_EQ(log.errorCount(), 0);
    EXPECT_TRUE(log.texts(engine::LogLevel::Warning).empty()) << "an ordinary line";
}

struct FormatCase {
    long long seconds;
    TimeFormat format;
    const char* text;
};

class TimeFormats : public ::testing::TestWithParam<FormatCase> {};

TEST_P(TimeFormats, GiveTheTextFormOfTheSeconds) {
    EXPECT_EQ(TimerManager::GetFormatTime(GetParam().seconds, GetParam().format), GetParam().text);
}

// The larger units are dropped, not carried over: 3725 seconds is 1 h 2 min 5 s, and ms shows
// "02:05". Likewise 90061 is one day plus 3661 seconds, and hms shows "01:01:01". The dhm format
// gives the plain number of seconds, and negative input is treated as 0.
INSTANTIATE_TEST_SUITE_P(
    Table, TimeFormats,
    ::testing::Values(FormatCase{3725, TimeFormat::ms, "02:05"}, FormatCase{3600, TimeFormat::ms, "00:00"},
                      FormatCase{59, TimeFormat::ms, "00:59"}, FormatCase{0, TimeFormat::ms, "00:00"},
                      FormatCase{3600, TimeFormat::hms, "01:00:00"}, FormatCase{90061, TimeFormat::hms, "01:01:01"},
                      FormatCase{86399, TimeFormat::hms, "23:59:59"}, FormatCase{3725, TimeFormat::dhm, "3725"},
                      FormatCase{-3, TimeFormat::ms, "00:00"}, FormatCase{-3, TimeFormat::dhm, "0"}));

// ---- the once-a-second tick ----

TEST_F(TimerTest, TheTickerFiresAtOnceThenOnceASecondOfUnscaledTime) {
    auto* p = Probe("p");
    timers->AddTickerListener(p);
    EXPECT_EQ(p->updates, 2) << "the ticker's first step and the registration pass";
    EXPECT_TRUE(timers->TickerRunning());

    engine::Time::setTimeScale(0);  // a stopped game still counts down on screen
    std::vector<int> perFrame;
    for (int i = 0; i < 8; ++i) {
        // Four frames of 0.25 make one second, so the count rises in the fourth and eighth frames.
        // The time scale is 0, so a ticker driven by scaled time would stay at 2.
        engine.run(1, 0.25f);
        perFrame.push_back(p->updates);
    }
    EXPECT_THAT(perFrame, ElementsAre(2, 2, 2, 3, 3, 3, 3, 4));
}

TEST_F(TimerTest, AfterALongFrameTheFollowingFramesFireOnceEach) {
    auto* p = Probe("p");
    timers->AddTickerListener(p);
    std::vector<int> perFrame;
    // A firing takes one second off the collected time instead of clearing it, and a frame fires
    // at most once. The surplus of a long frame is therefore worked off in the frames that follow.
    engine.run(1, 2.5f);  // t = 2.5 -> fires, 1.5 left
    perFrame.push_back(p->updates);
    for (int i = 0; i < 4; ++i) {
        engine.run(1, 0.25f);
        perFrame.push_back(p->updates);
    }
    // 1.75 fires (0.75), 1.0 fires (0), then 0.25, 0.5.
    EXPECT_THAT(perFrame, ElementsAre(3, 4, 5, 5, 5));
}

TEST_F(TimerTest, ASecondRegistrationUpdatesEveryoneButRegistersOnce) {
    auto* a = Probe("a");
    auto* b = Probe("b");
    timers->AddTickerListener(a);
    timers->AddTickerListener(b);
    journal.clear();
    // Registering again still runs the pass over all listeners. The four frames below then make
    // one tick, where a double entry would journal "a:update" twice.
    timers->AddTickerListener(a);
    EXPECT_THAT(journal, ElementsAre("b:update", "a:update"));
    journal.clear();
    engine.run(4, 0.25f);
    EXPECT_THAT(journal, ElementsAre("b:update", "a:update"));
}

TEST_F(TimerTest, AListenerMayUnregisterItselfWhileTicked) {
    auto* a = Probe("a");
    auto* b = Probe("b");
    timers->AddTickerListener(a);
    timers->AddTickerListener(b);
    // Set after registration, because AddTickerListener already updates the probe and would have
    // run the hook too early. The listener leaves in the middle of the pass, and the one after it
    // must still get its turn.
    b->onUpdate = [&] { timers->RemoveTickerListener(b); };
    journal.clear();
    engine.run(4, 0.25f);
    EXPECT_THAT(journal, ElementsAre("b:update", "a:update"));
    journal.clear();
    engine.run(4, 0.25f);
    EXPECT_THAT(journal, ElementsAre("a:update"));
}

TEST_F(TimerTest, TheTickerStopsWithTheLastListenerAndARestartFiresAtOnce) {
    auto* p = Probe("p");
    timers->AddTickerListener(p);
    // Stops the ticker half a second into its interval. Starting it again gives two updates at
    // once, from its first step and from the registration pass, without waiting for the rest of
    // that second.
    engine.run(2, 0.25f);
    timers->RemoveTickerListener(p);
    EXPECT_FALSE(timers->TickerRunning());
    int before = p->updates;
    engine.run(12, 0.25f);
    EXPECT_EQ(p->updates, before);

    timers->AddTickerListener(p);
    EXPECT_EQ(p->updates, before + 2);
    EXPECT_TRUE(timers->TickerRunning());
}

TEST_F(TimerTest, ADestroyedListenerIsDroppedAndTheTickerStops) {
    auto* p = Probe("p");
    timers->AddTickerListener(p);
    // The listener is destroyed without being unregistered, so the ticker has to notice this by
    // itself within the two seconds of frames that follow.
    engine.DestroyImmediate(p->gameObject());
    engine.run(8, 0.25f);
    EXPECT_FALSE(timers->TickerRunning());
}

TEST_F(TimerTest, AnUnreadableTimersEntryIsKeptAsideAndGivesNoTimers) {
    const std::string damaged = R"({"timers":[{"ID":"SkipLevelTimer","startTime":"soon"}]})";
    Prefs::SetString("TimersData", damaged);
    engine::LogCapture log;
    // The fixture's manager was created before the damaged text was written, so a second one is
    // needed to load it. A start time that is a string instead of a number makes the whole entry
    // unreadable.
    auto* loaded = engine::GameObject::Create("Loaded")->AddComponent<TimerManager>();
    EXPECT_EQ(log.errorCount(), 1);
    EXPECT_TRUE(loaded->Timers().empty());
    loaded->CreateTimerOrReturnExists("FindStarsTimer", 5);
    EXPECT_EQ(Prefs::GetString("TimersData.unreadable"), damaged);
    EXPECT_THAT(Prefs::GetString("TimersData"), ::testing::HasSubstr("FindStarsTimer"));
}

TEST(TimeServiceTest, ConvertsBetweenTimestampsAndDates) {
    using namespace std::chrono;
    // Dates have millisecond precision, and the conversion rounds: 1.2346 s is 1234.6 ms and
    // becomes 1235.
    EXPECT_EQ(TimeService::ConvertFromUnixTimestamp(1.2346).time_since_epoch(), milliseconds(1235));
    EXPECT_EQ(TimeService::ConvertToUnixTimestamp(TimeService::DateTime(milliseconds(1999))), 1);
    // Going back to whole seconds rounds down, not towards zero, so 1999 ms gives 1 and -500 ms
    // gives -1; plain truncation would give 0 for the second.
    EXPECT_EQ(TimeService::ConvertToUnixTimestamp(TimeService::DateTime(milliseconds(-500))), -1);
    {
        gamecoretest::FakeClock clock;
        clock.now = 86400.5;
        EXPECT_EQ(TimeService::Now(), 86400.5);
        EXPECT_EQ(TimeService::NowDateTime().time_since_epoch(), milliseconds(86400500));
    }
    engine::LogCapture log;
    // A timestamp too large for a date logs an error and gives the epoch instead of an overflowed
    // value.
    EXPECT_EQ(TimeService::ConvertFromUnixTimestamp(1e300).time_since_epoch(), milliseconds(0));
    EXPECT_EQ(log.errorCount(), 1);
}
