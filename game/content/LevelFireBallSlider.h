#pragma once
// The furnace slider: a handle that, once let go, springs back to its start by itself; its value
// lights the lamps and stretches the spring.
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Schema.h"
#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "game/level/devices/DraggedSlider.h"

namespace PellixScripts {

class LevelFireBallSlider : public DraggedSlider {
    ENGINE_COMPONENT(LevelFireBallSlider)
public:
    /// Their alpha follows the value.
    std::vector<engine::Ref<engine::SpriteRenderer>> lights;
    /// Its local y scale follows the value; may be none.
    engine::Ref<engine::GameObject> spring;
    /// The player holds the handle.
    bool drag = false;

    /// Wired to the handle's drag start (true) and end (false).
    void ChangeDrag(bool flag) { drag = flag; }

    void FixedUpdate() override;
};

}  // namespace PellixScripts
