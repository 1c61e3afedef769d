/*
 * Alternates a glove between two mirrored aims and keeps the launch velocity of the spring in step
 * with them. Start looks up the parts that FinishAnimation later switches off; Rotate does not
 * need them and works on the arrow and the ItemSpring of the same object.
 */
#include "game/content/BoxingGloveBehaviour.h"

#include "engine/core/Log.h"
#include "engine/tween/TransformTweens.h"
#include "game/level/devices/ItemSpring.h"

void BoxingGloveBehaviour::Start() {
    if (engine::Transform* a = transform()->Find("animation")) animator.reset(a->gameObject()->GetComponent<engine::Animator>());
    if (engine::Transform* p = transform()->Find("physics"))
        physics.reset(p->gameObject()->GetComponent<engine::BoxCollider2D>());
}

void BoxingGloveBehaviour::Rotate() {
    // The aim is saved before the sign flips, so tweens and spring agree: from 25 the first call
    // swings to 25 and sets {5, 3}, the second swings to -25 and sets {5, 0}.
    const float used = angle;
    if (engine::GameObject* a = arrow.get()) engine::DORotate(*a->transform(), {0, 0, used}, 0.5f).SetLink(a);
    engine::DORotate(*transform(), {0, 0, used}, 0.5f).SetLink(this);
    angle = -angle;
    if (auto* spring = gameObject()->GetComponent<PellixScripts::ItemSpring>())
        spring->SetVelocity(used > 0 ? engine::Vec2{5, 3} : engine::Vec2{5, 0});
    else
        engine::Log::Error("BoxingGloveBehaviour {0}: no ItemSpring on the glove to aim", name());
}

void BoxingGloveBehaviour::FinishAnimation() {
    if (engine::Animator* a = animator.get()) {
        const engine::AnimatorStateInfo state = a->GetCurrentAnimatorStateInfo();
        // Rewound before the animator is disabled; an empty state name means there is nothing to
        // rewind.
        if (!state.name.empty()) a->Play(state.name, 0, 0);
        a->setEnabled(false);
    }
    if (engine::BoxCollider2D* p = physics.get()) p->setEnabled(false);
}

void BoxingGloveBehaviour::PushPellix() { engine::Log::Info("{0}", angle); }

void BoxingGloveBehaviour::describe(engine::Schema& s) {
    s.field("arrow", &BoxingGloveBehaviour::arrow)
        .field("angle", &BoxingGloveBehaviour::angle)
        .method("Rotate", &BoxingGloveBehaviour::Rotate)
        .method("FinishAnimation", &BoxingGloveBehaviour::FinishAnimation)
        .method("PushPellix", &BoxingGloveBehaviour::PushPellix);
}
ENGINE_REGISTER(BoxingGloveBehaviour)
