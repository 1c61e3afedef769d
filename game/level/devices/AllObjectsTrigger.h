#pragma once
// A zone that reports when all of its listed objects are inside and when none is.
#include <vector>

#include "engine/core/SceneEvent.h"
#include "game/level/devices/ObjectsTrigger.h"

namespace engine {
class Collider2D;
}

namespace PellixScripts {

/// `objects` must all be in or all be out. Keeps `mainObjects` up to date even while turned off;
/// only the events wait for the switch. The listed objects need bodies that never sleep (the
/// engine's bodies never do). An empty or destroyed entry of `objects` is never inside, so "all
/// inside" cannot hold while it is listed.
class AllObjectsTrigger : public ObjectsTrigger {
    ENGINE_COMPONENT(AllObjectsTrigger)
public:
    /// After an entry, when every listed object is inside (again on each further entry).
    engine::SceneEvent<> onAllObjectsEnter;
    /// After an exit, when none of the listed objects is inside.
    engine::SceneEvent<> onAllObjectsExit;
    /// The listed objects now inside.
    std::vector<engine::Ref<engine::GameObject>> mainObjects;

    void OnTriggerEnter2D(engine::Collider2D* other) override;
    void OnTriggerExit2D(engine::Collider2D* other) override;

private:
    bool Inside(const engine::GameObject* go) const;
};

}  // namespace PellixScripts
