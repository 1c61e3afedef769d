/*
 * Detects objects through trigger events and exchanges two of them between a pair of teleports. An
 * arrival in an empty teleport looks for a free partner that holds another object; the teleport
 * that finds one runs the whole swap in its own coroutine and writes the partner's state as well.
 * `mainObject` follows who stands in the zone, while `workingObject` fixes who is being swapped.
 * `busy` is set on both sides before the first wait and cleared last, so that the trigger events
 * caused by the jump do not start another swap.
 */
#include "game/level/devices/SwapTeleport.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/tween/TransformTweens.h"

namespace PellixScripts {

namespace {
// Looks up through the parents, so a collider on a child object counts for the whole object.
ITeleported* TeleportedOf(engine::Collider2D* other) {
    engine::GameObject* go = other ? other->gameObject() : nullptr;
    return go ? go->GetComponentInParent<ITeleported>() : nullptr;
}
}  // namespace

void SwapTeleport::Start() {
    // Only an empty list is filled; partners set in the scene data are kept as they are.
    if (pairTeleports.empty()) {
        for (SwapTeleport* t : engine::FindObjectsOfType<SwapTeleport>())
            if (t != this) pairTeleports.emplace_back(t);
    }
}

// `swapPartner_` is set only on the teleport that runs the swap, so disabling the other side
// changes nothing here.
void SwapTeleport::OnDisable() {
    // The swap's routine stops with this teleport; neither side may stay busy for ever.
    if (!swapPartner_.rawUnchecked()) return;
    if (SwapTeleport* p = swapPartner_.get()) {
        p->workingObject.reset();
        p->busy = false;
    }
    workingObject.reset();
    busy = false;
    swapPartner_.reset();
}

void SwapTeleport::OnTriggerEnter2D(engine::Collider2D* other) {
    ITeleported* t = TeleportedOf(other);
    if (!t) return;
    // Only an arrival in an empty zone tries a swap. An object that has just been swapped in finds
    // `mainObject` still set, takes its place and does not trigger a swap back.
    const bool wasEmpty = !mainObject;
    mainObject.reset(t);
    engine::Transform* tr = t->GetTransform();
    obj.reset(tr ? tr->gameObject() : nullptr);
    if (wasEmpty) TryToSwap();
}

void SwapTeleport::OnTriggerExit2D(engine::Collider2D* other) {
    // While busy, `mainObject` must survive the jump, because `OnTriggerEnter2D` relies on it to
    // tell a swapped-in object from a new arrival.
    if (busy || !TeleportedOf(other)) return;
    mainObject.reset();
    obj.reset();
}

void SwapTeleport::TryToSwap() {
    if (busy || !mainObject) return;
    // Destroyed partners go first, so the loop below can use each pointer without a null test.
    std::erase_if(pairTeleports, [](const engine::Ref<SwapTeleport>& p) { return !p; });
    for (const auto& p : pairTeleports) {
        SwapTeleport* pair = p.get();
        // The last test skips an object that stands in both zones at once, which would otherwise
        // be swapped with itself.
        if (pair == this || !pair->mainObject || pair->busy || pair->mainObject == mainObject.get()) continue;
        swapPartner_ = p;
        StartCoroutine(SwapObject(p));
        return;
    }
}

bool SwapTeleport::SwapBroken(const engine::Ref<SwapTeleport>& pair) const {
    // A working object counts as lost both when it is destroyed and when `OnDisable` or
    // `AbandonSwap` has reset it.
    return !pair || !workingObject || !pair->workingObject;
}

bool SwapTeleport::SwapStepDone(const engine::Ref<SwapTeleport>& pair) const {
    return SwapBroken(pair) || (objOnPosition && pair->objOnPosition);
}

void SwapTeleport::AbandonSwap(const engine::Ref<SwapTeleport>& pair) {
    engine::Log::Warning("SwapTeleport \"{0}\": an object of the swap is gone; the swap is stopped", name());
    workingObject.reset();
    busy = false;
    if (pair) {
        pair->workingObject.reset();
        pair->busy = false;
    }
    swapPartner_.reset();
}

engine::Routine SwapTeleport::SwapObject(engine::Ref<SwapTeleport> pairTeleport) {
    if (!pairTeleport) co_return;
    SwapTeleport& pair = *pairTeleport;
    swapPartner_ = pairTeleport;
    // The objects are fixed here, since `mainObject` can change with later trigger events while
    // the swap waits.
    workingObject = mainObject;
    pair.workingObject = pair.mainObject;
    OnTeleporting.Invoke();
    ShowEffect();
    pair.ShowEffect();
    SetBusy(true);
    pair.SetBusy(true);
    LockMainObject(0.3f);
    pair.LockMainObject(0.3f);

    // The lambda holds the Ref and not `pair`, so a partner destroyed during the wait is noticed
    // rather than read through a dangling reference.
    auto stepDone = [this, pairTeleport] { return SwapStepDone(pairTeleport); };
    co_await engine::Until(stepDone);
    // The wait also ends when the swap breaks, so this test must come before `pair` is used again.
    if (SwapBroken(pairTeleport)) {
        AbandonSwap(pairTeleport);
        co_return;
    }
    // The second pull holds the objects at their spawn points. The step lasts as long as the
    // slower side, 0.3 s here.
    LockMainObject(0.2f);
    pair.LockMainObject(0.3f);

    co_await engine::Until(stepDone);
    if (SwapBroken(pairTeleport)) {
        AbandonSwap(pairTeleport);
        co_return;
    }
    ITeleported* mine = workingObject.get();
    ITeleported* theirs = pair.workingObject.get();
    engine::Transform* a = mine->GetTransform();
    engine::Transform* b = theirs->GetTransform();
    if (a && b) {
        const engine::Vec3 pa = a->position();
        a->setPosition(b->position());
        b->setPosition(pa);
    }
    // Speed from before the swap would otherwise carry the object away from its new place.
    if (engine::Rigidbody2D* rb = mine->GetRigidbody2D()) rb->setVelocity({0, 0});
    if (engine::Rigidbody2D* rb = theirs->GetRigidbody2D()) rb->setVelocity({0, 0});
    // Both sides stay busy through this pause and one more frame, which gives the trigger events
    // of the jump time to arrive.
    co_await engine::Seconds(0.3);

    workingObject.reset();
    if (pairTeleport) pairTeleport->workingObject.reset();
    co_await engine::NextFrame();
    busy = false;
    if (pairTeleport) pairTeleport->busy = false;
    swapPartner_.reset();
}

void SwapTeleport::LockMainObject(float lockTime) {
    // Cleared before the new tween starts, so the flag speaks for this pull and not for the
    // previous one.
    objOnPosition = false;
    lockTween_.Kill();
    ITeleported* w = workingObject.get();
    engine::Transform* tr = w ? w->GetTransform() : nullptr;
    if (!tr) {
        objOnPosition = true;  // nothing to wait for
        return;
    }
    if (!spawnPoint) engine::Log::Error("SwapTeleport \"{0}\": no spawn point; the object is held at the teleport", name());
    engine::Vec3 target = spawnPoint ? spawnPoint->transform()->position() : transform()->position();
    target.z = tr->position().z;  // the draw order stays the object's own
    engine::Ref<SwapTeleport> self(this);
    lockTween_ = engine::DOMove(*tr, target, lockTime).SetLink(this).OnComplete([self] {
        if (self) self->objOnPosition = true;
    });
}

void SwapTeleport::ShowEffect() {
    if (!effectRoot) {
        engine::Log::Error("SwapTeleport \"{0}\": no effect root", name());
        return;
    }
    engine::Transform& root = *effectRoot->transform();
    // The effect grows from zero height in 0.3 s, stays for 0.5 s and fades in 0.3 s, about 1.1 s
    // in all.
    root.setLocalScale({1, 0, 1});
    ShowAlpha(0);
    engine::Ref<SwapTeleport> self(this);
    engine::DOScaleY(root, 1, 0.3f).SetLink(this).OnComplete([self] {
        if (!self) return;
        engine::DelayedCall(self.get(), 0.5, [self] {
            if (self) self->HideAlpha(0.3f);
        });
    });
}

void SwapTeleport::ShowAlpha(float seconds) {
    // A result of 0 is treated as nobody having handled the message; with no `effectAlpha` set,
    // nothing is sent or logged.
    if (effectAlpha && engine::Registry::sendMessage(*effectAlpha, "Show", seconds) == 0)
        engine::Log::Error("SwapTeleport \"{0}\": the effect's alpha object has no alpha group", name());
}

void SwapTeleport::HideAlpha(float seconds) {
    if (effectAlpha && engine::Registry::sendMessage(*effectAlpha, "Hide", seconds) == 0)
        engine::Log::Error("SwapTeleport \"{0}\": the effect's alpha object has no alpha group", name());
}

void SwapTeleport::ResetCollider() {
    engine::Collider2D* c = trigger.get();
    if (!c) return;
    c->setEnabled(false);
    // Without an active component the delayed re-enable is not started, so the trigger goes
    // straight back on instead of staying off.
    if (!isActiveAndEnabled()) {
        c->setEnabled(true);
        return;
    }
    // Pairs are compared step to step: the trigger stays off for one physics step, so what stands
    // in it is reported leaving, then entering again.
    StartCoroutine(EnableAfterStep(trigger));
}

engine::Routine SwapTeleport::EnableAfterStep(engine::Ref<engine::Collider2D> collider) {
    co_await engine::NextFixedStep();
    // The collider may be destroyed during the step, hence the test.
    if (collider) collider->setEnabled(true);
}

void SwapTeleport::describe(engine::Schema& s) {
    s.field("pairTeleports", &SwapTeleport::pairTeleports)
        .field("effectRoot", &SwapTeleport::effectRoot)
        .field("effectAlpha", &SwapTeleport::effectAlpha)
        .field("trigger", &SwapTeleport::trigger)
        .field("spawnPoint", &SwapTeleport::spawnPoint)
        .field("busy", &SwapTeleport::busy)
        .field("objOnPosition", &SwapTeleport::objOnPosition)
        .field("OnTeleporting", &SwapTeleport::OnTeleporting)
        .method("TryToSwap", &SwapTeleport::TryToSwap)
        .method("ShowEffect", &SwapTeleport::ShowEffect)
        .method("LockMainObject", &SwapTeleport::LockMainObject)
        .method("ResetCollider", &SwapTeleport::ResetCollider)
        .method("SetBusy", &SwapTeleport::SetBusy);
}
ENGINE_REGISTER(SwapTeleport)

}  // namespace PellixScripts
