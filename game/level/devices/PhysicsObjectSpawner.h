#pragma once
// Makes copies of a template body in the scene and sends them off.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Schema.h"
#include "game/level/ITurnedOnOff.h"

namespace PellixScripts {

/// Each copy starts at the template's world position and takes the template's local rotation,
/// goes under `copyContainer` (keeping its place), is activated, and its body is made simulated,
/// dynamic and given `initVelocity`.
class PhysicsObjectSpawner : public engine::Behaviour, public ITurnedOnOff {
    ENGINE_COMPONENT(PhysicsObjectSpawner)
public:
    /// Receives the copies; the scene root when empty.
    engine::Ref<engine::GameObject> copyContainer;
    /// The template object in the scene, usually inactive.
    engine::Ref<engine::GameObject> physObjectPrefab;
    engine::Vec2 initVelocity{0, 0};
    bool turnedOff = false;

    /// Makes one copy; nothing while turned off.
    void Spawn();
    void TurnOn() override { turnedOff = false; }
    void TurnOff() override { turnedOff = true; }
};

}  // namespace PellixScripts
