/*
 * Writes the configured drag to the rigid body that the hero hands out.
 */
#include "game/level/PellixSetAngularDrag.h"

#include "engine/physics/Rigidbody2D.h"
#include "game/level/IPellixController.h"

void PellixSetAngularDrag::describe(engine::Schema& s) {
    s.field("angularDrag", &PellixSetAngularDrag::angularDrag).method("SetAngularDrag", &PellixSetAngularDrag::SetAngularDrag);
}
ENGINE_REGISTER(PellixSetAngularDrag)

void PellixSetAngularDrag::SetAngularDrag() {
    IPellixController* hero = Hero("PellixSetAngularDrag");
    // Without a hero the lookup has already logged an error; a hero without a body is skipped
    // silently.
    if (engine::Rigidbody2D* wheel = hero ? hero->GetRigidbody2D() : nullptr) wheel->setAngularDrag(angularDrag);
}
