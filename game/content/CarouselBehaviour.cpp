/*
 * Turns a wheel in quarter steps and releases the block at its current angle. Rotate and Pulldown
 * share isRotation, so neither acts during a turn, and LateUpdate uses the same flag to keep the
 * held blocks level. A released block leaves both the wheel's hierarchy and its slot before onDrop
 * fires.
 */
#include "game/content/CarouselBehaviour.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tween.h"

void CarouselBehaviour::Rotate() {
    if (isRotation) return;
    isRotation = true;
    engine::Vec3 euler = transform()->localEulerAngles();
    euler.z += 90;
    engine::Ref<CarouselBehaviour> self(this);
    engine::DOLocalRotate(*transform(), euler, 1.0f).SetLink(this).OnComplete([self] {
        CarouselBehaviour* c = self.get();
        if (!c) return;
        // Straightens the blocks once more at the final angle before the flag clears, since
        // LateUpdate stops doing so once it is false.
        c->KeepBlocksUpright();
        c->isRotation = false;
    });
}

void CarouselBehaviour::LateUpdate() {
    if (isRotation) KeepBlocksUpright();
}

void CarouselBehaviour::KeepBlocksUpright() {
    for (auto& b : blocks)
        if (engine::GameObject* g = b.get()) g->transform()->setRotation(engine::Quat::identity());
}

int CarouselBehaviour::CurrentIndex() const {
    const int n = int(blocks.size());
    if (n == 0) return -1;
    const int k = int(std::lround(transform()->localEulerAngles().z / 90.0f));
    // The double modulo keeps the result within 0..n-1: with four slots, -90 degrees gives k = -1
    // and then 3, while 359 degrees rounds to k = 4 and wraps to 0.
    return ((k % n) + n) % n;
}

void CarouselBehaviour::Pulldown() {
    if (isRotation) return;
    const int i = CurrentIndex();
    if (i < 0) return;
    engine::GameObject* held = blocks[size_t(i)].get();
    if (!held) return;
    engine::Transform* block = held->transform();
    // Moved up to the wheel's own parent so that later turns do not carry the block along.
    block->SetParent(transform()->parent(), true);
    if (auto* rb = held->GetComponent<engine::Rigidbody2D>()) rb->setIsKinematic(false);
    if (engine::Transform* nail = block->Find("nail")) {
        if (auto* sprite = nail->gameObject()->GetComponent<engine::SpriteRenderer>()) {
            engine::Ref<engine::SpriteRenderer> s(sprite);
            engine::Tweens::To<float>(
                sprite, [s] { return s ? s->color.a : 0.0f; },
                [s](float a) {
                    if (engine::SpriteRenderer* r = s.get()) r->color.a = a;
                },
                0.0f, 0.5f);
        }
    }
    // Emptied before the event, so listeners already find the slot free and a second pull-down at
    // this angle returns early.
    blocks[size_t(i)].reset(nullptr);
    onDrop.Invoke();
}

void CarouselBehaviour::describe(engine::Schema& s) {
    s.field("blocks", &CarouselBehaviour::blocks)
        .field("isRotation", &CarouselBehaviour::isRotation)
        .field("onDrop", &CarouselBehaviour::onDrop)
        .method("Rotate", &CarouselBehaviour::Rotate)
        .method("Pulldown", &CarouselBehaviour::Pulldown);
}
ENGINE_REGISTER(CarouselBehaviour)
