/*
 * Follows play sessions from recording to the push time drawn from them. The running timer stores
 * sessions, Init folds those of past days into reference days named by weekday, and
 * GetOptimalTimeForPush takes the start of the best-scoring session of the matching weekday. A
 * session's score is its length times a weight that grows when another session follows closely.
 * The last tests check the session arithmetic directly, without a controller.
 */
#include <gmock/gmock.h>

#include "engine/core/Log.h"
#include "game/services/notifications/NotificationsFixture.h"
#include "game/services/notifications/SLNDataService.h"

using namespace slntest;
using ::testing::ElementsAre;

namespace {

struct OptimalCase {
    const char* name;
    // Fractions are parts of an hour, and values above 24 run into the next day: 25 is 1:00 on
    // Tuesday.
    std::vector<std::pair<double, double>> hours;  // start and end, hours of the Monday
    float maxGap;
    int expectHour, expectMinute;
};

class OptimalPushTime : public NotificationsTest, public ::testing::WithParamInterface<OptimalCase> {};

// The sessions belong to Monday 21 December and the question is about Monday 4 January, so only
// the weekday and the time of day carry over.
TEST_P(OptimalPushTime, OnAMondayOfAnyWeek) {
    const OptimalCase& c = GetParam();
    std::vector<Session> sessions;
    for (auto [s, e] : c.hours) sessions.emplace_back(at(kYear, 12, 21) + s * 3600, at(kYear, 12, 21) + e * 3600);
    storeReference("Monday", sessions, at(kYear, 12, 22));
    // The gap limit reaches the controller through its settings, so it must be written before
    // Init.
    setSection(SettName::notificationSettings, "{\"maxIntervalForSessionWeightsInHours\":" + std::to_string(c.maxGap) + "}");
    SLNController& sln = make();
    sln.Init();
    const DateTime expected = TimeService::ConvertFromUnixTimestamp(at(kYear + 1, 1, 4, c.expectHour, c.expectMinute));
    EXPECT_EQ(DateTimeText(sln.GetOptimalTimeForPush(date(kYear + 1, 1, 4))), DateTimeText(expected));
}

// Further scores: the longer later session has 1.25 against 0.5; at the exact gap 20:00 wins with
// 0.75 against 0.5; past midnight 2 h beats 1 h. With the limit at 0.2 h the 0.25 h gap no longer
// chains, and 0.6 beats 0.5. When all scores are 0 the earlier entry stays chosen.
INSTANTIATE_TEST_SUITE_P(
    Cases, OptimalPushTime,
    ::testing::Values(
        // 10:00-10:30 chains 10:45-11:00 (weight 2, score 1.0); 14:00-14:10 stands alone.
        OptimalCase{"ChainedMorningWins", {{10, 10.5}, {10.75, 11}, {14, 14 + 10.0 / 60}}, 1, 10, 0},
        OptimalCase{"EqualScoresFirstWins", {{9, 10}, {18, 19}}, 1, 9, 0},
        OptimalCase{"LongerLaterSessionWins", {{9, 9.5}, {18, 19.25}}, 1, 18, 0},
        // A gap of exactly maxGap does not chain: chained, 7:30 would score 1.0 and win.
        OptimalCase{"GapEqualToMaxDoesNotChain", {{7.5, 8}, {9, 9.5}, {20, 20.75}}, 1, 20, 0},
        OptimalCase{"ChainSkipsAFarSessionAndTakesALaterNearOne", {{8, 8.5}, {20, 20.2}, {9, 9.3}}, 1, 8, 0},
        OptimalCase{"AllZeroLengthTakesTheFirst", {{15.5, 15.5}, {16, 16}}, 1, 15, 30},
        OptimalCase{"PastMidnightCountsItsWholeLength", {{23, 25}, {12, 13}}, 1, 23, 0},
        OptimalCase{"NarrowGapUnchainsTheMorning", {{10, 10.5}, {10.75, 11}, {14, 14.6}}, 0.2f, 14, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(NotificationsTest, WithoutAReferenceDayThePushIsAtSeven) {
    SLNController& sln = make();
    sln.Init();
    EXPECT_EQ(DateTimeText(sln.GetOptimalTimeForPush(date(kYear, 12, 31))), "2026-12-31 19:00:00");
    // Thursday now has a reference day, but one with no sessions, and the push stays at 19:00.
    storeReference("Thursday", {}, at(kYear, 12, 24));
    EXPECT_EQ(DateTimeText(sln.GetOptimalTimeForPush(date(kYear, 12, 31))), "2026-12-31 19:00:00");
}

TEST_F(NotificationsTest, FoldingKeepsTodayAndComparesPastDaysOldestFirst) {
    // Two Mondays and today (Tuesday). The later Monday plays less than the first: it is kept
    // only while the first reference is younger than 30 days.
    storeSessions({{at(kYear, 12, 14, 9), at(kYear, 12, 14, 10)},
                   {at(kYear, 12, 21, 18), at(kYear, 12, 21, 18, 30)},
                   {at(kYear, 12, 29, 11), at(kYear, 12, 29, 11, 5)}});
    SLNController& sln = make();
    sln.Init();
    const auto week = SLNReferenceDays::LoadReferenceWeek();
    ASSERT_EQ(week.days.size(), 1u);
    EXPECT_EQ(week.days[0].dayOfWeek, "Monday");
    ASSERT_EQ(week.days[0].sessions.size(), 1u);
    // The 60 minutes of the 14th stand against 30 minutes on the 21st, so the earlier Monday
    // remains the reference.
    EXPECT_EQ(week.days[0].sessions[0].startTime, at(kYear, 12, 14, 9));
    const auto left = SLNSessionTimer::LoadSessions().sessions;
    // Folded days are taken out of the stored sessions, while today's session stays because the
    // day is not over.
    ASSERT_EQ(left.size(), 1u);
    EXPECT_EQ(left[0].startTime, at(kYear, 12, 29, 11));
}

// A past day replaces the reference if it has at least as much play, or if the reference is 30
// days old or more. So 30 minutes lose to 60 at 29 days, yet a single minute wins at 30.
struct RenewCase {
    const char* name;
    double referenceMinutes;
    double dayMinutes;
    int ageDays;
    bool replaced;
};

class ReferenceRenewal : public NotificationsTest, public ::testing::WithParamInterface<RenewCase> {};

TEST_P(ReferenceRenewal, ByPlayOrByAge) {
    const RenewCase& c = GetParam();
    const double now = at(kYear, 12, 29, 12);
    // Age counts from updatedTime, not from the session dates: the sessions are from 2 November in
    // all cases, yet a reference updated 29 days ago is still young.
    storeReference("Monday", {{at(kYear, 11, 2, 10), at(kYear, 11, 2, 10) + c.referenceMinutes * 60}}, now - c.ageDays * 86400.0);
    storeSessions({{at(kYear, 12, 28, 20), at(kYear, 12, 28, 20) + c.dayMinutes * 60}});
    make().Init();
    const auto day = SLNReferenceDays().GetReferenceDayOfWeek("Monday");
    ASSERT_TRUE(day);
    // Sessions and update time must change together or not at all, so both are compared with the
    // same flag.
    EXPECT_EQ(day->sessions.at(0).startTime == at(kYear, 12, 28, 20), c.replaced);
    EXPECT_EQ(day->updatedTime == now, c.replaced);
}

INSTANTIATE_TEST_SUITE_P(Cases, ReferenceRenewal,
                         ::testing::Values(RenewCase{"LessPlayKeepsAYoungReference", 60, 30, 29, false},
                                           RenewCase{"EqualPlayReplaces", 60, 60, 1, true},
                                           RenewCase{"MorePlayReplaces", 60, 61, 1, true},
                                           RenewCase{"AnOldReferenceGivesWayToAnyDay", 60, 1, 30, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(NotificationsTest, TheRunIsOneSessionWrittenEveryTenSeconds) {
    const double start = at(kYear, 12, 29, 12);
    storeSessions({{at(kYear, 12, 29, 8), at(kYear, 12, 29, 9)}});
    // Recording begins when the controller is made; Init is not called here.
    SLNController& sln = make();
    // At 60 frames a second this is 9 s, just short of the first tick. The next 2 s pass it.
    frames(9 * 60);
    EXPECT_EQ(SLNSessionTimer::LoadSessions().sessions.size(), 1u) << "nothing is written before the first tick";
    frames(2 * 60);
    auto stored = SLNSessionTimer::LoadSessions().sessions;
    ASSERT_EQ(stored.size(), 2u);
    EXPECT_EQ(stored[1].startTime, start);
    // 11 s have run, but the stored end is the moment of the tick at 10 s. The tolerance leaves
    // room for the tick landing on a frame, about 0.017 s apart.
    EXPECT_NEAR(stored[1].endTime - start, 10.0, 0.05);
    frames(10 * 60);
    stored = SLNSessionTimer::LoadSessions().sessions;
    ASSERT_EQ(stored.size(), 2u) << "later ticks update the same session";
    EXPECT_NEAR(stored[1].endTime - start, 20.0, 0.05);
    EXPECT_EQ(stored[0].endTime, at(kYear, 12, 29, 9)) << "other sessions are kept as they were";
    EXPECT_EQ(sln.sessionRecorder().sessionTimer()->gameObject()->name(), "SessionTimer");
}

TEST_F(NotificationsTest, AnUnreadableSessionsEntryIsKeptAside) {
    // Cut off in the middle of the JSON, so it cannot be parsed.
    engine::Prefs::SetString("Sessions", "{\"sessions\":[{\"startTime\":1");
    engine::LogCapture log;
    make();
    // Two frames beyond 10 s, so that the first tick has surely come and tried to add to the
    // broken entry.
    frames(10 * 60 + 2);
    EXPECT_TRUE(log.containsError("\"Sessions\" cannot be read"));
    // The raw text moves unchanged to a second key, and the list starts afresh with this run as
    // its one session.
    EXPECT_EQ(engine::Prefs::GetString("Sessions.unreadable"), "{\"sessions\":[{\"startTime\":1");
    EXPECT_EQ(SLNSessionTimer::LoadSessions().sessions.size(), 1u);
}

TEST_F(NotificationsTest, StoredDoublesReadBackExactly) {
    // A third has no exact decimal form. The comparisons below are exact, so the stored text needs
    // enough digits, up to 17 for a double, to give back the same value.
    const Session s(at(kYear, 12, 29, 12) + 0.123456789, at(kYear, 12, 29, 13) + 1.0 / 3.0);
    storeSessions({s});
    const auto back = SLNSessionTimer::LoadSessions().sessions;
    ASSERT_EQ(back.size(), 1u);
    EXPECT_EQ(back[0].startTime, s.startTime);
    EXPECT_EQ(back[0].endTime, s.endTime);
}

TEST(SessionHours, PastMidnightAndReversed) {
    const Session late(at(kYear, 12, 28, 23, 30), at(kYear, 12, 29, 0, 30));
    // Hours count from midnight of the day the session starts, so 0:30 on the next day is 24.5 and
    // the length stays positive.
    EXPECT_FLOAT_EQ(late.GetStartTimeNormalized(), 23.5f);
    EXPECT_FLOAT_EQ(late.GetEndTimeNormalized(), 24.5f);
    EXPECT_FLOAT_EQ(late.GetLengthNormalized(), 1.0f);
    const Session reversed(at(kYear, 12, 28, 10), at(kYear, 12, 28, 9));
    // The two lengths differ for a reversed session: the one in seconds stops at 0, the one in
    // hours goes negative.
    EXPECT_EQ(reversed.GetSessionLength(), 0.0);
    EXPECT_FLOAT_EQ(reversed.GetLengthNormalized(), -1.0f);
    // The total uses the clamped length: 3600 + 0, not 3600 - 3600.
    EXPECT_FLOAT_EQ(SLNDataService::GetCommonValueOfSessions({late, reversed}), 3600.0f);
}

TEST(SessionWeights, AVeryLongChainStaysFinite) {
    std::vector<Session> sessions;
    // Starts are one minute apart, well under the one-hour limit, so all 200 link up. Each has
    // length zero, and an infinite weight times zero would give NaN, which compares false with
    // everything and would upset the choice.
    for (int i = 0; i < 200; ++i) sessions.emplace_back(at(kYear, 12, 28) + i * 60.0, at(kYear, 12, 28) + i * 60.0);
    const SLNDataService data(sessions, 1);
    EXPECT_TRUE(std::isfinite(data.GetNormalizedSessions().front().weight));
    ASSERT_TRUE(data.GetOptimalSession());
    // All scores are 0, so the first session is taken.
    EXPECT_EQ(data.GetOptimalSession()->startTime, sessions.front().startTime);
}

}  // namespace
