#pragma once
// The zone on a moving platform that carries the bodies standing on it.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Schema.h"
#include "engine/physics/Rigidbody2D.h"

namespace engine {
class Collider2D;
}

namespace PellixScripts {

/// Each physics step in which the platform body moves at 0.1 units per second or more, every
/// body in the zone gets the platform's velocity (both components); a slower platform leaves them
/// alone.
class PlatformVelocityControl : public engine::Behaviour {
    ENGINE_COMPONENT(PlatformVelocityControl)
public:
    /// The platform's body.
    engine::Ref<engine::Rigidbody2D> rb;
    /// Bodies now in the zone, each once.
    std::vector<engine::Ref<engine::Rigidbody2D>> objList;

    void OnTriggerEnter2D(engine::Collider2D* other) override;
    void OnTriggerExit2D(engine::Collider2D* other) override;
    void FixedUpdate() override;
};

}  // namespace PellixScripts
