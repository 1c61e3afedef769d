/*
 * Works out a countdown from its start and length against TimeService's clock at each call, so
 * nothing has to tick for it to advance. Removal goes through the service that owns it.
 */
#include "game/core/Timer.h"

#include <utility>

#include "engine/core/Log.h"
#include "game/core/ITimerManager.h"
#include "game/core/TimeService.h"

Timer::Timer(std::string id, double startTime, double duration) : ID(std::move(id)), startTime(startTime), duration(duration) {}

void Timer::Update(double newStartTime, double newDuration) {
    startTime = newStartTime;
    duration = newDuration;
}

double Timer::GetLeftTime() const { return duration - (TimeService::Now() - startTime); }

double Timer::GetPassedTime() const { return TimeService::Now() - startTime; }

// With start 100 and length 30, the left time at 130 is 0 and the timer is up.
bool Timer::IsTimeUp() const { return GetLeftTime() <= 0; }

void Timer::Remove() {
    // The service may drop this object while removing it: work from copies.
    std::string id = ID;
    if (ITimerManager* manager = owner.get()) manager->RemoveTimer(id);
    else engine::Log::Error("Timer {0} belongs to no timer service and cannot be removed", id);
}
