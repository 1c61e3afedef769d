#pragma once
// A body pushed along the direction between two points by the numbers a scene event feeds it.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Schema.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody2D.h"

namespace PellixScripts {

class MoveByValuePhys : public engine::Behaviour {
    ENGINE_COMPONENT(MoveByValuePhys)
public:
    engine::Ref<engine::Rigidbody2D> moved;
    /// World units per unit of input.
    float valueScale = 1;
    engine::Ref<engine::GameObject> point1;
    engine::Ref<engine::GameObject> point2;
    /// Kept with the scene data; moves are not refused by it.
    bool locked = false;
    /// Refuse a move that would leave the band between the lines through the points.
    bool limited = false;

    /// Moves the body by v x `valueScale` from `point1` towards `point2` (negative: back).
    void SetValue(float v);
    /// The band test of DraggedPhysObject.
    bool CheckLimits(engine::Vec2 newPos);
};

}  // namespace PellixScripts
