#pragma once
// The reference week: for each weekday the sessions of the busiest day seen for it (renewed once
// it is old), stored under "ReferenceWeek". Every operation reads the stored week afresh.
#include <optional>
#include <string>
#include <vector>

#include "game/services/notifications/Session.h"

namespace SmartLocalNotificationSystem {

class SLNReferenceDays {
public:
    static constexpr const char* kKey = "ReferenceWeek";

    struct ReferenceDay {
        /// The English weekday name.
        std::string dayOfWeek;
        std::vector<Session> sessions;
        /// Local seconds at which this day was last written.
        double updatedTime = 0;

        ReferenceDay() = default;
        ReferenceDay(std::string name, std::vector<Session> list) : dayOfWeek(std::move(name)), sessions(std::move(list)) {}
    };

    struct ReferenceWeek {
        /// At most one day per weekday name, in the order the names were first added.
        std::vector<ReferenceDay> days;

        bool FromJSON(const std::string& json, std::string* error = nullptr);
        std::string ToJSON() const;
        std::vector<ReferenceDay> GetDaysList() const { return days; }
    };

    /// The stored week; empty when missing. An unreadable entry is logged and kept aside.
    static ReferenceWeek LoadReferenceWeek();
    static void SaveReferenceWeek(const ReferenceWeek& referenceWeek);
    static void ClearReferenceWeek();

    /// The first stored day of that name.
    std::optional<ReferenceDay> GetReferenceDayOfWeek(const std::string& dayOfWeek) const;
    /// Stores `sessions` as the day `dayOfWeek`, written now: in place of the first day of that
    /// name, or appended.
    void UpdateDayOfWeek(const std::string& dayOfWeek, const std::vector<Session>& sessions) const;
};

}  // namespace SmartLocalNotificationSystem
