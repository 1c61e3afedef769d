#pragma once
#include "engine/core/Schema.h"
#include "engine/physics/PhysicsMaterial2D.h"
#include "game/level/PellixSceneSetter.h"

/// Sets the material of the circle collider on the hero's wheel.
class PellixSetPhysMaterial : public PellixSceneSetter {
    ENGINE_COMPONENT(PellixSetPhysMaterial)
public:
    engine::PhysicsMaterial2DPtr physicMaterial;
    void SetMaterial();
};
