/*
 * Keeps a list of named timers, mirrors it in one JSON preference entry and calls listeners about
 * once a second. Awake fills the list; creating, restarting or removing a timer writes the whole
 * list back through Save, while code that edits a Timer directly must call Save itself. The tick
 * coroutine is started by the first listener and stopped when pruning finds none left. It neither
 * checks timers for their end nor removes them: listeners get a bare signal and ask for the times
 * they need.
 */
#include "game/core/TimerManager.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <utility>

#include "engine/core/Format.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "engine/core/Schema.h"
#include "engine/core/Time.h"
#include "game/core/StoredEntry.h"
#include "game/core/TimeService.h"

namespace {

const std::string kTimersKey = "TimersData";

// Reads {"timers":[{"ID":..,"startTime":..,"duration":..},...]}; a missing member keeps its
// default. False, with the reason, for anything else.
bool ReadTimers(std::string_view text, std::vector<Timer>& out, bool& hasTimers, std::string& error) {
    nlohmann::ordered_json j;
    if (!engine::json::tryParse(text, j, &error)) return false;
    if (!j.is_object()) {
        error = std::string("expected a JSON object, found ") + j.type_name();
        return false;
    }
    auto list = j.find("timers");
    // A missing "timers" member is no error: the caller sees `hasTimers` false and leaves its list
    // as it was.
    hasTimers = list != j.end();
    if (!hasTimers) return true;
    if (!list->is_array()) {
        error = std::string("\"timers\" is not an array but ") + list->type_name();
        return false;
    }
    // One bad element fails the whole read, and `out` may by then hold the timers before it, so it
    // is meaningful only when the result is true.
    for (size_t i = 0; i < list->size(); ++i) {
        const auto& e = (*list)[i];
        const std::string where = "timer " + std::to_string(i);
        if (!e.is_object()) {
            error = where + " is not an object";
            return false;
        }
        Timer t;
        if (auto m = e.find("ID"); m != e.end()) {
            if (!m->is_string()) {
                error = where + ": \"ID\" is not a string";
                return false;
            }
            t.ID = m->get<std::string>();
        }
        for (auto [member, field] : {std::pair{"startTime", &t.startTime}, std::pair{"duration", &t.duration}}) {
            auto m = e.find(member);
            if (m == e.end()) continue;
            if (!m->is_number()) {
                error = where + ": \"" + member + "\" is not a number";
                return false;
            }
            *field = m->get<double>();
        }
        out.push_back(std::move(t));
    }
    return true;
}

// Keeps a listener's standard exception from reaching the loop around it, so the remaining
// listeners are still called and the tick coroutine goes on.
template <class F>
void CallListener(F&& call) {
    try {
        call();
    } catch (const std::exception& e) {
        engine::Log::Error("Timer listener failed: {0}", e.what());
    }
}

}  // namespace

void TimerManager::describe(engine::Schema&) {}
ENGINE_REGISTER(TimerManager)

void TimerManager::Awake() {
    std::string text = ReadStoredText(kTimersKey);
    if (IsBlankText(text)) return;
    std::vector<Timer> loaded;
    bool hasTimers = false;
    std::string error;
    if (!ReadTimers(text, loaded, hasTimers, error)) {
        KeepUnreadableEntry(kTimersKey, error);
        return;
    }
    if (!hasTimers) return;
    // Reached only after the whole text has been read, so a failed read never leaves a half-filled
    // list.
    timersData.timers.clear();
    for (Timer& t : loaded) {
        auto timer = std::make_shared<Timer>(std::move(t));
        // The owner is not part of the stored entry, so it is set again on loading; Timer::Remove
        // depends on it.
        timer->owner = engine::Ref<ITimerManager>(this);
        timersData.AddTimer(std::move(timer));
    }
}

void TimerManager::Save() {
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    for (const auto& t : timersData.timers)
        list.push_back({{"ID", t->ID}, {"startTime", t->startTime}, {"duration", t->duration}});
    nlohmann::ordered_json j = nlohmann::ordered_json::object();
    j["timers"] = std::move(list);
    std::string text = engine::json::dumpCompact(j);
    engine::Prefs::SetString(kTimersKey, text);
    engine::Log::Info("Save timerData:" + text);
}

std::shared_ptr<Timer> TimerManager::GetTimerOrNull(const std::string& id) {
    // The first match wins, should the stored list hold the same ID twice.
    for (const auto& t : timersData.timers)
        if (t->ID == id) return t;
    return nullptr;
}

std::shared_ptr<Timer> TimerManager::CreateTimerOrReturnExists(const std::string& id, double duration) {
    // JSON has no form for NaN or infinity, so such a length could not be stored and read back.
    if (!std::isfinite(duration)) {
        engine::Log::Error("Timer {0}: the length {1} is not a number of seconds; 0 is used", id, duration);
        duration = 0;
    }
    double now = TimeService::Now();
    std::shared_ptr<Timer> timer = GetTimerOrNull(id);
    // An existing timer is restarted from now with the new length, and whoever holds the shared
    // pointer sees the change. A caller that wants a running countdown left alone must ask
    // GetTimerOrNull first.
    if (timer) {
        engine::Log::Info("Update timer " + id);
        timer->Update(now, duration);
    } else {
        engine::Log::Info("Create timer " + id);
        timer = std::make_shared<Timer>(id, now, duration);
        timer->owner = engine::Ref<ITimerManager>(this);
        timersData.AddTimer(timer);
    }
    Save();
    return timer;
}

