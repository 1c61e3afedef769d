#pragma once
// Records the present run as one play session: the session starts when the recorder is made and
// its end is written to "Sessions" every 10 s of unscaled running time. A run that is killed
// loses at most the time since its last tick; the other stored sessions are rewritten as read.
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Schema.h"
#include "game/services/notifications/Session.h"

namespace SmartLocalNotificationSystem {

/// The ticking component on the persistent object "SessionTimer".
class SessionTimer : public engine::Behaviour {
    ENGINE_COMPONENT(SessionTimer)
public:
    /// Unscaled seconds between ticks.
    float updateFreq = 1;
    /// Unscaled seconds since the last tick.
    float timer = 0;
    engine::Event<> onUpdate;

    void Init(int frequency) { updateFreq = float(frequency); }
    void Awake() override;
    void Update() override;
};

class SLNSessionTimer {
public:
    static constexpr const char* kKey = "Sessions";

    /// Starts the session now and creates the "SessionTimer" object.
    SLNSessionTimer();
    ~SLNSessionTimer();
    SLNSessionTimer(const SLNSessionTimer&) = delete;
    SLNSessionTimer& operator=(const SLNSessionTimer&) = delete;

    /// Writes `session`'s end into the stored session that starts within 0.01 s of it, or appends it.
    static void UpdateSessionList(const Session& session);
    /// The stored sessions; empty when missing. An unreadable entry is logged and kept aside.
    static AllSessions LoadSessions();
    static void SaveSessions(const AllSessions& sessions);
    static void ClearSessionsData();

    const Session& currentSession() const { return currentSession_; }
    SessionTimer* sessionTimer() const { return sessionTimer_.get(); }

private:
    void UpdateCurrentSession();
    Session currentSession_;
    engine::Ref<SessionTimer> sessionTimer_;
    engine::EventToken token_ = 0;
};

}  // namespace SmartLocalNotificationSystem
