/*
 * Passes a knock from the scene on to a rigid body as torque, and logs an error when there is
 * none.
 */
#include "game/content/RolyPoly.h"

#include "engine/core/Log.h"

void RolyPoly::AddTorque(float f) {
    engine::Rigidbody2D* body = rb.get();
    if (!body) {
        engine::Log::Error("RolyPoly {0}: no rigid body to knock", name());
        return;
    }
    body->AddTorque(f);
}

// The cast picks the overload without an argument, the one that uses force.
void RolyPoly::describe(engine::Schema& s) {
    s.field("rb", &RolyPoly::rb)
        .field("force", &RolyPoly::force)
        .method("AddTorque", static_cast<void (RolyPoly::*)()>(&RolyPoly::AddTorque));
}
ENGINE_REGISTER(RolyPoly)
