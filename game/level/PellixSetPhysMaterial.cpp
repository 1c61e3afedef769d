/*
 * Goes from the hero to its rigid body, then to the circle collider on that body's object, and
 * assigns the configured material there.
 */
#include "game/level/PellixSetPhysMaterial.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/level/IPellixController.h"

void PellixSetPhysMaterial::describe(engine::Schema& s) {
    s.field("physicMaterial", &PellixSetPhysMaterial::physicMaterial).method("SetMaterial", &PellixSetPhysMaterial::SetMaterial);
}
ENGINE_REGISTER(PellixSetPhysMaterial)

void PellixSetPhysMaterial::SetMaterial() {
    IPellixController* hero = Hero("PellixSetPhysMaterial");
    engine::Rigidbody2D* wheel = hero ? hero->GetRigidbody2D() : nullptr;
    // Only a missing hero is logged, by the lookup; a missing body or circle collider ends the
    // call silently.
    if (auto* circle = wheel ? wheel->gameObject()->GetComponent<engine::CircleCollider2D>() : nullptr)
        circle->setSharedMaterial(physicMaterial);
}
