/*
 * Logs each particle collision callback and passes it on as an event without arguments, so
 * listeners do not learn which object the particles came from.
 */
#include "game/level/devices/ParticlesDetector.h"

#include "engine/core/Log.h"

namespace PellixScripts {

void ParticlesDetector::OnParticleCollision(engine::GameObject*) {
    engine::Log::Info("particle!");
    onParticleCollision.Invoke();
}

void ParticlesDetector::describe(engine::Schema& s) {
    s.field("onParticleCollision", &ParticlesDetector::onParticleCollision)
        .method("OnParticleCollision", &ParticlesDetector::OnParticleCollision);
}
ENGINE_REGISTER(ParticlesDetector)

}  // namespace PellixScripts
