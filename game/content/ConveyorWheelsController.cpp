/*
 * Collects the RotateByValue components at start and passes each command on to them. Turn,
 * SwitchDirection and Stop all work on that list, so wheels added after Start are not reached.
 */
#include "game/content/ConveyorWheelsController.h"

#include "engine/core/GameObject.h"

using PellixScripts::RotateByValue;

void ConveyorWheelsController::Start() {
    // Cleared first so that a repeated Start cannot list a wheel twice, which would make
    // SwitchDirection cancel itself.
    wheels.clear();
    for (RotateByValue* w : gameObject()->GetComponentsInChildren<RotateByValue>(true)) wheels.emplace_back(w);
}

void ConveyorWheelsController::Turn(bool turn) {
    for (auto& w : wheels)
        if (RotateByValue* r = w.get()) r->setEnabled(turn);
}

void ConveyorWheelsController::SwitchDirection() {
    // A scale of 2 becomes -2, and a second call restores it.
    for (auto& w : wheels)
        if (RotateByValue* r = w.get()) r->valueScale = -r->valueScale;
}

void ConveyorWheelsController::Stop() {
    for (auto& w : wheels)
        if (RotateByValue* r = w.get()) r->Stop();
}

void ConveyorWheelsController::describe(engine::Schema& s) {
    s.method("Turn", &ConveyorWheelsController::Turn)
        .method("SwitchDirection", &ConveyorWheelsController::SwitchDirection)
        .method("Stop", &ConveyorWheelsController::Stop);
}
ENGINE_REGISTER(ConveyorWheelsController)
