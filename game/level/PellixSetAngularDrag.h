#pragma once
#include "engine/core/Schema.h"
#include "game/level/PellixSceneSetter.h"

/// Sets the angular drag of the hero's wheel.
class PellixSetAngularDrag : public PellixSceneSetter {
    ENGINE_COMPONENT(PellixSetAngularDrag)
public:
    float angularDrag = 0;
    void SetAngularDrag();
};
