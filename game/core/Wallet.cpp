/*
 * Keeps the heart count and restores hearts from elapsed time. Nothing here ticks: CheckHearts
 * turns the time since the timer's start into hearts whenever it is called. AddHeart stores the
 * count and calls CheckHearts, which calls AddHeart again when hearts are due.
 */
#include "game/core/Wallet.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "engine/core/Log.h"
#include "game/core/ITimerManager.h"
#include "game/core/Options.h"
#include "game/core/TimeService.h"

namespace {
const std::string kHearts = "Hearts";
const std::string kHeartsTimer = "HeartsTimer";
}  // namespace

Wallet::Wallet(IOptions* options, ITimerManager* timerManager)
    : ActiveStorage("Wallet"), options(options), timerManager(timerManager) {
    SetDefaults();
    Load();
}

void Wallet::SetDefaults() { items = {ItemState{kHearts, "3"}}; }

bool Wallet::IsHeartsEnough() { return GetValue<int>(kHearts) > 0; }

int Wallet::AddHeart(int v) {
    if (!options || !options->GetValue<bool>("UseHearts")) return 1;
    // Added in 64 bits, so a large `v` is clamped to INT_MAX instead of overflowing.
    long long sum = static_cast<long long>(GetValue<int>(kHearts)) + v;
    int hearts = static_cast<int>(std::clamp<long long>(sum, 0, INT_MAX));
    SetValue(kHearts, hearts, true);
    CheckHearts();
    itemUpdated(kHearts);
    return hearts;
}

void Wallet::CheckHearts() {
    if (!options) return;
    ITimerManager* timers = timerManager.get();
    if (!timers) {
        engine::Log::Error("Wallet: no timer service; hearts are not restored");
        return;
    }
    int hearts = GetValue<int>(kHearts);
    int maxHearts = options->GetValue<int>("MaxHearts");
    // At the maximum no countdown is kept, so the next one starts fresh after a heart is lost.
    if (hearts >= maxHearts) {
        timers->RemoveTimer(kHeartsTimer);
        return;
    }
    double period = options->GetValue<double>("HeartRestoreTime");
    // Written as a negation so that NaN is refused as well; zero would break the division below.
    if (!(period > 0) || !std::isfinite(period)) {
        engine::Log::Error("Wallet: the heart restore time {0} is not a positive number of seconds; no heart is restored", period);
        return;
    }
    std::shared_ptr<Timer> timer = timers->GetTimerOrNull(kHeartsTimer);
    if (!timer) timer = timers->CreateTimerOrReturnExists(kHeartsTimer, period);
    double now = TimeService::Now();
    double passed = now - timer->startTime;
    double periods = std::trunc(passed / period);
    if (!std::isfinite(periods)) return;
    long long room = static_cast<long long>(maxHearts) - hearts;
    // A clock set back gives negative periods, which count as 0; a long absence is capped at the
    // free room.
    long long add = static_cast<long long>(std::clamp(periods, 0.0, double(room)));
    if (add == 0) return;
    // The part of the current period that has already run carries over.
    timer->startTime = now - (passed - period * periods);
    // The timer must be settled before AddHeart, which re-enters CheckHearts and would grant the
    // same hearts again from the old start. With 1 of 5 hearts, a period of 600 and 1500 seconds
    // passed, 2 hearts are added and the start becomes now - 300.
    if (hearts + add >= maxHearts) timers->RemoveTimer(kHeartsTimer);
    else timers->Save();
    AddHeart(static_cast<int>(add));
}

void Wallet::OnFinishHeartTimer(const std::string&) { AddHeart(1); }
