#pragma once
// Sets the game's time scale from a scene event.
#include "engine/core/Component.h"
#include "engine/core/Schema.h"

class TimeScaleController : public engine::Behaviour {
    ENGINE_COMPONENT(TimeScaleController)
public:
    void SetTimeScale(float t);
};