void TimerManager::RemoveTimer(const std::string& id) {
    // `id` may be the removed timer's own ID.
    const std::string key = id;
    auto it = std::find_if(timersData.timers.begin(), timersData.timers.end(),
                           [&](const std::shared_ptr<Timer>& t) { return t->ID == key; });
    // An unknown ID ends here, with nothing saved and no listener told.
    if (it == timersData.timers.end()) return;
    timersData.timers.erase(it);
    engine::Log::Info("Timer " + key + " удалён");
    Save();
    // Listeners hear of the removal only once the list and the stored entry are up to date. The
    // copy lets them register or unregister during the loop.
    auto snapshot = tickerListeners;
    for (size_t i = snapshot.size(); i-- > 0;) {
        ITickerListener* l = snapshot[i].get();
        // The second test skips a listener that an earlier callback of this same loop has
        // unregistered.
        if (l && IsRegistered(l)) CallListener([&] { l->RemoveListener(key); });
    }
}

void TimerManager::GetFormattedTimerByTimerID(const std::string& timerID, TimeFormat timeFormat,
                                              std::function<void(const std::string&)> onUpdate,
                                              std::function<void()> onTimesUp, std::function<void()> onTimerNotFound) {
    // The callbacks run before this method returns. An ended timer gets onUpdate with the text for
    // 0 and then onTimesUp; a missing one gets only onTimerNotFound.
    std::shared_ptr<Timer> timer = GetTimerOrNull(timerID);
    if (!timer) {
        engine::Log::Info("Таймер " + timerID + " не найден");
        if (onTimerNotFound) onTimerNotFound();
        return;
    }
    // Rounding down makes 0.4 seconds left count as 0, so onTimesUp can come up to a second before
    // Timer::IsTimeUp turns true.
    double exact = std::floor(timer->GetLeftTime());
    long long left = 0;
    // NaN would make the cast below undefined, so it is split off here; the limits of 1e18 either
    // way fit a long long.
    if (std::isnan(exact)) engine::Log::Error("Timer {0} has no readable left time; it shows 0", timerID);
    else left = static_cast<long long>(std::clamp(exact, -1e18, 1e18));
    if (onUpdate) onUpdate(GetFormatTime(std::max(left, 0LL), timeFormat));
    if (onTimesUp && left <= 0) onTimesUp();
}

std::string TimerManager::GetFormatTime(long long seconds, TimeFormat timeFormat) {
    if (seconds < 0) seconds = 0;
    switch (timeFormat) {
        case TimeFormat::ms:
            // Whole hours are left out: 3725 seconds show as "02:05".
            return engine::Format("{0:00}:{1:00}", seconds / 60 % 60, seconds % 60);
        case TimeFormat::hms:
            // Whole days are left out: 90061 seconds, a day and 01:01:01, show as "01:01:01".
            return engine::Format("{0:00}:{1:00}:{2:00}", seconds / 3600 % 24, seconds / 60 % 60, seconds % 60);
        case TimeFormat::dhm:
            return std::to_string(seconds);
    }
    engine::Log::Error("Unknown time format {0}; the seconds are shown as a number", static_cast<int>(timeFormat));
    return std::to_string(seconds);
}

bool TimerManager::IsRegistered(const ITickerListener* listener) const {
    return std::any_of(tickerListeners.begin(), tickerListeners.end(),
                       [&](const engine::Ref<ITickerListener>& r) { return r.get() == listener; });
}

void TimerManager::PruneDeadListeners() {
    // A reference reads as null once its listener is gone, so listeners that never unregistered
    // are dropped here too.
    std::erase_if(tickerListeners, [](const engine::Ref<ITickerListener>& r) { return r.get() == nullptr; });
    if (tickerListeners.empty()) StopTicker();
}

void TimerManager::StopTicker() {
    if (tickerRoutine.running()) StopCoroutine(tickerRoutine);
    tickerRoutine = {};
}

void TimerManager::AddTickerListener(ITickerListener* tickerListener) {
    if (!tickerListener) {
        engine::Log::Error("AddTickerListener: no listener given");
        return;
    }
    // If only dead listeners were left, this stops the old tick, and the registration below starts
    // a new one.
    PruneDeadListeners();
    if (!IsRegistered(tickerListener)) {
        tickerListeners.emplace_back(tickerListener);
        if (!tickerRoutine.running()) tickerRoutine = StartCoroutine(Ticker());
    }
    // Runs even for a listener already registered, so a caller gets its update without waiting for
    // the next tick.
    UpdateAll();
}

void TimerManager::RemoveTickerListener(ITickerListener* tickerListener) {
    std::erase_if(tickerListeners, [&](const engine::Ref<ITickerListener>& r) { return r.get() == tickerListener; });
    PruneDeadListeners();
}

void TimerManager::UpdateAll() {
    PruneDeadListeners();
    auto snapshot = tickerListeners;
    for (size_t i = snapshot.size(); i-- > 0;) {
        ITickerListener* l = snapshot[i].get();
        if (l && IsRegistered(l)) CallListener([&] { l->UpdateListener(); });
    }
}

engine::Routine TimerManager::Ticker() {
    // Starting at 1 makes the first step, which runs at once, fire; the excess of a long frame
    // carries over, so the following frames fire once each until it is used up.
    double t = 1;
    for (;;) {
        // Unscaled time keeps the tick going while the game's time scale is 0.
        t += engine::Time::unscaledDeltaTime();
        if (t >= 1) {
            UpdateAll();
            // Here t is at least 1, so this equals t - 1. From 0.25, a frame of 2.5 seconds fires
            // once and leaves 1.75; a next frame of 0.02 fires again and leaves 0.77.
            t = std::fabs(1 - t);
        }
        co_await engine::NextFrame();
    }
}
