#pragma once
// A rolling character other than the hero: its wheel is spun every physics step, as the hero's.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Schema.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/level/IExternalSetVelocity.h"

class CharacterMotor : public engine::Behaviour, public IExternalSetVelocity {
    ENGINE_COMPONENT(CharacterMotor)
public:
    /// Its body, which devices push.
    engine::Ref<engine::Rigidbody2D> rb;
    /// Its wheel.
    engine::Ref<engine::Rigidbody2D> motor;
    engine::Ref<engine::SpriteRenderer> sprite;
    /// Wheel spin, degrees per second.
    float speed = 100;
    bool lookAtTheRight = false;
    bool inverseSpeed = false;

    /// Sets both the linear and the angular velocity of its body.
    void SetVelocity(engine::Vec2 velocity, float angularVelocity) override;
    engine::Rigidbody2D* GetRigidbody2D() override { return rb.get(); }
    engine::Rigidbody2D* GetMotor() { return motor.get(); }
    bool isPellix() override { return false; }
    engine::Transform* GetTransform() override { return transform(); }
    void TurnInverseSpeed(bool turn) { inverseSpeed = turn; }
    /// Faces the other way; the sprite is flipped while it faces left.
    void TurnAround();

    void FixedUpdate() override;
};
