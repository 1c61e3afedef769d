/*
 * Registers a marker component with no fields or methods to describe.
 */
#include "game/level/devices/ItemRoot.h"

namespace PellixScripts {

void ItemRoot::describe(engine::Schema&) {}
ENGINE_REGISTER(ItemRoot)

}  // namespace PellixScripts
