#pragma once
// Persistent named countdowns, their text forms, and the once-a-second tick for what shows them.
#include <functional>
#include <memory>
#include <string>

#include "game/core/Timer.h"

/// Text forms of a remaining time.
enum class TimeFormat {
    ms = 0,   ///< "mm:ss"; whole hours are dropped (3725 s shows "02:05")
    hms = 1,  ///< "hh:mm:ss"; whole days are dropped
    dhm = 2,  ///< the number of seconds as plain digits
};

/// Something that shows a countdown: called once a second while registered.
class ITickerListener {
public:
    virtual ~ITickerListener() = default;
    /// Called once a second (unscaled time) while registered, and at once on each registration.
    virtual void UpdateListener() = 0;
    /// The timer `id` has been removed.
    virtual void RemoveListener(const std::string& id) = 0;
};

class ITimerManager {
public:
    virtual ~ITimerManager() = default;
    /// Registers `tickerListener` once (by identity) and starts the tick if it is not running;
    /// then updates every registered listener at once, the last registered first.
    virtual void AddTickerListener(ITickerListener* tickerListener) = 0;
    /// Starts timer `id` from now for `duration` seconds: an existing one is always restarted,
    /// never returned unchanged. Written at once.
    virtual std::shared_ptr<Timer> CreateTimerOrReturnExists(const std::string& id, double duration) = 0;
    /// The live timer `id` (changes to it are kept and written with the next save), or null.
    virtual std::shared_ptr<Timer> GetTimerOrNull(const std::string& id) = 0;
    /// Unregisters `tickerListener`; the tick stops with the last one.
    virtual void RemoveTickerListener(ITickerListener* tickerListener) = 0;
    /// Removes timer `id`, writes the timers, then tells every listener (the last registered
    /// first). Nothing happens when there is no such timer.
    virtual void RemoveTimer(const std::string& id) = 0;
    /// Shows timer `timerID`: `onUpdate` gets its left time in whole seconds (rounded down, at
    /// least 0) in `timeFormat`; then `onTimesUp` runs when that left time is 0 or less. A missing
    /// timer is logged and reported through `onTimerNotFound`. Each callback may be empty.
    virtual void GetFormattedTimerByTimerID(const std::string& timerID, TimeFormat timeFormat,
                                            std::function<void(const std::string&)> onUpdate,
                                            std::function<void()> onTimesUp = {},
                                            std::function<void()> onTimerNotFound = {}) = 0;
    /// Writes every timer now, with the changes made to live timers.
    virtual void Save() = 0;
};
