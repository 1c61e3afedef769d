#pragma once
// A body watcher kept for the scene data that carries it; it watches nothing and raises nothing.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/SceneEvent.h"
#include "engine/core/Schema.h"
#include "engine/physics/Rigidbody2D.h"

class VelocityListener : public engine::Behaviour {
    ENGINE_COMPONENT(VelocityListener)
public:
    engine::Ref<engine::Rigidbody2D> rb;
    float changeVelocityTreshold = 0;
    bool listenToVelocity = false;
    float changeAngularVelocityTreshold = 0;
    bool listenToAngularVelocity = false;
    engine::SceneEvent<> onChangeVelocity;
    engine::SceneEvent<> onChangeAngularVelocity;
    engine::Vec2 currentVelocity{0, 0};
    float angularVelocity = 0;
};
