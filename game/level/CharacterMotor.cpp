/*
 * Drives a rolling character by setting its wheel's spin anew in each physics step, from the speed
 * and two direction flags. Changes made through TurnAround or the flags therefore take effect at
 * the next step.
 */
#include "game/level/CharacterMotor.h"

void CharacterMotor::describe(engine::Schema& s) {
    s.field("rb", &CharacterMotor::rb)
        .field("motor", &CharacterMotor::motor)
        .field("sprite", &CharacterMotor::sprite)
        .field("speed", &CharacterMotor::speed)
        .field("lookAtTheRight", &CharacterMotor::lookAtTheRight)
        .field("inverseSpeed", &CharacterMotor::inverseSpeed)
        .method("TurnAround", &CharacterMotor::TurnAround)
        .method("TurnInverseSpeed", &CharacterMotor::TurnInverseSpeed);
}
ENGINE_REGISTER(CharacterMotor)

void CharacterMotor::FixedUpdate() {
    engine::Rigidbody2D* wheel = motor.get();
    if (!wheel) return;
    const float sInv = inverseSpeed ? -1.0f : 1.0f;
    const float sFace = lookAtTheRight ? -1.0f : 1.0f;
    // Each flag reverses the sign, so both together cancel out: speed 100 gives 100 with neither
    // set, -100 with one and 100 again with both.
    wheel->setAngularVelocity(sInv * speed * sFace);
}

void CharacterMotor::SetVelocity(engine::Vec2 velocity, float angularVelocity) {
    // Acts on the body, not on the wheel, whose spin FixedUpdate would overwrite anyway.
    if (auto* body = rb.get()) {
        body->setVelocity(velocity);
        body->setAngularVelocity(angularVelocity);
    }
}

void CharacterMotor::TurnAround() {
    lookAtTheRight = !lookAtTheRight;
    if (auto* s = sprite.get()) s->flipX = !lookAtTheRight;
}
