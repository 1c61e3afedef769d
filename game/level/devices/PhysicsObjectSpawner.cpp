/*
 * Copies a template object and launches the copy. Spawn places the copy, puts it under the
 * container, activates it and then sets up its body, while turnedOff blocks new copies without
 * touching earlier ones. The template itself is only read, so it can serve any number of spawns.
 */
#include "game/level/devices/PhysicsObjectSpawner.h"

#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody2D.h"

namespace PellixScripts {

void PhysicsObjectSpawner::Spawn() {
    if (turnedOff) return;
    engine::GameObject* original = physObjectPrefab.get();
    if (!original) {
        engine::Log::Error("PhysicsObjectSpawner \"{0}\": no template to copy", gameObject()->path());
        return;
    }
    engine::Transform* t = original->transform();
    engine::GameObject* copy = engine::Instantiate(original, t->position(), t->localRotation());
    if (!copy) return;
    // Passing true keeps the world position, so a container that is moved or scaled does not shift
    // the copy.
    if (engine::GameObject* container = copyContainer.get()) copy->transform()->SetParent(container->transform(), true);
    // A copy of an inactive template starts out inactive as well, so it has to be switched on
    // here.
    copy->SetActive(true);
    engine::Rigidbody2D* body = copy->GetComponent<engine::Rigidbody2D>();
    // A copy without a body is reported but stays in the scene, active and without a launch.
    if (!body) {
        engine::Log::Error("PhysicsObjectSpawner \"{0}\": the template \"{1}\" has no rigid body", gameObject()->path(),
                           original->name());
        return;
    }
    body->setSimulated(true);
    body->setIsKinematic(false);
    // Set last, when the body is already simulated and dynamic, whatever state the template was
    // in.
    body->setVelocity(initVelocity);
}

void PhysicsObjectSpawner::describe(engine::Schema& s) {
    s.field("copyContainer", &PhysicsObjectSpawner::copyContainer)
        .field("physObjectPrefab", &PhysicsObjectSpawner::physObjectPrefab)
        .field("initVelocity", &PhysicsObjectSpawner::initVelocity)
        .field("turnedOff", &PhysicsObjectSpawner::turnedOff)
        .method("Spawn", &PhysicsObjectSpawner::Spawn)
        .method("TurnOn", &PhysicsObjectSpawner::TurnOn)
        .method("TurnOff", &PhysicsObjectSpawner::TurnOff);
}
ENGINE_REGISTER(PhysicsObjectSpawner)

}  // namespace PellixScripts
