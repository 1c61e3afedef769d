/*
 * Tests how the wallet spends, caps and restores hearts, and how a scene component passes on
 * changes of one wallet item. Instead of waiting, the tests move clock.now forward and call
 * CheckHearts, which turns the time since the start of HeartsTimer into hearts. Each test gets its
 * own engine, options, timer service and wallet, and begins with a full wallet of three hearts.
 * Counts set through SetHearts are silent, so they add nothing to the recorded events.
 */
#include <climits>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "GameCoreFixtures.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "game/core/GameManager.h"
#include "game/core/Options.h"
#include "game/core/TimerManager.h"
#include "game/core/Wallet.h"
#include "game/core/WalletListener.h"

using engine::Prefs;
using ::testing::ElementsAre;

namespace {

// A wallet with hearts in use, its options and the timer service on a running engine.
class HeartsTest : public gamecoretest::StoreTest {
protected:
    // The timer service has to exist before the wallet, which is handed a pointer to it, and
    // UseHearts is switched on before the wallet is built.
    HeartsTest() {
        options.SetValue("UseHearts", true, true);
        timers = engine::GameObject::Create("GameManager")->AddComponent<TimerManager>();
        wallet = std::make_unique<Wallet>(&options, timers);
        wallet->onItemUpdated().add([this](const std::string& key) { events.push_back(key); });
    }
    void SetHearts(int n) { wallet->SetValue("Hearts", n, true); }
    // What a restarted timer service would read.
    double StoredHeartsTimerStart() {
        // The second TimerManager took no part in the changes made in memory, so a start time it
        // knows must have been stored; -1 means it found no timer.
        auto* reloaded = engine::GameObject::Create("Reloaded")->AddComponent<TimerManager>();
        auto t = reloaded->GetTimerOrNull("HeartsTimer");
        return t ? t->startTime : -1;
    }

    // Members are destroyed in reverse order, so the wallet goes before the options it points to
    // and before the engine.
    engine::Engine engine;
    Options options;
    TimerManager* timers = nullptr;
    std::unique_ptr<Wallet> wallet;
    std::vector<std::string> events;
};

}  // namespace

TEST_F(HeartsTest, SpendingAHeartStartsTheRestoreTimer) {
    EXPECT_EQ(wallet->AddHeart(-1), 2);
    EXPECT_EQ(wallet->GetValue<int>("Hearts"), 2);
    EXPECT_THAT(events, ElementsAre("Hearts"));
    auto timer = timers->GetTimerOrNull("HeartsTimer");
    ASSERT_TRUE(timer);
    EXPECT_EQ(timer->startTime, clock.now);
    EXPECT_EQ(timer->duration, 30.0);
}

// From 3 hearts, taking 10 stops at 0, not -7. Adding INT_MAX to 0 just fits; the second addition
// would overflow an int and has to stay at INT_MAX.
TEST_F(HeartsTest, HeartsAreClampedBetweenZeroAndTheLargestInteger) {
    EXPECT_EQ(wallet->AddHeart(-10), 0);
    EXPECT_FALSE(wallet->IsHeartsEnough());
    EXPECT_EQ(wallet->AddHeart(INT_MAX), INT_MAX);
    EXPECT_EQ(wallet->AddHeart(INT_MAX), INT_MAX);
    EXPECT_FALSE(timers->GetTimerOrNull("HeartsTimer")) << "at or above the maximum there is no countdown";
}

// With a period of 30, 75 passed is two periods and 15 over, so 1 heart becomes 3 and the start
// lands 15 before now. 200 passed is six periods and 20 over: only three hearts fit, but the start
// still moves by all 180.
struct RestoreCase {
    int hearts;
    double passed;
    int heartsAfter;
    bool timerKept;
    double startBeforeNow;  // where the carried-over part of the period puts the timer's start
};

class HeartsRestore : public HeartsTest, public ::testing::WithParamInterface<RestoreCase> {};

