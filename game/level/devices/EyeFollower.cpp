/*
 * Keeps an eye turned toward the hero on each frame. The component disables itself in Awake, and
 * Configurate enables it once it has found the hero's transform, so following starts with a target
 * in place.
 */
#include "game/level/devices/EyeFollower.h"

#include <cmath>

#include "engine/core/Log.h"
#include "game/level/ILevelController.h"

namespace PellixScripts {

void EyeFollower::Awake() { setEnabled(false); }

void EyeFollower::Configurate(ILevelController* levelController) {
    IPellixController* hero = levelController ? levelController->GetPellixController() : nullptr;
    engine::Transform* heroTransform = hero ? hero->GetTransform() : nullptr;
    if (!heroTransform) {
        engine::Log::Error("EyeFollower \"{0}\": the level has no hero to follow", name());
        return;
    }
    pellixController.reset(hero);
    pellix.reset(heroTransform->gameObject());
    setEnabled(true);
}

void EyeFollower::Update() {
    engine::GameObject* e = eye.get();
    engine::GameObject* hero = pellix.get();
    if (e && hero) LookAt2D(*e->transform(), hero->transform()->position());
}

void EyeFollower::LookAt2D(engine::Transform& eye, engine::Vec3 target) {
    const engine::Vec3 local = eye.InverseTransformPoint(target);
    // With x as the first argument the angle is measured from local up: a target at local (1, 0)
    // gives -90 degrees, a clockwise turn, and one straight up gives 0.
    const float degrees = -std::atan2(local.x, local.y) * 57.29578f;
    // The angle is relative to the eye's present pose, so it is multiplied onto the current
    // rotation.
    eye.setLocalRotation(eye.localRotation() * engine::Quat::euler(0, 0, degrees));
}

void EyeFollower::describe(engine::Schema& s) { s.field("eye", &EyeFollower::eye); }
ENGINE_REGISTER(EyeFollower)

}  // namespace PellixScripts
