#pragma once
// One play session on the local clock, and the stored lists of sessions.
#include <string>
#include <vector>

namespace SmartLocalNotificationSystem {

struct Session {
    /// Local seconds at which the session began.
    double startTime = 0;
    /// Local seconds of the latest moment recorded for it.
    double endTime = 0;
    /// Working value of the weighting; never stored.
    float weight = 0;

    /// Starts and ends now.
    Session();
    Session(double start, double end) : startTime(start), endTime(end) {}

    float Weight() const { return weight; }
    void SetWeight(float w) { weight = w; }
    /// Seconds, end minus start; 0 when not positive.
    double GetSessionLength() const;
    /// Hours from 00:00 of the start day to the start.
    float GetStartTimeNormalized() const;
    /// Hours from 00:00 of the start day to the end (above 24 past midnight).
    float GetEndTimeNormalized() const;
    /// End hours minus start hours, not clamped.
    float GetLengthNormalized() const;
};

/// A JSON list of sessions as stored: {"sessions":[{"startTime":..,"endTime":..}]}.
struct AllSessions {
    std::vector<Session> sessions;

    AllSessions() = default;
    explicit AllSessions(std::vector<Session> list) : sessions(std::move(list)) {}
    /// Reads `json`; false (and the record empty) when it is not such a list. Blank text is empty.
    bool FromJSON(const std::string& json, std::string* error = nullptr);
    std::string ToJSON() const;
    std::vector<Session> GetSessionsList() const { return sessions; }
};

}  // namespace SmartLocalNotificationSystem
