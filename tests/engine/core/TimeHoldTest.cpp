// Holding game time: the scale found comes back on release, a second hold keeps the first
// scale, a dropped hold gives nothing back.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/core/TimeHold.h"

using engine::Time;
using engine::TimeHold;

TEST(TimeHold, ReleaseGivesBackTheScaleFound) {
    engine::Engine e;
    // Zero is among the scales because a hold taken while time already stands still must return to
    // 0 and not to a default of 1.
    for (float found : {1.0f, 0.5f, 0.0f, 2.0f}) {
        SCOPED_TRACE(found);
        Time::setTimeScale(found);
        TimeHold hold;
        hold.Hold();
        EXPECT_EQ(Time::timeScale(), 0.0f);
        EXPECT_TRUE(hold.holding());
        hold.Release();
        EXPECT_EQ(Time::timeScale(), found);
        EXPECT_FALSE(hold.holding());
    }
}

TEST(TimeHold, WhatTheReleaseGivesBack) {
    struct Case {
        const char* what;
        float found;
        // A plain function pointer is enough because the lambdas capture nothing; each gets the
        // hold and runs between Hold() and Release(). In the Drop row the scale stays at the 0
        // that Hold() set, since the later Release() has nothing left to restore.
        void (*between)(TimeHold&);
        float afterRelease;
    } cases[] = {
        {"a second hold keeps the first scale", 0.75f, [](TimeHold& h) { h.Hold(); }, 0.75f},
        {"a dropped hold gives nothing back", 1, [](TimeHold& h) { h.Drop(); }, 0},
        {"a changed found scale comes back", 0, [](TimeHold& h) { h.SetFound(1); }, 1},
    };
    engine::Engine e;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Time::setTimeScale(c.found);
        TimeHold hold;
        hold.Hold();
        c.between(hold);
        hold.Release();
        EXPECT_EQ(Time::timeScale(), c.afterRelease);
    }
}

TEST(TimeHold, SecondReleaseDoesNothing) {
    engine::Engine e;
    Time::setTimeScale(0.75f);
    TimeHold hold;
    hold.Hold();
    hold.Release();
    // A new scale is set between the two releases so that a second restore would be visible: it
    // would bring back 0.75 over 0.25.
    Time::setTimeScale(0.25f);
    hold.Release();
    EXPECT_EQ(Time::timeScale(), 0.25f);
}

TEST(TimeHold, ReleaseAfterTheEngineIsGoneIsSafe) {
    // Declared outside the block so that it outlives the Engine; Release() must still end the hold
    // when no engine exists.
    TimeHold hold;
    {
        engine::Engine e;
        hold.Hold();
    }
    hold.Release();
    EXPECT_FALSE(hold.holding());
}
