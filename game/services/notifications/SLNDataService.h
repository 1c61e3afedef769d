#pragma once
// The weighting of one day's sessions: a session weighs 2 to the power of the later sessions
// chained to it (each starting less than `maxGap` hours after the chain's end), and the optimal
// session is the one with the largest length in hours times weight.
#include <optional>
#include <vector>

#include "game/services/notifications/SLNTimeService.h"
#include "game/services/notifications/Session.h"

namespace SmartLocalNotificationSystem {

class SLNDataService {
public:
    SLNDataService(std::vector<Session> sessions, float maxGap);

    const std::vector<Session>& GetNormalizedSessions() const { return sessionsNormalized; }
    /// The first session with the strictly largest score; the first one when none scores above
    /// 0; nothing for an empty day.
    std::optional<Session> GetOptimalSession() const;

    /// 00:00 of each session's start day, once each, ascending.
    static std::vector<DateTime> GetAllDates(const std::vector<Session>& sessions);
    /// The sessions, in order, whose start day's 00:00 is `dateTime`.
    static std::vector<Session> GetSessionsByDate(DateTime dateTime, const std::vector<Session>& sessions);
    /// Seconds of play: the sum of the lengths, in single precision.
    static float GetCommonValueOfSessions(const std::vector<Session>& sessions);

private:
    std::vector<Session> sessionsNormalized;
    float maxGap = 1;
};

}  // namespace SmartLocalNotificationSystem
