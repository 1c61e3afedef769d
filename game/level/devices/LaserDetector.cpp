/*
 * Turns separate laser hits into one enter event and one exit event. LaserHit records a hit and
 * raises the enter event on the first one, Update ages the record once per frame, and LateUpdate
 * decides whether the beam has gone. The three share laserIn, laserDetected and counter, and rely
 * on Update running before the casts.
 */
#include "game/level/devices/LaserDetector.h"

bool LaserDetector::LaserHit() {
    if (turnedOff) return true;
    if (!laserDetected) {
        laserDetected = true;
        onLaserEnter.Invoke();
    }
    laserIn = true;
    counter = 0;
    return true;
}

// Runs before the lasers cast (they cast after the frame).
void LaserDetector::Update() {
    // With a hit after frame 1, Update leaves counter at 0 in frame 2, then makes it 1 in frame 3
    // and 2 in frame 4 if no further hit comes; LateUpdate of frame 4 then raises the exit.
    if (!laserIn) counter += 1;
    laserIn = false;
}

void LaserDetector::LateUpdate() {
    if (!laserIn && laserDetected && counter >= 2) {
        laserDetected = false;
        onLaserExit.Invoke();
    }
}

void LaserDetector::TurnOn() {
    turnedOff = false;
    setEnabled(true);
}

void LaserDetector::TurnOff() {
    setEnabled(false);
    turnedOff = true;
    laserIn = false;
    // Clearing this also keeps LateUpdate from raising an exit later; counter may stay stale,
    // because the next recorded hit sets it to 0.
    laserDetected = false;
}

void LaserDetector::describe(engine::Schema& s) {
    s.field("laserIn", &LaserDetector::laserIn)
        .field("laserDetected", &LaserDetector::laserDetected)
        .field("onLaserEnter", &LaserDetector::onLaserEnter)
        .field("onLaserExit", &LaserDetector::onLaserExit)
        .field("turnedOff", &LaserDetector::turnedOff)
        .field("counter", &LaserDetector::counter)
        .method("LaserHit", &LaserDetector::LaserHit)
        .method("TurnOn", &LaserDetector::TurnOn)
        .method("TurnOff", &LaserDetector::TurnOff);
}
ENGINE_REGISTER(LaserDetector)
