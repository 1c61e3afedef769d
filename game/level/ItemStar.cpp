/*
 * Takes a star from its hint through the pick-up to its flight into the panel. Taps and the scene
 * method CollectMe meet in StartCollectProcess, which lets a single collect through to Collect.
 * Collect announces the new count, takes the star out of physics and starts the coroutine Fly,
 * which hops, arcs and shrinks the star and ends in OnFinishStarMove. The slot number is the found
 * count from before this star, and it is handed unchanged along that chain.
 */
#include "game/level/ItemStar.h"

#include <cmath>
#include <numbers>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Engine.h"
#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Easing.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "game/core/GameManager.h"
#include "game/core/Proxy.h"
#include "game/level/ILevelActionsController.h"
#include "game/level/ILevelController.h"
#include "game/level/LevelMenuPanel.h"

using engine::Vec3;

void ItemStar::describe(engine::Schema& s) {
    s.field("showingAnimation", &ItemStar::showingAnimation)
        .field("spriteRenderer", &ItemStar::spriteRenderer)
        .field("touchLayer", &ItemStar::touchLayer)
        .field("flyingControl", &ItemStar::flyingControl)
        .field("flyDir", &ItemStar::flyDir)
        .field("flyMult", &ItemStar::flyMult)
        .field("starGold", &ItemStar::starGold)
        .field("onShowHint", &ItemStar::onShowHint)
        .field("onCollect", &ItemStar::onCollect)
        .method("CollectMe", &ItemStar::CollectMe)
        .method("ShowStar", &ItemStar::ShowStar)
        .method("ShowHint", &ItemStar::ShowHint);
}
ENGINE_REGISTER(ItemStar)

void ItemStar::Awake() {
    // The search is only a fallback: a controller that is already set is kept.
    if (!levelController) levelController.reset(engine::FindObjectOfType<ILevelController>());
}

void ItemStar::Configurate(ILevelController* controller) { levelController.reset(controller); }

void ItemStar::OnClick(int) {
    // A repeated tap ends here, before it reaches the guard and the log line in
    // StartCollectProcess.
    if (isClicked) return;
    isClicked = true;
    StartCollectProcess();
}

void ItemStar::CollectMe() { StartCollectProcess(); }

void ItemStar::ShowStar() {
    // A star on its way to the panel has nothing left to reveal.
    if (showingHint || collected_) return;
    // Set before the event is raised, so a listener that calls ShowStar again does not raise it
    // twice. StartCollectProcess also reads this flag to decide whether the glow needs its closing
    // animation.
    showingHint = true;
    onShowHint.Invoke();
}

void ItemStar::ShowHint() {
    // Has to come before the alpha is zeroed, because TurnToGold sets the alpha to 1; in the other
    // order the star would flash at full strength before fading in.
    TurnToGold();
    if (engine::SpriteRenderer* sprite = spriteRenderer.get()) {
        sprite->color.a = 0;
        engine::Ref<engine::SpriteRenderer> target(sprite);
        engine::Tweens::Float(this, 0, 1, 0.5f, [target](float a) {
            if (engine::SpriteRenderer* s = target.get()) s->color.a = a;
        });
    }
    touchLayer = kRevealedTouchLayer;
    if (engine::SkeletonAnimation* glow = showingAnimation.get()) {
        glow->timeScale = 1;
        // "start" plays once, and "animation" is queued behind it on the same track as a loop.
        glow->state().SetAnimation(0, "start", false);
        glow->state().AddAnimation(0, "animation", true);
    }
    if (engine::Transform* touch = transform()->Find("touch")) {
        touch->gameObject()->SetActive(true);
        if (auto* circle = touch->gameObject()->GetComponent<engine::CircleCollider2D>()) circle->setEnabled(true);
    }
}

void ItemStar::StartCollectProcess() {
    // Taps and scene events may both reach a star: only the first collects, so the session never
    // counts a star twice nor asks for a fourth slot.
    if (collected_) {
        engine::Log::Info("{0}: the star is already collected", gameObject()->name());
        return;
    }
    collected_ = true;
    if (showingHint)
        if (engine::SkeletonAnimation* glow = showingAnimation.get()) {
            glow->timeScale = 3;
            glow->state().SetAnimation(0, "finish", false);
        }
    Collect();
}

void ItemStar::Collect() {
    ILevelController* controller = levelController.get();
    if (!controller) controller = engine::FindObjectOfType<ILevelController>();
    // `n` serves as the count so far and as the zero-based slot of this star. With one star
    // already found, n is 1: the sound is "star2", the event carries 2 and the star flies to slot
    // 1. It is read before onStarFound is raised, since a listener may raise the count.
    const int n = controller ? controller->GetFoundStars() : 0;
    if (!controller) engine::Log::Error("{0}: there is no level controller; the star is not counted", gameObject()->name());

    IGameManager* holder = GameManager::Existing();
    if (::Proxy* proxy = holder ? holder->Proxy() : nullptr) proxy->PlaySound(engine::Format("star{0}", n + 1), 0, 1, 1, false);
    if (ILevelActionsController* hub = HubOf(controller)) hub->onStarFound().invoke(n + 1);

    TurnToGold();
    if (engine::GameObject* container = engine::FindGameObject("level_container"))
        transform()->SetParent(container->transform(), true);
    else
        engine::Log::Error("{0}: there is no object \"level_container\"; the star flies where it is", gameObject()->name());
    // Ends the star's earlier tweens before Fly creates the hop; placed after the start of the
    // coroutine, it could end the hop too.
    engine::Tweens::KillTweensOf(gameObject());
    if (auto* body = gameObject()->GetComponent<engine::Rigidbody2D>()) {
        // From here on Fly writes the position itself, so the physics body must no longer move the
        // star.
        body->setSimulated(false);
        body->setBodyType(engine::RigidbodyType2D::Static);
    }
    // The collider that let the hero pick the star up has done its work.
    for (auto* collider : gameObject()->GetComponentsInChildren<engine::Collider2D>()) collider->setEnabled(false);

    // The target is worked out once, as the flight starts; a panel that moves afterwards is not
    // followed.
    StartCoroutine(Fly(n, TargetOfSlot(n)));
    onCollect.Invoke();
}

