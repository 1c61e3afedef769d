#pragma once
// A physics item that devices and level scripts push.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Schema.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/level/IExternalSetVelocity.h"

namespace PellixScripts {

/// Every operation does nothing (after one error line at start) when the item has no body.
class ItemPhysicsObject : public engine::Behaviour, public IExternalSetVelocity {
    ENGINE_COMPONENT(ItemPhysicsObject)
public:
    engine::Ref<engine::Rigidbody2D> rb;

    bool isPellix() override { return false; }
    engine::Transform* GetTransform() override { return transform(); }
    engine::Rigidbody2D* GetRigidbody2D() override { return rb.get(); }
    /// Sets the body's velocity; the angular velocity (degrees per second) only when it is not 0,
    /// so a push alone leaves the spin alone.
    void SetVelocity(engine::Vec2 velocity, float angularVelocity) override;
    /// True: kinematic; false: dynamic.
    void TurnKinematic(bool kinematic);
    void SetStatic();
    void SetDynamic();
    /// Enables, disables or toggles the first collider of this object.
    void TurnCollider(bool on);
    void SwitchCollider();

    void Start() override;
};

}  // namespace PellixScripts
