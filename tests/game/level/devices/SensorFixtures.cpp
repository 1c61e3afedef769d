/*
 * Registers the fake hero as a component without any data fields.
 */
#include "SensorFixtures.h"

#include "engine/core/Schema.h"

namespace sensortest {

void FakeHero::describe(engine::Schema&) {}
ENGINE_REGISTER(FakeHero)

}  // namespace sensortest
