/*
 * Checks when the rating dialog may appear and what each answer leaves behind.
 * RateWindow::ShowRateWindow is the gate: it weighs the settings, two timers and the number of
 * passed levels, and returns whether the dialog was shown. The dialog's buttons close the loop,
 * since postponing or answering starts a timer that the next call to the gate finds. Time comes
 * from a fake clock that the tests move by hand, so hours pass without waiting.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "../core/GameCoreFixtures.h"
#include "SuitsFixtures.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/services/AppInfo.h"
#include "engine/services/LinkOpener.h"
#include "game/core/GameStateTools.h"
#include "game/core/Proxy.h"
#include "game/core/TimerManager.h"
#include "game/level/LevelDataStorage.h"
#include "game/menus/RateWindow.h"
#include "game/services/analytics/IAnalyticsController.h"

using PellixScripts::RateWindow;
using PellixScripts::RateWinForEditor;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

constexpr double kNoon = 1'767'009'600.0;  // 2025-12-29 12:00 UTC

// The gate and the shipped dialog over a holder with timers, progress and analytics; links are
// recorded, not opened.
class RateUs : public suitstest::MetaTest {
protected:
    // The clock is set before the timer manager is created, so no timer starts from another time.
    RateUs() {
        clock.now = kNoon;
        timers = holder->gameObject()->AddComponent<TimerManager>();
        holder->SetTimerManager(timers);
        holder->SetProxy(std::make_shared<Proxy>());
    }
    // The platform is static state and AnswersByRating changes it, so it is put back after each
    // test.
    ~RateUs() override { engine::AppInfo::SetPlatform(engine::RuntimePlatform::LinuxDesktop); }
    // Finds the dialog even when it is hidden, and gives null while none exists. Shown therefore
    // checks for both null and the active flag.
    RateWinForEditor* Dialog() { return engine::FindObjectOfType<RateWinForEditor>(true); }
    bool Shown() { return Dialog() && Dialog()->gameObject()->activeSelf(); }
    // A missing label yields "?", so a comparison fails with a readable text instead of
    // dereferencing null.
    std::string Label(const engine::Ref<engine::Text>& t) { return t ? t->text : "?"; }

    gamecoretest::FakeClock clock;
    TimerManager* timers = nullptr;
};

// State of a timer before the gate is asked: absent, just started with 600 s to go, or past its
// end.
enum class T { none, running, runOut };

}  // namespace

// Settings x timers x passed levels: whether the gate shows the dialog, and the reason it logs.
TEST_F(RateUs, GateTable) {
    struct Case {
        const char* name;
        const char* settings;
        T repeat, rerate;
        int passed;
        bool shown;
        const char* log;
    };
    // The default minimum is 3 levels, so 2 refuse and 3 pass, while a configured minimum of 6
    // refuses 5. In offBeforeTimers the expired answer timer survives, which shows that the off
    // switch is checked before the timers. In answerRunOutFewLevels that timer is dropped although
    // too few levels still keep the dialog away.
    const Case cases[] = {
        {"tooFewLevels", "", T::none, T::none, 2, false, "Окно рейтинга: не пройдено минимальное кол-во уровней[3], не показываем."},
        {"enoughLevels", "", T::none, T::none, 3, true, "Пытаемся показать окно оценки приложения."},
        {"offBeforeTimers", R"({"off":true})", T::none, T::runOut, 5, false, "Окно рейтинга выключено в настройках"},
        {"postponed", "", T::running, T::none, 5, false, "Окно рейтинга: Таймер повтора запроса рейтинга (later) ещё не истёк, осталось:600 сек"},
        {"postponeRunOut", "", T::runOut, T::none, 5, true, "Пытаемся показать окно оценки приложения."},
        {"answered", "", T::none, T::running, 5, false, "Окно рейтинга: Таймер повтора запроса рейтинга (never) ещё не истёк, осталось:600 сек"},
        {"answerRunOut", "", T::none, T::runOut, 5, true, "Окно рейтинга: Сбрасываем запрет на показ окна оценки приложения"},
        {"answerRunOutFewLevels", "", T::none, T::runOut, 1, false, "Окно рейтинга: Сбрасываем запрет на показ окна оценки приложения"},
        {"higherMinimum", R"({"minLevelPassed":6})", T::none, T::none, 5, false, "не пройдено минимальное кол-во уровней[6]"},
    };
    // All rows share one fixture, so each row first clears the preferences, both timers, an open
    // dialog and the settings left by the row before.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Prefs::SetStore(std::make_unique<engine::MemoryPrefsStore>());
        for (const char* id : {RateWindow::REPEAT_TIMER, RateWindow::RERATE_TIMER}) timers->RemoveTimer(id);
        // A dialog left open by the previous row would make Shown true even when the gate refuses.
        if (RateWinForEditor* d = Dialog()) d->Close();
        section("");
        sections->rateUsSettings = c.settings;
        auto timer = [&](const char* id, T state) {
            if (state == T::none) return;
            auto t = timers->CreateTimerOrReturnExists(id, 600);
            // Moves the start to 700 s ago with a duration of 600 s, so the timer ended 100 s
            // before now.
            if (state == T::runOut) t->Update(clock.now - 700, 600);
        };
        timer(RateWindow::REPEAT_TIMER, c.repeat);
        timer(RateWindow::RERATE_TIMER, c.rerate);
        Passed(c.passed);
        // A new capture for each row keeps a message of an earlier row from satisfying the checks.
        engine::LogCapture log;
        EXPECT_EQ(RateWindow::ShowRateWindow(), c.shown);
        EXPECT_EQ(Shown(), c.shown);
        // This line is expected for refused calls too, even with the window switched off.
        EXPECT_TRUE(log.contains("Try to show Rate Window..."));
        EXPECT_TRUE(log.contains(c.log)) << c.log;
        // A running answer timer stays. An expired one stays only if the settings contain "off",
        // because the gate then returns before it looks at the timers.
        const bool rerateKept = c.rerate == T::running || (c.rerate == T::runOut && std::string(c.settings).find("off") != std::string::npos);
        EXPECT_EQ(timers->GetTimerOrNull(RateWindow::RERATE_TIMER) != nullptr, rerateKept) << "an expired answer timer goes at the check";
        // The gate does not remove a postponement timer, not even an expired one, so it exists
        // whenever the row created it.
        EXPECT_EQ(timers->GetTimerOrNull(RateWindow::REPEAT_TIMER) != nullptr, c.repeat != T::none) << "a postponement timer stays";
    }
}

// A postponement lasts until the end of the day rather than a fixed time: from noon that is 12 *
// 3600 = 43200 s.
TEST_F(RateUs, PostponingAtNoonBlocksUntilMidnight) {
    Passed(3);
    engine::Time::setTimeScale(0.5f);
    ASSERT_TRUE(RateWindow::ShowRateWindow());
    EXPECT_EQ(engine::Time::timeScale(), 0);
    Dialog()->LeftButton();
    EXPECT_FALSE(Shown());
    EXPECT_EQ(engine::Time::timeScale(), 0.5f) << "the saved time scale comes back";
    EXPECT_THAT(analytics->events, ElementsAre("rateUs rateUsAction=postpone"));
    // One second before midnight still refuses, and one second after it the dialog may show again.
    clock.now = kNoon + 12 * 3600 - 1;
    EXPECT_FALSE(RateWindow::ShowRateWindow());
    clock.now = kNoon + 12 * 3600 + 1;
    EXPECT_TRUE(RateWindow::ShowRateWindow());
}

// The right button by rating: none refuses, 1..3 send feedback, 4..5 rate in the store; each
// blocks the dialog for seven days.
TEST_F(RateUs, AnswersByRating) {
    // The expected store address has the market scheme, so the platform must be Android before the
    // first answer.
    engine::AppInfo::SetPlatform(engine::RuntimePlatform::Android);
    struct Case {
        int stars;
        const char* right;
        const char* event;
        const char* link;
    };
    // A null link means no fixed address: 4 and 5 stars are checked against the store address
    // built at run time, and 0 stars must open nothing.
    const Case cases[] = {{0, "NEVER", "rateUs rateUsAction=refuse", nullptr},
                          {3, "FEEDBACK", "rateUs rateUsAction=feedback", "mailto:support@pellix.example"},
                          {4, "RATE", "rateUs rateUsAction=rate", nullptr},
                          {5, "RATE", "rateUs rateUsAction=rate", nullptr}};
    Passed(3);
    const std::string store = "market://details?id=" + engine::AppInfo::identifier();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stars);
        // The previous answer started a seven-day timer; left in place, it would make the gate
        // refuse the next row.
        timers->RemoveTimer(RateWindow::RERATE_TIMER);
        analytics->events.clear();
        opened.clear();
        ASSERT_TRUE(RateWindow::ShowRateWindow());
        RateWinForEditor* d = Dialog();
        // StarPressed takes a 0-based index, so 3 stars mean index 2. For 0 stars nothing is
        // pressed and the right button keeps its refusal.
        if (c.stars > 0) d->StarPressed(c.stars - 1);
        EXPECT_EQ(Label(d->rightButton), c.right);
        d->RightButton();
        EXPECT_FALSE(Shown());
        EXPECT_THAT(analytics->events, ElementsAre(c.event));
        if (c.link) EXPECT_THAT(opened, ElementsAre(c.link));
        else if (c.stars > 3) EXPECT_THAT(opened, ElementsAre(store));
        else EXPECT_THAT(opened, IsEmpty());
        auto rerate = timers->GetTimerOrNull(RateWindow::RERATE_TIMER);
        ASSERT_NE(rerate, nullptr);
        // Seven days in seconds: 7 * 86400 = 604800.
        EXPECT_DOUBLE_EQ(rerate->duration, 604800);
    }
    EXPECT_EQ(engine::Prefs::GetString("RatingRefuseBuild"), engine::AppInfo::version());
}

TEST_F(RateUs, TextsFollowTheRatingAndLitStars) {
    Passed(3);
    ASSERT_TRUE(RateWindow::ShowRateWindow());
    RateWinForEditor* d = Dialog();
    EXPECT_EQ(Label(d->title), "Enjoying Pellix?");
    EXPECT_EQ(Label(d->message), "Tap a star to rate the game.");
    EXPECT_EQ(Label(d->leftButton), "NOT NOW");
    EXPECT_EQ(Label(d->rightButton), "NEVER");
    // Index 3 is the fourth star, so currentStars becomes 4 and the texts change to the store
    // request.
    d->StarPressed(3);
    EXPECT_EQ(d->currentStars, 4);
    EXPECT_EQ(Label(d->title), "Enjoying Pellix?");
    EXPECT_EQ(Label(d->message), "Thank you! Would you rate us in the store?");
    EXPECT_EQ(Label(d->leftButton), "CANCEL");
    std::vector<bool> lit;
    // The first child of each star is its lit picture, active for indexes 0 to 3 at a rating of 4.
    for (int i = 0; i < 5; ++i) lit.push_back(d->starRoot->transform()->GetChild(i)->GetChild(0)->gameObject()->activeSelf());
    EXPECT_THAT(lit, ElementsAre(true, true, true, true, false));
    // A rating can be lowered while the dialog is open: index 1 gives 2 stars, which falls in the
    // feedback range.
    d->StarPressed(1);
    EXPECT_EQ(Label(d->message), "Tell us what we can do better.");
    EXPECT_EQ(Label(d->rightButton), "FEEDBACK");
}

TEST_F(RateUs, DebugAnswersOnlyLogAndASecondShowKeepsTheSavedTimeScale) {
    Passed(3);
    engine::Time::setTimeScale(1);
    ASSERT_TRUE(RateWindow::ShowRateWindow());
    RateWinForEditor* d = Dialog();
    // The time scale is already 0 here. If this second call saved it again, closing would restore
    // 0 instead of 1.
    d->Show();  // asked again while open
    d->debug = true;
    engine::LogCapture log;
    // No star is pressed, so the answer is a refusal. In debug mode it is only logged: the dialog
    // stays open, and no event is sent or timer started.
    d->RightButton();
    EXPECT_TRUE(log.contains("User review action:refuse"));
    EXPECT_TRUE(Shown());
    EXPECT_THAT(analytics->events, IsEmpty());
    EXPECT_EQ(timers->GetTimerOrNull(RateWindow::RERATE_TIMER), nullptr);
    // Debug must be off again for the button to close the dialog and restore the time scale.
    d->debug = false;
    d->LeftButton();
    EXPECT_EQ(engine::Time::timeScale(), 1) << "time stays stopped after the dialog";
}
