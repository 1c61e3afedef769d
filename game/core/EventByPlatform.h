#pragma once
// Raises the event of the platform the game is built for, once, at creation.
#include "engine/core/Component.h"
#include "engine/core/SceneEvent.h"
#include "engine/core/Schema.h"

class EventByPlatform : public engine::Behaviour {
    ENGINE_COMPONENT(EventByPlatform)
public:
    engine::SceneEvent<> OnAndroid;
    /// Kept for scene data; this build is the Android one and never raises it.
    engine::SceneEvent<> OnIOS;

    void Awake() override;
};
