/*
 * Gives the current time as seconds since 1970 and converts between such numbers and millisecond
 * dates. Now() and NowDateTime() both read through one replaceable source, so a substituted clock
 * reaches the callers of either.
 */
#include "game/core/TimeService.h"

#include <cmath>

#include "engine/core/Log.h"

namespace {

// Built on first use, so it is ready even for code that asks for the time during static
// initialisation.
std::function<double()>& nowSource() {
    static std::function<double()> source;
    return source;
}

// The range of dates that a DateTime of the game can name: 0001-01-01 to 9999-12-31 23:59:59.
constexpr double kFirstSecond = -62135596800.0;
constexpr double kLastSecond = 253402300799.0;

}  // namespace

double TimeService::Now() {
    if (nowSource()) return nowSource()();
    auto since = std::chrono::system_clock::now().time_since_epoch();
    return std::chrono::duration<double>(since).count();
}

TimeService::DateTime TimeService::NowDateTime() { return ConvertFromUnixTimestamp(Now()); }

TimeService::DateTime TimeService::ConvertFromUnixTimestamp(double timestamp) {
    // NaN and infinities must stop here, because rounding them to an integer count has no defined
    // result.
    if (!std::isfinite(timestamp) || timestamp < kFirstSecond || timestamp > kLastSecond) {
        engine::Log::Error("Timestamp {0} names no date; 1970-01-01 is used", timestamp);
        return DateTime{};
    }
    auto ms = std::chrono::round<std::chrono::milliseconds>(std::chrono::duration<double>(timestamp));
    return DateTime{ms};
}

long long TimeService::ConvertToUnixTimestamp(DateTime date) {
    // Floor differs from truncation before 1970: half a second before the epoch gives -1, not 0.
    return std::chrono::floor<std::chrono::seconds>(date.time_since_epoch()).count();
}

void TimeService::SetNowSource(std::function<double()> source) { nowSource() = std::move(source); }