void ItemStar::TurnToGold() {
    engine::SpriteRenderer* sprite = spriteRenderer.get();
    if (!sprite) return;
    // Lifts the star out of any sprite mask and onto the "UI" sorting layer, so that the level's
    // masks do not cut it during the flight. Without a `starGold` picture the present sprite
    // stays.
    sprite->maskInteraction = engine::SpriteMaskInteraction::None;
    if (starGold) sprite->sprite = starGold;
    sprite->color.a = 1;
    sprite->sortingLayerName = "UI";
    sprite->sortingOrder = 299;
}

Vec3 ItemStar::TargetOfSlot(int slot) const {
    const Vec3 here = transform()->position();
    auto* panel = engine::FindObjectOfType<LevelMenuPanel>();
    engine::Transform* slotTransform = panel ? panel->GetStar(slot) : nullptr;
    if (!slotTransform) {
        engine::Log::Error("{0}: there is no panel slot {1}; the star vanishes where it is", gameObject()->name(), slot);
        return here;
    }
    Vec3 point = slotTransform->position();
    // A slot on an overlay canvas is placed in screen pixels: the flight needs its world point.
    auto* canvas = slotTransform->gameObject()->GetComponentInParent<engine::Canvas>();
    if (canvas && canvas->renderMode == engine::RenderMode::ScreenSpaceOverlay) {
        if (engine::Camera* camera = engine::Camera::main()) {
            point = camera->ScreenToWorldPoint({point.x, point.y, 0});
            // The depth is taken from the star, so that the flight does not change its z.
            point.z = here.z;
        }
    }
    // The flight moves the star's root, but the picture may stand away from it. Subtracting the
    // offset lands the picture on the slot: for a slot at x = 5 and a sprite 0.5 to the right of
    // the root, the root goes to 4.5.
    const Vec3 spriteOffset = spriteRenderer ? spriteRenderer->transform()->position() - here : Vec3{};
    return point - spriteOffset;
}

engine::Routine ItemStar::Fly(int slot, Vec3 target) {
    engine::Transform* self = transform();
    if (engine::Transform* ps = self->Find("ps")) ps->gameObject()->SetActive(true);

    // `s` is the direction and `m` the size of both the hop and the later arc. By default a star
    // above y = 2 goes down and the others go up, by 0.35; with `flyingControl` the sign of
    // `flyDir.y` and `flyMult` decide instead.
    float s = self->position().y > 2 ? -1.f : 1.f;
    float m = 0.35f;
    if (flyingControl) {
        s = flyDir.y < 0 ? -1.f : 1.f;
        m = flyMult;
    }
    engine::Tween hop = engine::DOMove(*self, self->position() + Vec3{0, s * m, 0}, kHopSeconds)
                            .SetEase(engine::Ease::OutQuint)
                            .SetLink(this);
    auto hopDone = [hop] { return !hop.IsActive(); };
    co_await engine::Until(hopDone);

    const Vec3 start = self->position();
    engine::Transform* sprite = spriteRenderer ? spriteRenderer->transform() : nullptr;
    for (float t = 0; t <= 1;) {
        co_await engine::NextFrame();
        const float dt = engine::Time::deltaTime();
        t += dt / kArcSeconds;
        // The step that passes 1 lands exactly on the target, so a long frame cannot overshoot it.
        if (t > 1) {
            self->setPosition(target);
            break;
        }
        const float eased = engine::EasingFunction(engine::Ease::InSine, t);
        // The sine term is zero at both ends and bends the path in between: with s = 1 and m =
        // 0.35 it adds 2 * 0.35 = 0.7 units at t = 0.5. The spin is scaled by `dt`, which makes it
        // 500 degrees per second at any frame rate.
        self->setPosition(Vec3::lerp(start, target, eased) + Vec3{0, 2 * std::sin(std::numbers::pi_v<float> * t) * s * m, 0});
        if (sprite) sprite->RotateZ(500 * dt);
    }

    const Vec3 startScale = self->localScale();
    for (float t = 0; t < 1;) {
        co_await engine::NextFrame();
        const float dt = engine::Time::deltaTime();
        // Clamped so that the last step has t = 1 exactly and leaves the scale at zero. InBack
        // dips below 0 at first, so the star swells a little before it shrinks, while the spin
        // grows towards 5500 degrees per second.
        t = std::min(1.f, t + dt / kVanishSeconds);
        self->setLocalScale(startScale * (1 - engine::EasingFunction(engine::Ease::InBack, t)));
        if (sprite) sprite->RotateZ((5000 * t + 500) * dt);
    }
    OnFinishStarMove(slot);
}

void ItemStar::OnFinishStarMove(int slot) {
    ILevelController* controller = levelController.get();
    if (ILevelActionsController* hub = HubOf(controller)) hub->onStarInPanel().invoke(slot);
    if (engine::Transform* ps = transform()->Find("ps"))
        if (auto* particles = ps->gameObject()->GetComponent<engine::ParticleSystem>()) particles->Stop();
    // Only the component is destroyed; the object itself is switched off and stays under its
    // parent.
    engine::Destroy(this);
    gameObject()->SetActive(false);
}
