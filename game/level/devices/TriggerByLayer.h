#pragma once
// A zone that reports every body coming in and every collider going out.
#include "engine/core/Component.h"
#include "engine/core/SceneEvent.h"
#include "engine/core/Schema.h"
#include "engine/physics/LayerMask.h"
#include "game/level/ITurnedOnOff.h"

namespace engine {
class Collider2D;
}

namespace PellixScripts {

/// Which bodies reach the zone is decided by the physics layers of the zone and of the bodies.
class TriggerByLayer : public engine::Behaviour, public ITurnedOnOff {
    ENGINE_COMPONENT(TriggerByLayer)
public:
    /// Kept with the scene data; the layers' collision settings do the filtering.
    engine::LayerMask layerMask;
    bool turnedOff = false;
    /// Each entry of a collider that has an attached body.
    engine::SceneEvent<> onEnter;
    /// Each exit of any collider.
    engine::SceneEvent<> onExit;

    void TurnOn() override { turnedOff = false; }
    void TurnOff() override { turnedOff = true; }

    void OnTriggerEnter2D(engine::Collider2D* other) override;
    void OnTriggerExit2D(engine::Collider2D* other) override;
};

}  // namespace PellixScripts
