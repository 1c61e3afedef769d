/*
 * On each physics step this eases a released handle back toward its start, after the base slider's
 * own step, and then shows the slider's value in the lamps and the spring.
 */
#include "game/content/LevelFireBallSlider.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace PellixScripts {

void LevelFireBallSlider::FixedUpdate() {
    DraggedSlider::FixedUpdate();
    engine::GameObject* h = handle.get();
    engine::GameObject* s = startPos.get();
    if (!drag && h && s) {
        const engine::Vec3 here = h->transform()->position();
        // The share of the remaining way covered in this step: 0.02 s gives 0.2, so the handle
        // slows as it comes near. From 0.1 s up the clamp gives 1, which lands on the start
        // without overshooting.
        const float k = std::clamp(engine::Time::deltaTime() * 10.0f, 0.0f, 1.0f);
        h->transform()->setPosition(here + (s->transform()->position() - here) * k);
    }
    for (auto& l : lights)
        if (engine::SpriteRenderer* r = l.get()) r->color.a = value;
    if (engine::GameObject* g = spring.get()) {
        engine::Transform* t = g->transform();
        engine::Vec3 sc = t->localScale();
        sc.y = value;
        t->setLocalScale(sc);
    }
}

void LevelFireBallSlider::describe(engine::Schema& s) {
    s.base<DraggedSlider>()
        .field("lights", &LevelFireBallSlider::lights)
        .field("spring", &LevelFireBallSlider::spring)
        .field("drag", &LevelFireBallSlider::drag)
        .method("ChangeDrag", &LevelFireBallSlider::ChangeDrag);
}
ENGINE_REGISTER(LevelFireBallSlider)

}  // namespace PellixScripts
