#pragma once
// The clock of the named timers and the stored dates: seconds since 1970-01-01 00:00:00 UTC.
#include <chrono>
#include <functional>

class TimeService {
public:
    /// A UTC date and time, to the millisecond.
    using DateTime = std::chrono::sys_time<std::chrono::milliseconds>;

    /// Seconds, with the fraction, from 1970-01-01 00:00:00 UTC to now.
    static double Now();
    /// The current UTC date and time (1970-01-01 plus Now() seconds).
    static DateTime NowDateTime();
    /// 1970-01-01 00:00:00 UTC plus `timestamp` seconds, to the millisecond. A timestamp that is
    /// not finite or lies outside the years 1 to 9999 is logged at error level and gives 1970-01-01.
    static DateTime ConvertFromUnixTimestamp(double timestamp);
    /// Whole seconds (rounded down) from 1970-01-01 00:00:00 UTC to `date`.
    static long long ConvertToUnixTimestamp(DateTime date);

    /// Replaces the clock that Now() reads (tests); an empty function restores the system clock.
    static void SetNowSource(std::function<double()> source);
};
