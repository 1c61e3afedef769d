#pragma once
// A body placed along the line between two points by a value from 0 (first point) to 1 (second).
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Schema.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/level/devices/INormalizedValue.h"

namespace PellixScripts {

class MoveByNormalizedValuePhys : public engine::Behaviour, public INormalizedValue {
    ENGINE_COMPONENT(MoveByNormalizedValuePhys)
public:
    engine::Ref<engine::Rigidbody2D> moved;
    engine::Ref<engine::GameObject> point1;
    engine::Ref<engine::GameObject> point2;

    /// Moves the body, through the physics engine, to the fraction `value` of the way; values
    /// outside 0..1 carry it beyond the points.
    void SetNormalizedValue(float value) override;
};

}  // namespace PellixScripts
