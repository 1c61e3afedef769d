#pragma once
// A hoist wheel holding blocks at its quarter points: each turn brings the next quarter to the
// bottom, and a pull-down drops the block held there.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/SceneEvent.h"
#include "engine/core/Schema.h"
#include "engine/core/GameObject.h"

class CarouselBehaviour : public engine::Behaviour {
    ENGINE_COMPONENT(CarouselBehaviour)
public:
    /// Block k sits at the wheel angle k x 90 degrees; a dropped block leaves its slot empty.
    std::vector<engine::Ref<engine::GameObject>> blocks;
    /// A quarter turn runs.
    bool isRotation = false;
    /// A block has been let go.
    engine::SceneEvent<> onDrop;

    /// A quarter turn counter-clockwise over 1 s, unless one runs.
    void Rotate();
    /// Drops the block of the slot at the wheel's angle, unless a turn runs or the slot is empty.
    void Pulldown();
    /// The slot the wheel's angle points at: angle / 90 to the nearest whole, modulo the slots.
    int CurrentIndex() const;

    /// After the frame's tweens, so the held blocks are drawn upright.
    void LateUpdate() override;

private:
    void KeepBlocksUpright();
};
