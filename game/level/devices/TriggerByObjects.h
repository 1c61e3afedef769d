#pragma once
// A zone that reports the listed objects coming in and going out.
#include "engine/core/SceneEvent.h"
#include "game/level/devices/ObjectsTrigger.h"

namespace engine {
class Collider2D;
}

namespace PellixScripts {

/// Counts only colliders whose own object is one of `objects`; keeps no list of its own.
class TriggerByObjects : public ObjectsTrigger {
    ENGINE_COMPONENT(TriggerByObjects)
public:
    /// Each entry of a listed object's collider that has an attached body.
    engine::SceneEvent<> onEnter;
    /// Each exit of a listed object's collider.
    engine::SceneEvent<> onExit;

    void OnTriggerEnter2D(engine::Collider2D* other) override;
    void OnTriggerExit2D(engine::Collider2D* other) override;
};

}  // namespace PellixScripts
