/*
 * Runs the developer-side session viewers over sessions held in the stored prefs and checks them
 * by the debug lines they draw, the fields they fill and the sessions they write back. A test
 * first stores sessions or sets fields, then adds the component to a fresh game object, and then
 * either advances a frame or calls its methods directly. Drawing is checked after a frame has run,
 * through the last set of lines drawn.
 */
#include <gmock/gmock.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "engine/core/Random.h"
#include "engine/render/DebugLines.h"
#include "game/services/notifications/DeveloperViewers.h"
#include "game/services/notifications/NotificationsFixture.h"

using namespace slntest;

namespace {

using Viewers = NotificationsTest;

// Compares both ends within 1e-4, and direction counts: a line drawn from end to start does not
// match.
bool hasLine(float x0, float y0, float x1, float y1) {
    for (const auto& l : engine::DebugLines::Get().lastDrawn())
        if (std::abs(l.from.x - x0) < 1e-4f && std::abs(l.from.y - y0) < 1e-4f && std::abs(l.to.x - x1) < 1e-4f && std::abs(l.to.y - y1) < 1e-4f)
            return true;
    return false;
}

TEST_F(Viewers, ADayIsDrawnAsWeightedBarsWithItsOptimalMark) {
    // Monday 10:00-10:30 chains 10:45-11:00 (weight 2); another day is stored too.
    storeSessions({{at(kYear, 12, 21, 10), at(kYear, 12, 21, 10, 30)},
                   {at(kYear, 12, 21, 10, 45), at(kYear, 12, 21, 11)},
                   {at(kYear, 12, 22, 8), at(kYear, 12, 22, 9)}});
    auto* day = engine::GameObject::Create("Day")->AddComponent<DrawDaySession>();
    // Hours are scaled by multX, so the 24-hour axis ends at 48 and 10:00 lies at x = 20. Bar
    // height is length x weight x multY.
    day->multX = 2;
    day->multY = 3;
    frames(1);
    ASSERT_EQ(day->dateTimes.size(), 2u);
    EXPECT_EQ(day->primeTime, "2026-12-21 10:00:00");
    EXPECT_FLOAT_EQ(day->optimalTime, 10);
    // 2 axes, 48 ticks, 3 lines per session, the marker.
    EXPECT_EQ(engine::DebugLines::Get().lastDrawn().size(), 2u + 48u + 6u + 1u);
    EXPECT_TRUE(hasLine(0, 0, 48, 0));
    EXPECT_TRUE(hasLine(20, 0, 20, 3));      // 0.5 h x weight 2 x multY 3
    EXPECT_TRUE(hasLine(20, 3, 21, 3));
    // The second session has nothing to chain to and keeps weight 1: 10.75 x 2 = 21.5, 11 x 2 =
    // 22, and 0.25 h x 1 x 3 = 0.75.
    EXPECT_TRUE(hasLine(21.5f, 0.75f, 22, 0.75f));
    EXPECT_TRUE(hasLine(20, 0, 20, -5));
    day->ShowNextDay();
    EXPECT_EQ(day->primeTime, "2026-12-22 08:00:00");
    day->ShowNextDay();
    EXPECT_EQ(day->primeTime, "2026-12-21 10:00:00") << "wraps round";
}

TEST_F(Viewers, WithoutStoredSessionsOnlyTheAxesShow) {
    engine::GameObject::Create("Day")->AddComponent<DrawDaySession>();
    frames(1);
    EXPECT_EQ(engine::DebugLines::Get().lastDrawn().size(), 50u);
}

TEST_F(Viewers, SaveAfterLoadStoresTheSameSessionsInWholeSeconds) {
    // The first session carries fractions of a second, and the second ends an hour before it
    // starts, which must read as length zero.
    storeSessions({{at(kYear, 12, 21, 10) + 0.75, at(kYear, 12, 21, 10, 30) + 0.75}, {at(kYear, 12, 22, 9), at(kYear, 12, 22, 8)}});
    auto* viewer = engine::GameObject::Create("Viewer")->AddComponent<SLNTimeDataViewer>();
    viewer->LoadData();
    ASSERT_EQ(viewer->sessionData.size(), 2u);
    EXPECT_EQ(viewer->sessionData[0].dayOfWeek, "Monday");
    EXPECT_FLOAT_EQ(viewer->sessionData[0].duration, 1800);
    EXPECT_FLOAT_EQ(viewer->sessionData[1].duration, 0);
    viewer->SaveData();
    const auto back = SLNSessionTimer::LoadSessions().sessions;
    ASSERT_EQ(back.size(), 2u);
    // The 0.75 s is gone from both ends, so the stored times equal the whole seconds exactly.
    EXPECT_EQ(back[0].startTime, at(kYear, 12, 21, 10));
    EXPECT_EQ(back[0].endTime, at(kYear, 12, 21, 10, 30));
    EXPECT_EQ(back[1].endTime, back[1].startTime);
}

TEST_F(Viewers, GeneratingThirtyDaysNeedsDeveloperModeAndReplacesTheSessions) {
    storeSessions({{at(kYear, 12, 29, 9), at(kYear, 12, 29, 10)}});
    auto* viewer = engine::GameObject::Create("Viewer")->AddComponent<SLNTimeDataViewer>();
    {
        engine::LogCapture log;
        viewer->GenerateSessionData();
        EXPECT_TRUE(log.containsError("only in developer mode"));
        EXPECT_EQ(SLNSessionTimer::LoadSessions().sessions.size(), 1u);
    }
    // The flag is set after the viewer was made, and the same viewer obeys it on its next call.
    engine::Prefs::SetInt("DevelopMode", 1);
    engine::Random::Seed(11);
    viewer->GenerateSessionData();
    const auto generated = SLNSessionTimer::LoadSessions().sessions;
    EXPECT_GT(generated.size(), 80u);
    EXPECT_LT(generated.size(), 200u);
    const double now = at(kYear, 12, 29, 12);
    for (size_t i = 0; i < generated.size(); ++i) {
        EXPECT_GE(generated[i].startTime, now - SLNTimeDataViewer::kGeneratedSeconds);
        EXPECT_LT(generated[i].startTime, generated[i].endTime);
        EXPECT_LE(generated[i].endTime, now);
        // Sessions come out in time order without overlapping; touching ones are allowed.
        if (i) {
            EXPECT_GE(generated[i].startTime, generated[i - 1].endTime);
        }
    }
}

TEST_F(Viewers, TheOlderRuleAddsTheInverseGapAndStaysFiniteForTouchingSessions) {
    auto* analysis = engine::GameObject::Create("Analysis")->AddComponent<Analysis>();
    analysis->sessions = {{9, 10, 1}, {10.5f, 11, 1}, {11, 11.25f, 1}, {20, 21.5f, 1}};
    analysis->Weigh();
    EXPECT_FLOAT_EQ(analysis->sessions[0].K, 3);  // 1 + 1 / 0.5; the touching one adds nothing
    EXPECT_FLOAT_EQ(analysis->sessions[1].K, 1);
    EXPECT_FLOAT_EQ(analysis->optimalTime, 9);
    // With K the first session scores 1 h x 3 = 3 against 1.5 for the last; by length alone 1.5 h
    // beats 1 h.
    analysis->useK = false;
    analysis->Weigh();
    EXPECT_FLOAT_EQ(analysis->optimalTime, 20);
}

}  // namespace
