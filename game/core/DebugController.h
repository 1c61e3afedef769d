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
    /// The live controller; made on a persistent object named "Debug" when there is none.
    static DebugController* instance();

    void OnEnable() override;
    void OnDisable() override;

private:
    void OnSceneLoaded(engine::Scene& scene);
    static inline engine::Ref<DebugController> _instance;
    engine::EventToken sceneLoaded_ = 0;
};
