#pragma once
// The notification system's clock: the device's local date and time with no time zone, counted
// in seconds since 1970-01-01 00:00. Weekdays and midnights follow the local calendar.
#include <chrono>
#include <string>

namespace SmartLocalNotificationSystem {

/// A local date and time, to the millisecond, with no time zone.
using DateTime = std::chrono::sys_time<std::chrono::milliseconds>;

class TimeService {
public:
    /// Local seconds, with fractions, from 1970-01-01 00:00 to now (engine::LocalClock).
    static double Now();
    /// Whole seconds, rounded down, from 1970-01-01 00:00 to `date`.
    static double ConvertToUnixTimestamp(DateTime date);
    /// 1970-01-01 00:00 plus `timestamp` seconds, to the millisecond. A value that is not finite
    /// or lies outside the years 1 to 9999 is logged and gives 1970-01-01.
    static DateTime ConvertFromUnixTimestamp(double timestamp);
    /// The timestamp of 00:00 of the day that holds `timestamp`.
    static double GetStartOfDay(double timestamp);
    static DateTime GetStartOfDate(DateTime date);
    static DateTime NowDate();
};

/// The English weekday name of `date` ("Sunday" .. "Saturday").
std::string DayOfWeekName(DateTime date);
/// `date`'s day at hour:minute:second.
DateTime AtTimeOfDay(DateTime date, int hour, int minute, int second);
/// "YYYY-MM-DD HH:MM:SS".
std::string DateTimeText(DateTime date);

}  // namespace SmartLocalNotificationSystem
