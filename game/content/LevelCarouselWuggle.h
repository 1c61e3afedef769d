#pragma once
// The robot mascot riding its carousel rail: its ray sweeps to the right, and the moment the ray
// touches the hero the mascot shoots him.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/SceneEvent.h"
#include "engine/core/Schema.h"
#include "engine/core/Transform.h"
#include "engine/physics/LayerMask.h"
#include "engine/render/Animator.h"
#include "game/level/IConfigurable.h"
#include "game/level/ILevelController.h"
#include "game/level/devices/ItemMovedByPathContainer.h"

class LevelCarouselWuggle : public engine::Behaviour, public IConfigurable {
    ENGINE_COMPONENT(LevelCarouselWuggle)
public:
    /// Physics layer of the hero's touch circle, which the ray looks for.
    static constexpr int kPellixLayer = 8;
    /// Longest ray, units.
    static constexpr float kRayLength = 100;

    engine::Ref<ILevelController> levelController;
    /// The carousel that carries the mascot; stopped by the shot.
    engine::Ref<PellixScripts::ItemMovedByPathContainer> platform;
    engine::Ref<engine::GameObject> bullet;
    /// The child "ray", taken at start; stretched to what it meets.
    engine::Ref<engine::Transform> ray;
    /// Its own frame animator, taken at start.
    engine::Ref<engine::Animator> animator;
    engine::SceneEvent<> onShot;
    engine::SceneEvent<> onHitPellix;
    /// The layers the ray sees.
    engine::LayerMask layerMask = engine::LayerMask::Everything();

    void Configurate(ILevelController* controller) override { levelController.reset(controller); }
    /// End of the bullet's flight.
    void OnHit();

    void Start() override;
    void Update() override;
};
