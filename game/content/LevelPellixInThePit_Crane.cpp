/*
 * Checks crane buttons against a fixed order and turns each right press into one step of the
 * crane's path. A press enters through ButtonPush: a wrong index shakes the cable and raises an
 * event, a right one locks the panel until the mover reports the step done. Start must run before
 * the first shake, because it stores the rest place that the shake returns the cable to.
 */
#include "game/content/LevelPellixInThePit_Crane.h"

#include "engine/core/Log.h"
#include "engine/tween/TransformTweens.h"

namespace PellixScripts {

void LevelPellixInThePit_Crane::Start() {
    if (engine::GameObject* c = craneCable.get()) cableRestX_ = c->transform()->localPosition().x;
}

// Indexes are taken strictly in turn: with nextRightIndex at 1, pressing 0 again counts as wrong
// just as 2 does.
void LevelPellixInThePit_Crane::ButtonPush(int index) {
    if (locked) return;
    if (index != nextRightIndex) {
        ShakeCable();
        onIncorrectButton.Invoke();
        return;
    }
    locked = true;
    if (index >= 0 && size_t(index) < buttons.size()) {
        if (UserButton* b = buttons[size_t(index)].get()) b->TurnOff();
    } else {
        engine::Log::Error("LevelPellixInThePit_Crane {0}: no button {1} to switch off", name(), index);
    }
    engine::Ref<LevelPellixInThePit_Crane> self(this);
    // Unlocks and advances before raising the event, so a listener that presses a button at once
    // is accepted and judged against the new index. It does nothing if the component went away
    // while the step ran.
    auto done = [self] {
        LevelPellixInThePit_Crane* me = self.get();
        if (!me) return;
        me->locked = false;
        ++me->nextRightIndex;
        me->onCorrectButton.Invoke();
    };
    ItemMovedByPathContainer* mover = stepMoving.get();
    if (!mover) {
        engine::Log::Error("LevelPellixInThePit_Crane {0}: no stepMoving; the step is taken as made", name());
        done();
        return;
    }
    mover->MoveNext(done);
}

void LevelPellixInThePit_Crane::ShakeCable() {
    engine::GameObject* cable = craneCable.get();
    if (!cable) return;
    // A shake asked for during another starts from the rest place, so the cable never ends up
    // displaced by two overlapping swings.
    shake_.Kill();
    engine::Transform* t = cable->transform();
    engine::Vec3 p = t->localPosition();
    p.x = cableRestX_;
    t->setLocalPosition(p);
    // Six legs of 0.05 s take 0.3 s in all; the even count makes the yoyo end where it began.
    shake_ = engine::DOLocalMoveX(*t, 0.05f, 0.05f).SetLoops(6, engine::LoopType::Yoyo).SetLink(cable);
}

void LevelPellixInThePit_Crane::describe(engine::Schema& s) {
    s.field("nextRightIndex", &LevelPellixInThePit_Crane::nextRightIndex)
        .field("stepMoving", &LevelPellixInThePit_Crane::stepMoving)
        .field("locked", &LevelPellixInThePit_Crane::locked)
        .field("buttons", &LevelPellixInThePit_Crane::buttons)
        .field("craneCable", &LevelPellixInThePit_Crane::craneCable)
        .field("onCorrectButton", &LevelPellixInThePit_Crane::onCorrectButton)
        .field("onIncorrectButton", &LevelPellixInThePit_Crane::onIncorrectButton)
        .method("ButtonPush", &LevelPellixInThePit_Crane::ButtonPush);
}
ENGINE_REGISTER(LevelPellixInThePit_Crane)

}  // namespace PellixScripts
