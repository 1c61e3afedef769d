/*
 * Hands the text that clips pass to SendEvent on to the subscribers of Complete.
 */
#include "game/level/AnimEventController.h"

void AnimEventController::describe(engine::Schema& s) { s.method("SendEvent", &AnimEventController::SendEvent); }
ENGINE_REGISTER(AnimEventController)

void AnimEventController::SendEvent(std::string eventname) { Complete.invoke(eventname); }
