#include "game/level/PellixDetector.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "game/level/PellixController.h"

void PellixDetector::describe(engine::Schema& s) {
    s.field("turnedOff", &PellixDetector::turnedOff)
        .field("onPellixEnter", &PellixDetector::onPellixEnter)
        .field("onPellixExit", &PellixDetector::onPellixExit)
        .method("TurnOn", &PellixDetector::TurnOn)
        .method("TurnOff", &PellixDetector::TurnOff);
}
ENGINE_REGISTER(PellixDetector)

bool PellixDetector::IsPellix(const engine::Collider2D* other) {
    // Only the hero's own collider counts; its wheel and touch area are on other objects.
    return other && other->gameObject()->GetComponent<PellixController>() != nullptr;
}

void PellixDetector::TurnOn() {
    turnedOff = false;
    stayOnTurnedOn = true;
}

void PellixDetector::ReportEnter() {
    // One entry per arming: an entry reported by the physics also disarms, so the next step's
    // stay does not report it again.
    stayOnTurnedOn = false;
    onPellixEvent_.invoke(true);
    onPellixEnter.Invoke();
}

void PellixDetector::OnTriggerEnter2D(engine::Collider2D* other) {
    if (turnedOff || !IsPellix(other)) return;
    ReportEnter();
}

void PellixDetector::OnTriggerStay2D(engine::Collider2D* other) {
    if (!stayOnTurnedOn || turnedOff || !IsPellix(other)) return;
    ReportEnter();
}

void PellixDetector::OnTriggerExit2D(engine::Collider2D* other) {
    if (!IsPellix(other)) return;
    onPellixEvent_.invoke(false);
    onPellixExit.Invoke();
}
