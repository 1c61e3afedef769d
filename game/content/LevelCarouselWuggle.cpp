/*
 * Each frame casts a ray to the right and, once it meets the hero, runs a chain: Update sends the
 * bullet or a plain delay, the end of either calls OnHit, and OnHit starts the level's fail a
 * moment later. The active state of the ray child is what arms the mascot, since Update does
 * nothing while that child is off. Configurate has to supply the level controller before the
 * delayed part of OnHit runs, or no fail is started.
 */
#include "game/content/LevelCarouselWuggle.h"

#include "engine/core/Log.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tween.h"
#include "game/level/ILevelActionsController.h"
#include "game/level/IPellixController.h"

void LevelCarouselWuggle::Start() {
    ray.reset(transform()->Find("ray"));
    animator.reset(gameObject()->GetComponent<engine::Animator>());
    // The swing loops without end, so it is linked to the ray's object, and Update kills it when
    // the shot is fired.
    if (engine::Transform* r = ray.get())
        engine::DOLocalRotate(*r, {0, 0, 1}, 1.0f).SetLoops(-1, engine::LoopType::Yoyo).SetLink(r->gameObject());
    else
        engine::Log::Error("LevelCarouselWuggle {0}: no child \"ray\"; the mascot never aims", name());
}

void LevelCarouselWuggle::Update() {
    engine::Transform* r = ray.get();
    if (!r || !r->gameObject()->activeInHierarchy()) return;
    const engine::Vec3 from = r->position();
    const engine::RaycastHit2D hit = engine::Physics2D::Raycast({from.x, from.y}, {1, 0}, kRayLength, layerMask);
    if (!hit) return;
    // The distance becomes the x scale: a hit 4 units away gives a scale of 4. When nothing is
    // hit, the return above leaves the last length in place.
    r->setLocalScale({hit.distance, 0.02f, 1});
    engine::GameObject* other = hit.collider->gameObject();
    // Any other layer the mask lets through still cuts the ray short, but ends the frame here.
    if (other->layer() != kPellixLayer) return;
    IPellixController* hero = other->GetComponentInParent<IPellixController>();
    if (!hero) return;

    engine::Ref<LevelCarouselWuggle> self(this);
    if (engine::GameObject* b = bullet.get()) {
        engine::DOMoveX(*b->transform(), hero->GetTransform()->position().x, 0.5f).SetLink(b).OnComplete([self] {
            if (LevelCarouselWuggle* me = self.get()) me->OnHit();
        });
    } else {
        engine::Log::Error("LevelCarouselWuggle {0}: no bullet; the shot lands at once", name());
        engine::Tweens::DelayedCall(this, 0.5f, [self] {
            if (LevelCarouselWuggle* me = self.get()) me->OnHit();
        });
    }
    engine::Tweens::KillTweensOf(r->gameObject());
    r->gameObject()->SetActive(false);
    if (engine::Animator* a = animator.get()) a->Play("wuggle_shoot");
    onShot.Invoke();
}

void LevelCarouselWuggle::OnHit() {
    if (PellixScripts::ItemMovedByPathContainer* p = platform.get()) p->Stop();
    if (engine::GameObject* b = bullet.get()) b->SetActive(false);
    onHitPellix.Invoke();
    engine::Ref<LevelCarouselWuggle> self(this);
    // With 0.5 s of flight before it, this pause puts the fail 0.7 s after the sighting. The level
    // and the hero are looked up again inside, because either may be gone by then.
    engine::Tweens::DelayedCall(this, 0.2f, [self] {
        LevelCarouselWuggle* me = self.get();
        if (!me) return;
        ILevelController* level = me->levelController.get();
        if (IPellixController* hero = level ? level->GetPellixController() : nullptr) hero->Flip();
        if (ILevelActionsController* hub = HubOf(level))
            hub->onPellixFailStart().invoke(PellixFailType::pellixShoot);
        else
            engine::Log::Error("LevelCarouselWuggle {0}: was not configured; the shot starts no fail", me->name());
        if (engine::Animator* a = me->animator.get()) a->Play("wuggle_stay");
    });
}

void LevelCarouselWuggle::describe(engine::Schema& s) {
    s.field("platform", &LevelCarouselWuggle::platform)
        .field("bullet", &LevelCarouselWuggle::bullet)
        .field("onShot", &LevelCarouselWuggle::onShot)
        .field("onHitPellix", &LevelCarouselWuggle::onHitPellix)
        .field("layerMask", &LevelCarouselWuggle::layerMask)
        .method("OnHit", &LevelCarouselWuggle::OnHit);
}
ENGINE_REGISTER(LevelCarouselWuggle)
