/*
 * A component counts unscaled time and raises an event, and the recorder answers by storing the
 * new end of its session. Every tick reloads the stored list, changes one entry and saves the
 * list, so sessions the controller cleared in between do not come back.
 */
#include "game/services/notifications/SLNSessionTimer.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Prefs.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "game/core/StoredEntry.h"
#include "game/services/notifications/SLNTimeService.h"

namespace SmartLocalNotificationSystem {

// Without this a scene change would destroy the object and stop the recording.
void SessionTimer::Awake() { engine::DontDestroyOnLoad(gameObject()); }

// The timer restarts from 0 and drops any overshoot: with a period of 10, a single frame of 35 s
// raises one event, not three.
void SessionTimer::Update() {
    timer += engine::Time::unscaledDeltaTime();
    if (timer < updateFreq) return;
    timer = 0;
    onUpdate();
}

void SessionTimer::describe(engine::Schema& s) {
    s.field("updateFreq", &SessionTimer::updateFreq).field("timer", &SessionTimer::timer);
}
ENGINE_REGISTER(SessionTimer)

SLNSessionTimer::SLNSessionTimer() {
    engine::GameObject* go = engine::GameObject::Create("SessionTimer");
    auto* timer = go->AddComponent<SessionTimer>();
    sessionTimer_.reset(timer);
    token_ = timer->onUpdate.add([this] { UpdateCurrentSession(); });
    timer->updateFreq = 10;
}

SLNSessionTimer::~SLNSessionTimer() {
    // The engine may have destroyed the component first, hence the check; otherwise the handler,
    // which captures this, has to go.
    if (SessionTimer* timer = sessionTimer_.get()) timer->onUpdate.remove(token_);
}

void SLNSessionTimer::UpdateCurrentSession() {
    currentSession_.endTime = TimeService::Now();
    UpdateSessionList(currentSession_);
}

void SLNSessionTimer::UpdateSessionList(const Session& session) {
    AllSessions all = LoadSessions();
    bool found = false;
    for (Session& s : all.sessions)
        if (std::abs(s.startTime - session.startTime) < 0.01) {
            s.endTime = session.endTime;
            found = true;
            break;
        }
    if (!found) all.sessions.push_back(session);
    SaveSessions(all);
}

AllSessions SLNSessionTimer::LoadSessions() {
    AllSessions all;
    std::string error;
    if (!all.FromJSON(ReadStoredText(kKey), &error)) KeepUnreadableEntry(kKey, error);
    return all;
}

void SLNSessionTimer::SaveSessions(const AllSessions& sessions) { engine::Prefs::SetString(kKey, sessions.ToJSON()); }

void SLNSessionTimer::ClearSessionsData() { engine::Prefs::DeleteKey(kKey); }

}  // namespace SmartLocalNotificationSystem
