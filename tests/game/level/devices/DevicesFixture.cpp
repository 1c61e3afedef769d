/*
 * Registers Controlled with the engine, exposing no fields to data.
 */
#include "DevicesFixture.h"

#include "engine/core/Schema.h"

namespace devicestest {

void Controlled::describe(engine::Schema&) {}
ENGINE_REGISTER(Controlled)

}  // namespace devicestest
