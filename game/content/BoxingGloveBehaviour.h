#pragma once
// A spring-loaded boxing glove on a pivot: each aim swings it (and its arrow) to the other side and
// sets the punch of the spring on its object, up-and-across for the upper aim, flat for the lower.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Schema.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Animator.h"

class BoxingGloveBehaviour : public engine::Behaviour {
    ENGINE_COMPONENT(BoxingGloveBehaviour)
public:
    engine::Ref<engine::GameObject> arrow;
    /// The next aim, degrees about z; its sign flips at every aim.
    float angle = 25;
    /// Of the child "animation", taken at start.
    engine::Ref<engine::Animator> animator;
    /// Of the child "physics", taken at start.
    engine::Ref<engine::BoxCollider2D> physics;

    /// Swings the glove and the arrow to `angle` over 0.5 s and sets the spring's punch.
    void Rotate();
    /// End of the punch clip: rewinds the clip and switches the clip and the punching box off.
    void FinishAnimation();
    /// Writes the current aim to the log.
    void PushPellix();

    void Start() override;
};
