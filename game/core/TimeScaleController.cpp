/*
 * Hands the number from a scene event unchanged to the engine's time scale, which is global state.
 */
#include "game/core/TimeScaleController.h"

#include "engine/core/Time.h"

void TimeScaleController::SetTimeScale(float t) { engine::Time::setTimeScale(t); }

void TimeScaleController::describe(engine::Schema& s) { s.method("SetTimeScale", &TimeScaleController::SetTimeScale); }
ENGINE_REGISTER(TimeScaleController)
