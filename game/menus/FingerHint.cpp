/*
 * Runs the finger through appearing, looped tapping and disappearing, each step started by the
 * delay or animation before it. ShowHint and HideHint share pending_, and hintShowed tells
 * HideHint which way to hide.
 */
#include "game/menus/FingerHint.h"

#include "engine/core/GameObject.h"
#include "game/level/RigAnimation.h"

namespace PellixScripts {

void FingerHint::ShowHint(float delay) {
    engine::SkeletonGraphic* rig = hint.get();
    if (!rig) return;
    // A repeated call replaces the waiting appearance, so only one delay runs.
    pending_.Kill();
    rig->gameObject()->SetActive(true);
    pending_ = engine::Tweens::DelayedCall(this, delay, [this] {
        engine::SkeletonGraphic* r = hint.get();
        // The finger may have been hidden or destroyed during the wait, so it is looked up again.
        if (!r || !r->gameObject()->activeInHierarchy()) return;
        RigAnimation(r, "tap_appears", false).Play().SetOnComplete([this] {
            engine::SkeletonGraphic* g = hint.get();
            if (!g || !g->gameObject()->activeInHierarchy()) return;
            RigAnimation(g, "tap", true).Play();
            // Set only once tapping starts, so hiding during the appearance takes the immediate
            // branch.
            hintShowed = true;
        });
    });
}

void FingerHint::HideHint() {
    engine::SkeletonGraphic* rig = hint.get();
    // An appearance still waiting for its delay would bring the finger back after this.
    pending_.Kill();
    if (!rig) return;
    if (hintShowed) {
        RigAnimation(rig, "tap_disappears", false).Play().SetOnComplete([this] {
            engine::SkeletonGraphic* g = hint.get();
            if (!g) return;
            // The next ShowHint activates the skeleton before its delay ends and meets this
            // animation.
            RigAnimation(g, "alfa_static", true).Play();
            g->gameObject()->SetActive(false);
            hintShowed = false;
        });
    } else {
        RigAnimation(rig, "alfa_static", true).Play();
        rig->gameObject()->SetActive(false);
    }
}

void FingerHint::describe(engine::Schema& s) {
    s.field("hint", &FingerHint::hint).field("hintShowed", &FingerHint::hintShowed);
    s.method("ShowHint", &FingerHint::ShowHint).method("HideHint", &FingerHint::HideHint);
}
ENGINE_REGISTER(FingerHint)

}  // namespace PellixScripts
