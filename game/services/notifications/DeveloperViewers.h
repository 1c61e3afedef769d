#pragma once
// Developer tools over the recorded play sessions, drawn with debug lines (x: hours of the day
// times multX, y: weighted length in hours times multY): DrawDaySession shows one stored day with
// its weights and optimal push time, SLNTimeDataViewer lists, edits and generates stored sessions,
// and Analysis draws a hand-entered day with the older weighting rule. They live in the developer
// scene "SLNDeveloper"; its buttons run their operations.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Schema.h"
#include "game/services/notifications/SLNDataService.h"
#include "game/services/notifications/SLNReferenceDays.h"

namespace engine {
class Text;
}

namespace SmartLocalNotificationSystem {

/// Draws the 24-hour axes: a red x axis and a green y axis, each with 24 ticks.
void DrawSessionAxes(float multX, float multY);

class DrawDaySession : public engine::Behaviour {
    ENGINE_COMPONENT(DrawDaySession)
public:
    engine::Color sessionColor{1, 0.92f, 0.016f, 1};
    float multY = 1;
    float multX = 1;
    float maxGap = 1;
    AllSessions sessions;
    std::optional<SLNDataService> timeData;
    /// Start hour of the day's optimal session.
    float optimalTime = 0;
    /// The optimal session's start, as text.
    std::string primeTime;
    std::vector<DateTime> dateTimes;
    DateTime currentDate{};
    /// Shows the day on show, its optimal time and the date count.
    engine::Ref<engine::Text> infoText;

    void Start() override { LoadData(); }
    void Update() override;

    /// Reads the stored sessions and shows the first date.
    void LoadData();
    void ShowDaysSessions(DateTime dateTime);
    /// The next and the previous stored date, wrapping round.
    void ShowNextDay();
    void ShowPreviousDay();
    engine::Vec3 GetTimePos(float time) const { return {time, 0, 0}; }
    engine::Vec3 GetLengthPos(float length) const { return {0, length, 0}; }

private:
    void ShowInfo();
};

/// One editable stored session.
struct SessionData {
    std::string dayOfWeek;
    /// The start on the local clock, as a date and time.
    DateTime startTime{};
    /// Seconds; 0 when the session's end is not after its start.
    float duration = 0;
    Session session;

    SessionData() = default;
    explicit SessionData(const Session& s);
    /// Start = the whole seconds of startTime (rounded down); end = start + duration.
    Session ToSession() const;
};

class SLNTimeDataViewer : public engine::Behaviour {
    ENGINE_COMPONENT(SLNTimeDataViewer)
public:
    SLNReferenceDays::ReferenceWeek referenceWeek;
    AllSessions sessions;
    std::vector<SessionData> sessionData;
    engine::Ref<engine::Text> infoText;

    void LoadData();
    void SaveData();
    /// Replaces "Sessions" with thirty days of random sessions ending now. Only in developer mode.
    void GenerateSessionData();
    /// The number of seconds GenerateSessionData walks.
    static constexpr int kGeneratedSeconds = 2592000;

private:
    void ShowInfo(const std::string& line);
};

class Analysis : public engine::Behaviour {
    ENGINE_COMPONENT(Analysis)
public:
    /// A hand-entered session in hours of the day.
    struct Session {
        float startTime = 0;
        float endTime = 0;
        float K = 1;
        float GetLength() const { return endTime - startTime; }
        static void describeRecord(engine::RecordSchema<Session>& s);
    };

    engine::Color sessionColor{1, 0.92f, 0.016f, 1};
    float correction = 1;
    float multK = 1;
    bool useK = true;
    float maxGap = 1;
    std::vector<Session> sessions;
    float optimalTime = 0;

    void Update() override;
    /// The weights and the optimal time, without drawing.
    void Weigh();
};

}  // namespace SmartLocalNotificationSystem
