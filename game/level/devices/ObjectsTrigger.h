#pragma once
// What the zones that watch a list of objects share: the list, the on/off switch and the layer
// mask kept with the scene data.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Schema.h"
#include "engine/physics/LayerMask.h"
#include "game/level/ITurnedOnOff.h"

namespace PellixScripts {

class ObjectsTrigger : public engine::Behaviour, public ITurnedOnOff {
public:
    static void describe(engine::Schema& s);

    /// Kept with the scene data; the layers' collision settings do the filtering.
    engine::LayerMask layerMask;
    bool turnedOff = false;
    /// The objects that count.
    std::vector<engine::Ref<engine::GameObject>> objects;

    void TurnOn() override { turnedOff = false; }
    void TurnOff() override { turnedOff = true; }

protected:
    /// `go` is one of `objects` (never true for null).
    bool Listed(const engine::GameObject* go) const;
};

}  // namespace PellixScripts
