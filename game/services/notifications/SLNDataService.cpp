/*
 * Picks the session of a day that best marks when the player plays, and splits a session list by
 * start day. The constructor settles each weight up front, so GetOptimalSession only multiplies
 * and compares. Nothing here sorts the sessions: "later" means further on in the list, so the
 * caller's order shapes the chains.
 */
#include "game/services/notifications/SLNDataService.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace SmartLocalNotificationSystem {

// With a gap of 1 and sessions 10:00-10:30, 11:00-11:20 and 15:00-15:10, the first doubles once to
// weight 2 and moves its chain end to 11:20; the third starts too late, so it stays at 2. The
// others weigh 1. A session that misses the chain is skipped without ending the search, and an
// overlapping one has a negative gap and joins.
SLNDataService::SLNDataService(std::vector<Session> sessions, float gap) : sessionsNormalized(std::move(sessions)), maxGap(gap) {
    for (size_t i = 0; i < sessionsNormalized.size(); ++i) {
        Session& s = sessionsNormalized[i];
        float weight = 1;
        float chainEnd = s.GetEndTimeNormalized();
        for (size_t j = i + 1; j < sessionsNormalized.size(); ++j) {
            const Session& next = sessionsNormalized[j];
            const float gapHours = next.GetStartTimeNormalized() - chainEnd;
            if (gapHours < maxGap) {
                // A long chain would overflow to infinity and turn a zero-length score into NaN.
                weight = std::min(weight * 2, std::numeric_limits<float>::max());
                chainEnd = next.GetEndTimeNormalized();
            }
        }
        s.weight = weight;
    }
}

// Half an hour at weight 2 scores 1.0 and beats a lone session of 0.75 hours.
std::optional<Session> SLNDataService::GetOptimalSession() const {
    if (sessionsNormalized.empty()) return std::nullopt;
    const Session* best = &sessionsNormalized.front();
    float bestScore = 0;
    for (const Session& s : sessionsNormalized) {
        const float score = s.GetLengthNormalized() * s.weight;
        if (score > bestScore) {
            bestScore = score;
            best = &s;
        }
    }
    return *best;
}

std::vector<DateTime> SLNDataService::GetAllDates(const std::vector<Session>& sessions) {
    std::vector<DateTime> dates;
    for (const Session& s : sessions) {
        // A session that runs past midnight belongs wholly to the day it starts.
        const DateTime d = TimeService::ConvertFromUnixTimestamp(TimeService::GetStartOfDay(s.startTime));
        if (std::find(dates.begin(), dates.end(), d) == dates.end()) dates.push_back(d);
    }
    std::sort(dates.begin(), dates.end());
    return dates;
}

std::vector<Session> SLNDataService::GetSessionsByDate(DateTime dateTime, const std::vector<Session>& sessions) {
    std::vector<Session> out;
    for (const Session& s : sessions)
        if (TimeService::ConvertFromUnixTimestamp(TimeService::GetStartOfDay(s.startTime)) == dateTime) out.push_back(s);
    return out;
}

// Single precision holds whole seconds exactly up to 16,777,216, about 194 days of play.
float SLNDataService::GetCommonValueOfSessions(const std::vector<Session>& sessions) {
    float total = 0;
    for (const Session& s : sessions) total += float(s.GetSessionLength());
    return total;
}

}  // namespace SmartLocalNotificationSystem
