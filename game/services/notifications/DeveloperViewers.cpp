/*
 * Draws play sessions as debug-line bars, hours across and weighted length up, with a marker below
 * the axis at the best start. The day view works in two steps: loading or changing the day
 * computes the normalized sessions and the optimal time, and Update draws from that result. The
 * stored-session list turns each session into an editable row and back. Both read through
 * SLNSessionTimer and hold their own copy, so a save from the list shows in the day view only
 * after its LoadData runs again. Analysis uses no storage and recomputes its weights every frame.
 */
#include "game/services/notifications/DeveloperViewers.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/render/DebugLines.h"
#include "engine/ui/Text.h"
#include "game/core/DevelopMode.h"
#include "game/services/notifications/SLNSessionTimer.h"

namespace SmartLocalNotificationSystem {
namespace {

constexpr engine::Color kRed{1, 0, 0, 1};
constexpr engine::Color kGreen{0, 1, 0, 1};
constexpr engine::Color kMagenta{1, 0, 1, 1};

void Line(float x0, float y0, float x1, float y1, engine::Color c) { engine::DebugLines::DrawLine({x0, y0, 0}, {x1, y1, 0}, c); }

// A bar: up at x0, across at height h, down at x1.
void Bar(float x0, float x1, float h, engine::Color c) {
    Line(x0, 0, x0, h, c);
    Line(x0, h, x1, h, c);
    Line(x1, h, x1, 0, c);
}

}  // namespace

// The axes run to hour 24 but ticks stop at 23. Tick positions scale with the multipliers while
// their half-length stays 0.1: with multX 2, hour 6 has its tick at x = 12.
void DrawSessionAxes(float multX, float multY) {
    Line(0, 0, 24 * multX, 0, kRed);
    Line(0, 0, 0, 24 * multY, kGreen);
    for (int i = 0; i < 24; ++i) {
        Line(float(i) * multX, 0.1f, float(i) * multX, -0.1f, kRed);
        Line(-0.1f, float(i) * multY, 0.1f, float(i) * multY, kGreen);
    }
}

// ---- one stored day ---------------------------------------------------------------------------

void DrawDaySession::LoadData() {
    sessions = SLNSessionTimer::LoadSessions();
    dateTimes = SLNDataService::GetAllDates(sessions.sessions);
    // Dropping the old day first matters when the store is empty: Update then draws only the axes,
    // and ShowInfo reports that there are no sessions.
    timeData.reset();
    if (!dateTimes.empty()) ShowDaysSessions(dateTimes.front());
    else ShowInfo();
}

void DrawDaySession::ShowDaysSessions(DateTime dateTime) {
    currentDate = dateTime;
    // maxGap is read here, so a changed value takes effect when a day is next shown, not at the
    // next frame.
    timeData.emplace(SLNDataService::GetSessionsByDate(dateTime, sessions.sessions), maxGap);
    if (std::optional<Session> best = timeData->GetOptimalSession()) {
        optimalTime = best->GetStartTimeNormalized();
        primeTime = DateTimeText(TimeService::ConvertFromUnixTimestamp(best->startTime));
    } else {
        // Cleared so that the previous day's best time does not linger on a day without an optimal
        // session.
        optimalTime = 0;
        primeTime.clear();
    }
    ShowInfo();
}

void DrawDaySession::ShowNextDay() {
    if (dateTimes.empty()) return;
    auto it = std::find(dateTimes.begin(), dateTimes.end(), currentDate);
    // The end test comes first because it + 1 may not be formed from end(). With three dates, the
    // third leads back to the first; a current date that is no longer in the list also leads to
    // the first.
    ShowDaysSessions(it == dateTimes.end() || it + 1 == dateTimes.end() ? dateTimes.front() : *(it + 1));
}

void DrawDaySession::ShowPreviousDay() {
    if (dateTimes.empty()) return;
    auto it = std::find(dateTimes.begin(), dateTimes.end(), currentDate);
    ShowDaysSessions(it == dateTimes.end() || it == dateTimes.begin() ? dateTimes.back() : *(it - 1));
}

void DrawDaySession::ShowInfo() {
    engine::Text* label = infoText.get();
    if (!label) return;
    if (!timeData) {
        label->text = "No stored sessions";
        return;
    }
    const std::string day = DateTimeText(currentDate).substr(0, 10);
    // The text from DateTimeText must keep a ten-character date and one separator before the time:
    // substr(11) throws on anything shorter than 11 characters.
    label->text = day + " " + DayOfWeekName(currentDate) + ": " + std::to_string(timeData->GetNormalizedSessions().size()) +
                  " sessions, best at " + (primeTime.empty() ? std::string("-") : primeTime.substr(11)) + " (" +
                  std::to_string(dateTimes.size()) + " days stored)";
}

void DrawDaySession::Update() {
    DrawSessionAxes(multX, multY);
    if (!timeData) return;
    for (const Session& s : timeData->GetNormalizedSessions()) {
        const float start = s.GetStartTimeNormalized();
        const float length = s.GetLengthNormalized();
        // A session starting at 9 with length 0.5 and weight 2 spans 9 to 9.5 and is 1 high when
        // both multipliers are 1.
        Bar(start * multX, (start + length) * multX, length * s.weight * multY, sessionColor);
    }
    // The optional is asked again because optimalTime 0 is ambiguous: it stands for midnight as
    // well as for no optimal session.
    if (timeData->GetOptimalSession()) Line(optimalTime * multX, 0, optimalTime * multX, -5, kMagenta);
}

void DrawDaySession::describe(engine::Schema& s) {
    s.field("sessionColor", &DrawDaySession::sessionColor)
        .field("multY", &DrawDaySession::multY)
        .field("multX", &DrawDaySession::multX)
        .field("maxGap", &DrawDaySession::maxGap)
        .field("infoText", &DrawDaySession::infoText)
        .method("LoadData", &DrawDaySession::LoadData)
        .method("ShowNextDay", &DrawDaySession::ShowNextDay)
        .method("ShowPreviousDay", &DrawDaySession::ShowPreviousDay);
}
ENGINE_REGISTER(DrawDaySession)

// ---- stored sessions --------------------------------------------------------------------------

SessionData::SessionData(const Session& s)
    : dayOfWeek(DayOfWeekName(TimeService::ConvertFromUnixTimestamp(s.startTime))),
      startTime(TimeService::ConvertFromUnixTimestamp(s.startTime)),
      duration(float(s.GetSessionLength())),
      session(s) {}

// Only startTime and duration reach the result; edits to dayOfWeek or to the session copy are
// ignored. A start of 1000 with duration 90 gives 1000 to 1090.
Session SessionData::ToSession() const {
    const double start = TimeService::ConvertToUnixTimestamp(startTime);
    return Session(start, start + duration);
}

void SLNTimeDataViewer::LoadData() {
    sessions = SLNSessionTimer::LoadSessions();
    // Rebuilding the rows discards edits that were not saved.
    sessionData.clear();
    for (const Session& s : sessions.sessions) sessionData.emplace_back(s);
    referenceWeek = SLNReferenceDays::LoadReferenceWeek();
    ShowInfo(std::to_string(sessionData.size()) + " sessions, " + std::to_string(referenceWeek.days.size()) + " reference days loaded");
}

// Call LoadData first: the rows start out empty, and saving then hands an empty list to
// SaveSessions.
void SLNTimeDataViewer::SaveData() {
    std::vector<Session> list;
    for (const SessionData& d : sessionData) list.push_back(d.ToSession());
    sessions = AllSessions(std::move(list));
    SLNSessionTimer::SaveSessions(sessions);
    ShowInfo(std::to_string(sessions.sessions.size()) + " sessions saved");
}

void SLNTimeDataViewer::GenerateSessionData() {
    // It replaces the player's recorded sessions: a developer's tool only.
    if (!DevelopMode::IsDevelopMode()) {
        engine::Log::Error("GenerateSessionData replaces the stored sessions and runs only in developer mode");
        ShowInfo("Switch developer mode on to generate sessions");
        return;
    }
    // 2592000 seconds are 30 × 86400. The floor keeps every generated start on a whole second.
    const double start = std::floor(TimeService::Now()) - kGeneratedSeconds;
    std::vector<Session> generated;
    bool open = false;
    double openedAt = 0;
    for (int i = 0; i < kGeneratedSeconds; ++i) {
        // Each hit flips between open and closed. With a value uniform in 0 to 1, a hit comes
        // about every 10000 seconds, so the walk has some 259 hits and yields about 130 sessions,
        // in time order and without overlap. One still open at the end is dropped.
        if (engine::Random::Value() >= 0.0001f) continue;
        if (!open) {
            openedAt = start + i;
            open = true;
        } else {
            generated.emplace_back(openedAt, start + i);
            open = false;
        }
    }
    // The count has to be read before the list is moved away below.
    engine::Log::Info("Сгенерировано {0} сессий для {1} дней", generated.size(), 30);
    sessions = AllSessions(std::move(generated));
    SLNSessionTimer::SaveSessions(sessions);
    LoadData();
}

void SLNTimeDataViewer::ShowInfo(const std::string& line) {
    if (engine::Text* label = infoText.get()) label->text = line;
}

void SLNTimeDataViewer::describe(engine::Schema& s) {
    s.field("infoText", &SLNTimeDataViewer::infoText)
        .method("LoadData", &SLNTimeDataViewer::LoadData)
        .method("SaveData", &SLNTimeDataViewer::SaveData)
        .method("GenerateSessionData", &SLNTimeDataViewer::GenerateSessionData);
}
ENGINE_REGISTER(SLNTimeDataViewer)

// ---- a hand-entered day -----------------------------------------------------------------------

void Analysis::Session::describeRecord(engine::RecordSchema<Session>& s) {
    s.field("startTime", &Session::startTime).field("endTime", &Session::endTime);
}

void Analysis::Weigh() {
    for (size_t i = 0; i < sessions.size(); ++i) {
        Session& s = sessions[i];
        // Reset on each call; otherwise the weights would grow every frame.
        s.K = 1;
        if (!useK) continue;
        float chainEnd = s.endTime;
        for (size_t j = i + 1; j < sessions.size(); ++j) {
            // The gap is measured from the end of the last linked session, so the list must be in
            // time order. With maxGap 1 and sessions 9–10, 10.5–11 and 11.25–12, the first gets
            // gaps 0.5 and 0.25, so K = 1 + 2 + 4 = 7.
            const float gap = sessions[j].startTime - chainEnd;
            if (gap < maxGap) {
                // The older rule: closer sessions add more; a touching or overlapping one adds
                // nothing rather than an infinite or negative weight.
                if (gap > 0) s.K += 1 / gap;
                chainEnd = sessions[j].endTime;
            }
        }
    }
    if (sessions.empty()) return;
    const Session* best = &sessions.front();
    // The strict comparison keeps the earlier session on a tie, and the first one when no session
    // has a positive score.
    float bestScore = 0;
    for (const Session& s : sessions)
        if (s.GetLength() * s.K > bestScore) {
            bestScore = s.GetLength() * s.K;
            best = &s;
        }
    optimalTime = best->startTime;
}

void Analysis::Update() {
    if (sessions.empty()) return;
    Weigh();
    DrawSessionAxes(1, 1);
    for (const Session& s : sessions) Bar(s.startTime, s.startTime + s.GetLength(), s.GetLength() * s.K, sessionColor);
    Line(optimalTime, 0, optimalTime, -5, kMagenta);
}

void Analysis::describe(engine::Schema& s) {
    s.field("sessionColor", &Analysis::sessionColor)
        .field("useK", &Analysis::useK)
        .field("maxGap", &Analysis::maxGap)
        .field("sessions", &Analysis::sessions);
}
ENGINE_REGISTER(Analysis)

}  // namespace SmartLocalNotificationSystem
