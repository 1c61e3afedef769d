#pragma once
// A debugging aid: on every scene loaded it shows the scene's root object "UILevel".
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/core/Schema.h"

namespace engine {
class Scene;
}

class DebugController : public engine::Behaviour {
    ENGINE_COMPONENT(DebugController)
public:
    /// A controller on a new persistent object named "Debug".
    static DebugController* Create();

    void OnEnable() override;
    void OnDisable() override;

private:
    void OnSceneLoaded(engine::Scene& scene);
    engine::EventToken sceneLoaded_ = 0;
};
