#pragma once
// The destroy zone: removes what its sensor detects.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/SceneEvent.h"
#include "engine/core/Schema.h"
#include "game/level/devices/IExternalControlledDetector.h"

namespace PellixScripts {

/// Removes each object its sensor (on its object or a child) detects: the whole item when a
/// parent carries `ItemRoot`, and through the object's own `IDestructable` when it has one.
class ObjectDestroyer : public engine::Behaviour {
    ENGINE_COMPONENT(ObjectDestroyer)
public:
    engine::Ref<IExternalControlledDetector> externalControlledDetector;
    /// The hero is never destroyed.
    bool excludePellix = true;
    engine::SceneEvent<> onDestroy;

    void OnExternalEnter(IExternalControlled* obj, bool entered);
    /// Removes `obj` its own way (`IDestructable`) or at the end of the frame, then raises
    /// `onDestroy`. An object this zone has already taken is not taken again while it lives (a
    /// second collider of it entering in the same step, say).
    void DestroyOrDestruct(engine::GameObject* obj);

    void Awake() override;

private:
    std::vector<engine::Ref<engine::GameObject>> taken_;
};

}  // namespace PellixScripts
