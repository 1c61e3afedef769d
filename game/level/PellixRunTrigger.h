#pragma once
#include "engine/core/Schema.h"
#include "game/level/PellixSceneSetter.h"

/// Makes the hero run or walk.
class PellixRunTrigger : public PellixSceneSetter {
    ENGINE_COMPONENT(PellixRunTrigger)
public:
    bool run = false;
    void SetRun();
};
