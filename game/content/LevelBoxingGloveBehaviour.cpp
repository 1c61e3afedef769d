/*
 * Watches the hero frame by frame and limits how long his body turns freely after he hides.
 * SetCheckPellixState arms the watch; Update disarms it on the first hidden frame, lifts the
 * constraints and counts timer down to the new freeze.
 */
#include "game/content/LevelBoxingGloveBehaviour.h"

#include "engine/physics/Rigidbody2D.h"
#include "game/level/IPellixController.h"

namespace PellixScripts {

void LevelBoxingGloveBehaviour::Update() {
    ILevelController* level = levelController.get();
    IPellixController* hero = level ? level->GetPellixController() : nullptr;
    if (!hero) return;
    engine::Rigidbody2D* body = hero->GetRigidbody2D();
    if (checkPellixState_ && hero->IsHide()) {
        if (body) body->setConstraints(engine::RigidbodyConstraints2D::None);
        // Control falls through to the countdown, so this update already leaves 249 and zero comes
        // 249 updates later.
        timer = kFreezeFrames;
        checkPellixState_ = false;
    }
    // Counted in frames, as the level was tuned; stops at the first value below zero.
    if (timer < 0) return;
    --timer;
    // Hiding is tested again only at zero, so a hero who is out by then is left alone. The next
    // update takes timer to -1 and ends the count.
    if (timer == 0 && hero->IsHide() && body) body->setFreezeRotation(true);
}

void LevelBoxingGloveBehaviour::EnablePellixMotion() {
    ILevelController* level = levelController.get();
    IPellixController* hero = level ? level->GetPellixController() : nullptr;
    if (hero && !hero->IsHide()) hero->TurnMotion(true);
}

void LevelBoxingGloveBehaviour::describe(engine::Schema& s) {
    s.field("timer", &LevelBoxingGloveBehaviour::timer)
        .property("CheckPellixState", &LevelBoxingGloveBehaviour::CheckPellixState,
                  &LevelBoxingGloveBehaviour::SetCheckPellixState)
        .method("SetCheckPellixState", &LevelBoxingGloveBehaviour::SetCheckPellixState)
        .method("EnablePellixMotion", &LevelBoxingGloveBehaviour::EnablePellixMotion);
}
ENGINE_REGISTER(LevelBoxingGloveBehaviour)

}  // namespace PellixScripts
