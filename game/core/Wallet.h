#pragma once
// The hearts wallet "Wallet": the player's hearts, restored over time by the timer "HeartsTimer",
// and a few counters ("FirstRunDate", "InterstitialCounter", "RewardedCounter").
#include <string>

#include "engine/core/Object.h"
#include "game/core/ActiveStorage.h"

class IOptions;
class ITimerManager;

class IWallet : public virtual IActiveStorage {
public:
    /// Adds `v` hearts (may be negative) and returns the new count; returns 1 and changes nothing
    /// while the option "UseHearts" is off.
    virtual int AddHeart(int v) = 0;
    /// Adds the hearts earned on "HeartsTimer" since it started, one per "HeartRestoreTime" seconds.
    virtual void CheckHearts() = 0;
    /// True when "Hearts" is above 0.
    virtual bool IsHeartsEnough() = 0;
};

class Wallet : public ActiveStorage, public IWallet {
public:
    /// The wallet reads the hearts rules from `options` (which must outlive it) and keeps its
    /// countdown in `timerManager`. Starts from the defaults, then a stored wallet replaces them.
    Wallet(IOptions* options, ITimerManager* timerManager);

    /// The items become exactly "Hearts" = "3".
    void SetDefaults() override;

    int AddHeart(int v) override;
    void CheckHearts() override;
    bool IsHeartsEnough() override;

    /// Adds one heart; `id` is ignored.
    void OnFinishHeartTimer(const std::string& id);

private:
    IOptions* options;
    engine::Ref<ITimerManager> timerManager;
};
