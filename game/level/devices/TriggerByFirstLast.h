#pragma once
// A zone that reports the first controllable body coming in and the last one going out.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/SceneEvent.h"
#include "engine/core/Schema.h"
#include "game/level/IExternalControlled.h"
#include "game/level/ITurnedOnOff.h"

namespace engine {
class Collider2D;
}

namespace PellixScripts {

/// Counts the controllable objects (`IExternalControlled` on a collider's attached body) inside
/// its trigger collider. An object that vanishes inside without a leave report (destroyed, or the
/// zone switched off so its reports stop counting) is let go by a watchdog: on the third physics
/// step without a stay report the list is cleared and `onLastExit` raised.
class TriggerByFirstLast : public engine::Behaviour, public ITurnedOnOff {
    ENGINE_COMPONENT(TriggerByFirstLast)
public:
    bool turnedOff = false;
    /// When false, colliders that are themselves triggers are ignored.
    bool checkTriggers = false;
    engine::SceneEvent<> onFirstEnter;
    engine::SceneEvent<> onLastExit;
    /// The controllable objects inside, in order of arrival.
    std::vector<engine::Ref<IExternalControlled>> mainObjects;
    /// A stay report arrived since the last physics step.
    bool check = true;
    /// Physics steps counted without a stay report.
    int count = 0;
    /// The stay watchdog is armed.
    bool activated = false;

    void TurnOn() override { turnedOff = false; }
    void TurnOff() override { turnedOff = true; }

    void FixedUpdate() override;
    void OnTriggerEnter2D(engine::Collider2D* other) override;
    void OnTriggerStay2D(engine::Collider2D* other) override;
    void OnTriggerExit2D(engine::Collider2D* other) override;

private:
    /// The controllable object behind a collider that passes the zone's filters, or null.
    IExternalControlled* Controlled(engine::Collider2D* other) const;
    bool Contains(const IExternalControlled* c) const;
};

}  // namespace PellixScripts
