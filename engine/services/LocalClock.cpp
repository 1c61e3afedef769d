/*
 * Keeps a naive local time as a pair: local seconds, and the engine's unscaled time at which they
 * held. Reading adds the engine time passed since then, so a running clock does not consult the
 * system again and a daylight saving change does not move it.
 */
#include "engine/services/LocalClock.h"

#include <chrono>
#include <ctime>

#include "engine/core/Time.h"

namespace engine {
namespace {
std::optional<double>& startSetting() {
    static std::optional<double> s;
    return s;
}
}  // namespace

double SystemLocalSeconds() {
    using namespace std::chrono;
    const auto now = system_clock::now();
    const std::time_t t = system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&t, &local);
    // The local calendar fields, counted as if they were UTC: a naive local timestamp.
    const auto day = sys_days{year{local.tm_year + 1900} / month{unsigned(local.tm_mon + 1)} / unsigned(local.tm_mday)};
    const double whole = double(day.time_since_epoch().count()) * 86400.0 + local.tm_hour * 3600.0 + local.tm_min * 60.0 + local.tm_sec;
    // to_time_t may round instead of truncating, so a fraction outside 0 to 1 is dropped.
    const double fraction = duration<double>(now.time_since_epoch()).count() - double(t);
    return whole + (fraction > 0 && fraction < 1 ? fraction : 0);
}

void LocalClock::SetStartTime(std::optional<double> localSeconds) { startSetting() = localSeconds; }

LocalClock::LocalClock() : start_(startSetting() ? *startSetting() : SystemLocalSeconds()), offset_(Engine::current().time().unscaledTime) {}

double LocalClock::now() const { return start_ + (Engine::current().time().unscaledTime - offset_); }

// Both fields move together: setting 1000 at engine time 50 makes now() read 1005 at engine time
// 55.
void LocalClock::SetNow(double localSeconds) {
    start_ = localSeconds;
    offset_ = Engine::current().time().unscaledTime;
}

}  // namespace engine
