#pragma once
// Relays particle hits on its object to a scene event.
#include "engine/core/Component.h"
#include "engine/core/SceneEvent.h"
#include "engine/core/Schema.h"

namespace engine {
class GameObject;
}

namespace PellixScripts {

class ParticlesDetector : public engine::Behaviour {
    ENGINE_COMPONENT(ParticlesDetector)
public:
    engine::SceneEvent<> onParticleCollision;

    /// Particles of `source` hit this object: logs "particle!" and raises `onParticleCollision`.
    void OnParticleCollision(engine::GameObject* source);
};

}  // namespace PellixScripts
