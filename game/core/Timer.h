#pragma once
// One named countdown on the UTC clock (TimeService). It never ends by itself: after its end it
// stays, with a negative left time, until something removes it.
#include <string>

#include "engine/core/Object.h"

class ITimerManager;

struct Timer {
    /// The timer's name; unique within its timer service.
    std::string ID;
    /// Seconds since 1970-01-01 UTC when the countdown (re)started.
    double startTime = 0;
    /// Length of the countdown, seconds.
    double duration = 0;

    Timer() = default;
    Timer(std::string id, double startTime, double duration);

    /// Sets both the start (seconds since 1970-01-01 UTC) and the length (seconds).
    void Update(double newStartTime, double newDuration);
    /// duration - (now - startTime), seconds; negative after the end.
    double GetLeftTime() const;
    /// now - startTime, seconds.
    double GetPassedTime() const;
    /// True when the left time is 0 or less.
    bool IsTimeUp() const;
    /// Removes the timer of this ID from the timer service that holds it (logged when it has none).
    void Remove();

    /// The timer service that holds this timer; set by the service, never stored.
    engine::Ref<ITimerManager> owner;
};
