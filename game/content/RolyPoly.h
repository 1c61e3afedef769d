#pragma once
// A tumbler toy: a rigid body that a scene event knocks with a torque and that rocks back by itself.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Schema.h"
#include "engine/physics/Rigidbody2D.h"

class RolyPoly : public engine::Behaviour {
    ENGINE_COMPONENT(RolyPoly)
public:
    engine::Ref<engine::Rigidbody2D> rb;
    /// Torque of a knock without an argument (newton-metres, counter-clockwise positive).
    float force = 1;

    /// Scene-event target: knocks with `force`.
    void AddTorque() { AddTorque(force); }
    void AddTorque(float f);
};
