#pragma once
// A zone that reports when all of its listed objects are inside and when none is.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneEvent.h"
#include "engine/core/Schema.h"
#include "engine/physics/LayerMask.h"
#include "game/level/ITurnedOnOff.h"

namespace engine {
class Collider2D;
}

namespace PellixScripts {

/// Keeps `mainObjects` up to date even while turned off; only the events wait for the switch.
/// The listed objects need bodies that never sleep (the engine's bodies never do). An empty or
/// destroyed entry of `objects` is never inside, so "all inside" cannot hold while it is listed.
class AllObjectsTrigger : public engine::Behaviour, public ITurnedOnOff {
    ENGINE_COMPONENT(AllObjectsTrigger)
public:
    /// Kept with the scene data; the layers' collision settings do the filtering.
    engine::LayerMask layerMask;
    bool turnedOff = false;
    /// The objects that must all be in or all be out.
    std::vector<engine::Ref<engine::GameObject>> objects;
    /// After an entry, when every listed object is inside (again on each further entry).
    engine::SceneEvent<> onAllObjectsEnter;
    /// After an exit, when none of the listed objects is inside.
    engine::SceneEvent<> onAllObjectsExit;
    /// The listed objects now inside.
    std::vector<engine::Ref<engine::GameObject>> mainObjects;

    void TurnOn() override { turnedOff = false; }
    void TurnOff() override { turnedOff = true; }

    void OnTriggerEnter2D(engine::Collider2D* other) override;
    void OnTriggerExit2D(engine::Collider2D* other) override;

private:
    bool Listed(const engine::GameObject* go) const;
    bool Inside(const engine::GameObject* go) const;
};

}  // namespace PellixScripts