TEST_P(HeartsRestore, EarnedPeriodsAddHeartsAndTheRunningPartCarriesOver) {
    const RestoreCase& c = GetParam();
    SetHearts(c.hearts);
    // The handle is kept across CheckHearts because the start is checked even in the cases where
    // the service no longer lists the timer.
    auto timer = timers->CreateTimerOrReturnExists("HeartsTimer", 30);
    clock.now += c.passed;
    wallet->CheckHearts();
    EXPECT_EQ(wallet->GetValue<int>("Hearts"), c.heartsAfter);
    EXPECT_EQ(timer->startTime, clock.now - c.startBeforeNow);
    ASSERT_EQ(bool(timers->GetTimerOrNull("HeartsTimer")), c.timerKept);
    if (c.timerKept) {
        EXPECT_EQ(StoredHeartsTimerStart(), clock.now - c.startBeforeNow) << "the moved start is written at once";
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, HeartsRestore,
                         ::testing::Values(RestoreCase{1, 75, 3, false, 15},   // two periods reach the maximum
                                           RestoreCase{0, 45, 1, true, 15},    // one period, one to go
                                           RestoreCase{0, 200, 3, false, 20},  // more periods than room: all count for the carry
                                           RestoreCase{2, 29, 2, true, 29}));  // not a whole period yet

TEST_F(HeartsTest, ARestoreTimeThatIsNotPositiveGrantsNothing) {
    options.SetValue("HeartRestoreTime", 0.0, true);
    SetHearts(1);
    timers->CreateTimerOrReturnExists("HeartsTimer", 30);
    clock.now += 1000;
    // Capturing starts just before CheckHearts, so the single error counted comes from that call.
    engine::LogCapture log;
    wallet->CheckHearts();
    EXPECT_EQ(wallet->GetValue<int>("Hearts"), 1);
    EXPECT_EQ(log.errorCount(), 1);
}

TEST_F(HeartsTest, OnFinishHeartTimerAddsOneHeart) {
    SetHearts(1);
    wallet->OnFinishHeartTimer("ignored");
    EXPECT_EQ(wallet->GetValue<int>("Hearts"), 2);
}

// ---- the scene component that watches one wallet item ----

namespace {

class WalletListenerTest : public HeartsTest {
protected:
    WalletListenerTest() {
        // The listener is given only an item name, never the wallet itself, so the holder gets the
        // wallet before the component is added.
        holder()->SetWallet(wallet.get());
        host = engine::GameObject::Create("LivesPanel");
        listener = static_cast<WalletListener*>(host->AddComponent("WalletListener"));
        listener->walletItem = "Hearts";
        listener->onWalletUpdate.AddListener([this] { ++updates; });
    }

    // The wallet goes before the engine: the holder lets go of it first.
    ~WalletListenerTest() override { holder()->SetWallet(static_cast<IWallet*>(nullptr)); }
    static GameManager* holder() { return static_cast<GameManager*>(GameManager::Instance()); }

    engine::GameObject* host = nullptr;
    WalletListener* listener = nullptr;
    int updates = 0;
};

}  // namespace

TEST_F(WalletListenerTest, RaisesItsEventOnlyForItsItemAndOnlyWhileEnabled) {
    ASSERT_NE(listener, nullptr);
    wallet->SetValue("Hearts", 2);
    wallet->SetValue("RewardedCounter", 1);
    wallet->SetValue("Hearts", 1, /*silent*/ true);
    EXPECT_EQ(updates, 1);

    // The change to 3 made while disabled is not made up for later: after enabling, only the
    // AddHeart call raises the count, from 1 to 2.
    listener->setEnabled(false);
    wallet->SetValue("Hearts", 3);
    EXPECT_EQ(updates, 1);

    listener->setEnabled(true);
    wallet->AddHeart(-1);
    EXPECT_EQ(updates, 2);
}

TEST_F(WalletListenerTest, ADestroyedListenerIsNeverCalledAgain) {
    // The wallet outlives the listener here, so a subscription left behind would be called by the
    // next SetValue.
    engine.DestroyImmediate(host);
    wallet->SetValue("Hearts", 2);
    EXPECT_EQ(updates, 0);
}
