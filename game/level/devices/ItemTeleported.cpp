/*
 * Returns the body set in `rb`, or null when there is none, and registers that field.
 */
#include "game/level/devices/ItemTeleported.h"

#include "engine/physics/Rigidbody2D.h"

namespace PellixScripts {

engine::Rigidbody2D* ItemTeleported::GetRigidbody2D() { return rb.get(); }

void ItemTeleported::describe(engine::Schema& s) { s.field("rb", &ItemTeleported::rb); }
ENGINE_REGISTER(ItemTeleported)

}  // namespace PellixScripts
