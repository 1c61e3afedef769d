#pragma once
// The timer service: a component on the service holder's persistent object. Timers are kept in
// the preference entry "TimersData" as {"timers":[{"ID":..,"startTime":..,"duration":..}]}.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "game/core/ITimerManager.h"

/// Every timer, in creation order.
struct TimersData {
    std::vector<std::shared_ptr<Timer>> timers;

    /// A new list holding the timers.
    std::vector<std::shared_ptr<Timer>> ToList() const { return timers; }
    void AddTimer(std::shared_ptr<Timer> timer) { timers.push_back(std::move(timer)); }
};

class TimerManager : public engine::Behaviour, public ITimerManager {
    ENGINE_COMPONENT(TimerManager)
public:
    /// Reads "TimersData"; an absent or empty entry gives no timers, and timers whose time is up
    /// load like any other. An entry that cannot be read is logged and kept under
    /// "TimersData.unreadable".
    void Awake() override;

    void AddTickerListener(ITickerListener* tickerListener) override;
    std::shared_ptr<Timer> CreateTimerOrReturnExists(const std::string& id, double duration) override;
    std::shared_ptr<Timer> GetTimerOrNull(const std::string& id) override;
    void RemoveTickerListener(ITickerListener* tickerListener) override;
    void RemoveTimer(const std::string& id) override;
    void GetFormattedTimerByTimerID(const std::string& timerID, TimeFormat timeFormat,
                                    std::function<void(const std::string&)> onUpdate,
                                    std::function<void()> onTimesUp = {},
                                    std::function<void()> onTimerNotFound = {}) override;
    void Save() override;

    /// `seconds` (negative shows as 0) in the text form `timeFormat`: "mm:ss", "hh:mm:ss" or the
    /// plain number of seconds.
    static std::string GetFormatTime(long long seconds, TimeFormat timeFormat);

    /// True while the once-a-second tick runs (exactly while a listener is registered).
    bool TickerRunning() const { return tickerRoutine.running(); }
    /// A copy of the list of timers, in creation order.
    std::vector<std::shared_ptr<Timer>> Timers() const { return timersData.ToList(); }

private:
    engine::Routine Ticker();
    /// UpdateListener on every listener, the last registered first; listeners may unregister
    /// themselves (or others) meanwhile.
    void UpdateAll();
    void PruneDeadListeners();
    bool IsRegistered(const ITickerListener* listener) const;
    void StopTicker();

    TimersData timersData;
    std::vector<engine::Ref<ITickerListener>> tickerListeners;
    engine::RoutineHandle tickerRoutine;
};
