/*
 * Passes the configured run flag to the hero; without a hero, the lookup logs an error and nothing
 * changes.
 */
#include "game/level/PellixRunTrigger.h"

#include "game/level/IPellixController.h"

void PellixRunTrigger::describe(engine::Schema& s) {
    s.field("run", &PellixRunTrigger::run).method("SetRun", &PellixRunTrigger::SetRun);
}
ENGINE_REGISTER(PellixRunTrigger)

void PellixRunTrigger::SetRun() {
    if (IPellixController* hero = Hero("PellixRunTrigger")) hero->SetRun(run);
}
