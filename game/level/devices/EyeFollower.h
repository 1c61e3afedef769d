#pragma once
// Turns an eye so that its local up axis points at the hero, once the level has handed it the hero.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Schema.h"
#include "game/level/IConfigurable.h"
#include "game/level/IPellixController.h"

namespace PellixScripts {

class EyeFollower : public engine::Behaviour, public IConfigurable {
    ENGINE_COMPONENT(EyeFollower)
public:
    engine::Ref<engine::GameObject> eye;
    engine::Ref<IPellixController> pellixController;
    /// The hero's transform's object.
    engine::Ref<engine::GameObject> pellix;

    /// Waits, disabled, for the level's hero.
    void Awake() override;
    /// Takes the hero and starts following it.
    void Configurate(ILevelController* levelController) override;
    void Update() override;
    /// Turns `eye` about z so that its local up axis points at `target` (world space).
    static void LookAt2D(engine::Transform& eye, engine::Vec3 target);
};

}  // namespace PellixScripts
