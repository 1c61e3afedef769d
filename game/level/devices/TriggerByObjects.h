#pragma once
// A zone that reports the listed objects coming in and going out.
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

/// Counts only colliders whose own object is one of `objects`; keeps no list of its own.
class TriggerByObjects : public engine::Behaviour, public ITurnedOnOff {
    ENGINE_COMPONENT(TriggerByObjects)
public:
    /// Kept with the scene data; the layers' collision settings do the filtering.
    engine::LayerMask layerMask;
    bool turnedOff = false;
    /// The objects that count.
    std::vector<engine::Ref<engine::GameObject>> objects;
    /// Each entry of a listed object's collider that has an attached body.
    engine::SceneEvent<> onEnter;
    /// Each exit of a listed object's collider.
    engine::SceneEvent<> onExit;

    void TurnOn() override { turnedOff = false; }
    void TurnOff() override { turnedOff = true; }

    void OnTriggerEnter2D(engine::Collider2D* other) override;
    void OnTriggerExit2D(engine::Collider2D* other) override;

private:
    bool Listed(const engine::Collider2D* other) const;
};

}  // namespace PellixScripts
