/*
 * Converts between local seconds held as doubles and calendar points, and does the day and weekday
 * arithmetic on them. Both forms count from 1970-01-01 00:00 on the local clock with no zone
 * applied, so cutting to whole days gives local midnight directly.
 */
#include "game/services/notifications/SLNTimeService.h"

#include <cmath>

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/services/LocalClock.h"

namespace SmartLocalNotificationSystem {
namespace {
constexpr double kFirstSecond = -62135596800.0;  // 0001-01-01 00:00
constexpr double kLastSecond = 253402300799.0;   // 9999-12-31 23:59:59
}  // namespace

double TimeService::Now() { return engine::LocalClock::Now(); }

// Drops the fraction toward the past: 12.9 becomes 12 and -0.5 becomes -1.
double TimeService::ConvertToUnixTimestamp(DateTime date) {
    return double(std::chrono::floor<std::chrono::seconds>(date.time_since_epoch()).count());
}

DateTime TimeService::ConvertFromUnixTimestamp(double timestamp) {
    // The check has to precede the conversion, since casting NaN or a huge double to an integer
    // count is undefined.
    if (!std::isfinite(timestamp) || timestamp < kFirstSecond || timestamp > kLastSecond) {
        engine::Log::Error("Local timestamp {0} names no date; 1970-01-01 is used", timestamp);
        return DateTime{};
    }
    return DateTime{std::chrono::round<std::chrono::milliseconds>(std::chrono::duration<double>(timestamp))};
}

double TimeService::GetStartOfDay(double timestamp) { return ConvertToUnixTimestamp(GetStartOfDate(ConvertFromUnixTimestamp(timestamp))); }

// Floor also holds before 1970: noon on 1969-12-31 goes back to that day's midnight, where a plain
// cast would go forward to 1970-01-01.
DateTime TimeService::GetStartOfDate(DateTime date) { return std::chrono::floor<std::chrono::days>(date); }

DateTime TimeService::NowDate() { return ConvertFromUnixTimestamp(Now()); }

std::string DayOfWeekName(DateTime date) {
    // The order follows c_encoding, where Sunday is 0. These names are also keys in the stored
    // reference week, so changing or translating one would orphan its day.
    static const char* const kNames[] = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};
    const std::chrono::weekday wd{std::chrono::floor<std::chrono::days>(date)};
    return kNames[wd.c_encoding()];
}

// The date's own time is cut off first, so 13:40 with 19, 0, 0 gives 19:00 that day. Values are
// not range checked; hour 24 carries into the next day.
DateTime AtTimeOfDay(DateTime date, int hour, int minute, int second) {
    using namespace std::chrono;
    return TimeService::GetStartOfDate(date) + hours{hour} + minutes{minute} + seconds{second};
}

// Milliseconds are left out, not rounded; a default DateTime reads "1970-01-01 00:00:00".
std::string DateTimeText(DateTime date) {
    using namespace std::chrono;
    const auto day = floor<days>(date);
    const year_month_day ymd{day};
    const hh_mm_ss<milliseconds> t{date - day};
    return engine::Format("{0:0000}-{1:00}-{2:00} {3:00}:{4:00}:{5:00}", int(ymd.year()), unsigned(ymd.month()), unsigned(ymd.day()),
                          t.hours().count(), t.minutes().count(), t.seconds().count());
}

}  // namespace SmartLocalNotificationSystem
