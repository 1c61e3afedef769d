/*
 * Runs a crane through a fixed order of button presses, each of which ends in Advance, which
 * unlocks the panel and expects the next index. A right press lights its lamp, switches its button
 * off and then either moves the crane one step or, at the catch index, plays the catch on the
 * spot. A wrong press changes neither the lock nor the expected index; it only plays sounds and
 * jitters the crane.
 */
#include "game/content/LevelVatWithMeltedMetal_Crane.h"

#include "engine/core/Log.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tween.h"
#include "game/core/IGameManager.h"
#include "game/core/Proxy.h"

namespace PellixScripts {

namespace {
// Gives null both for an index outside the list and for an empty slot, so a level with fewer lamps
// than buttons still works.
template <class T>
T* At(const std::vector<engine::Ref<T>>& list, int index) {
    return index >= 0 && size_t(index) < list.size() ? list[size_t(index)].get() : nullptr;
}

void PlayWrongSound(const char* name) {
    // Uses only a game manager that already exists; without one, or without its proxy, the sound
    // is skipped.
    if (IGameManager* gm = IGameManager::Existing(); gm && gm->Proxy()) gm->Proxy()->PlaySound(name, 0, 1, 0.5f, false, -1);
}
}  // namespace

void LevelVatWithMeltedMetal_Crane::Play(const char* state) {
    if (engine::Animator* a = crane.get()) a->Play(state);
}

void LevelVatWithMeltedMetal_Crane::Advance() {
    locked = false;
    ++nextRightIndex;
}

void LevelVatWithMeltedMetal_Crane::ButtonPush(int index) {
    if (locked) return;
    if (index != nextRightIndex) {
        // The extra sound is heard only once a right press has been made: a mistake on the very
        // first button plays WrongButton1 alone.
        if (nextRightIndex > 0) PlayWrongSound("eye_not_close");
        PlayWrongSound("WrongButton1");
        ErrorCraneAnimation();
        return;
    }
    // Locked until Advance runs, so a press during the movement is neither counted as wrong nor
    // able to start a second step.
    locked = true;
    engine::Animator* grab = crane.get();
    if (index == kCatchIndex) {
        engine::GameObject* p = platform.get();
        // The platform becomes a child of the crane's object, so the later steps carry it along.
        if (p && grab) p->transform()->SetParent(grab->transform(), true);
        else engine::Log::Error("LevelVatWithMeltedMetal_Crane {0}: no platform or crane to catch it with", name());
    }
    if (AnimateSpriteColor* lamp = At(lamps, index)) lamp->AnimateForward();
    if (UserButton* b = At(buttons, index)) b->TurnOff();
    if (index == kOpenIndex) Play("CraneOpening");

    engine::Ref<LevelVatWithMeltedMetal_Crane> self(this);
    if (index == kCatchIndex) {
        Play("CraneCatch");
        // The catch uses no path step, so a fixed 0.5 s delay stands in for the mover's callback
        // and unlocks the panel.
        engine::Tweens::DelayedCall(this, 0.5f, [self] {
            if (LevelVatWithMeltedMetal_Crane* me = self.get()) me->Advance();
        });
        return;
    }
    // Every other press, the opening one too, moves the crane one step.
    ItemMovedByPathContainer* mover = stepMoving.get();
    if (!mover) {
        engine::Log::Error("LevelVatWithMeltedMetal_Crane {0}: no stepMoving; the step is taken as made", name());
        Advance();
        return;
    }
    mover->MoveNext([self] {
        if (LevelVatWithMeltedMetal_Crane* me = self.get()) me->Advance();
    });
}

void LevelVatWithMeltedMetal_Crane::ErrorCraneAnimation() {
    // A second jitter begun in mid-swing would take the displaced place as its start and return
    // the crane there. The flag holds it off for the 0.6 s that six legs of 0.1 s take.
    if (errorJitter) return;
    engine::Animator* a = crane.get();
    if (!a) return;
    errorJitter = true;
    engine::Ref<LevelVatWithMeltedMetal_Crane> self(this);
    engine::DOLocalMoveX(*a->transform(), 0.05f, 0.1f)
        .SetEase(engine::Ease::InOutSine)
        .SetLoops(6, engine::LoopType::Yoyo)
        .SetLink(a->gameObject())
        .OnComplete([self] {
            if (LevelVatWithMeltedMetal_Crane* me = self.get()) me->errorJitter = false;
        });
}

void LevelVatWithMeltedMetal_Crane::describe(engine::Schema& s) {
    s.field("nextRightIndex", &LevelVatWithMeltedMetal_Crane::nextRightIndex)
        .field("stepMoving", &LevelVatWithMeltedMetal_Crane::stepMoving)
        .field("locked", &LevelVatWithMeltedMetal_Crane::locked)
        .field("buttons", &LevelVatWithMeltedMetal_Crane::buttons)
        .field("lamps", &LevelVatWithMeltedMetal_Crane::lamps)
        .field("crane", &LevelVatWithMeltedMetal_Crane::crane)
        .field("platform", &LevelVatWithMeltedMetal_Crane::platform)
        .field("errorJitter", &LevelVatWithMeltedMetal_Crane::errorJitter)
        .method("ButtonPush", &LevelVatWithMeltedMetal_Crane::ButtonPush)
        .method("CraneOpeninig", &LevelVatWithMeltedMetal_Crane::CraneOpeninig)
        .method("CraneCatch", &LevelVatWithMeltedMetal_Crane::CraneCatch)
        .method("CraneClosing", &LevelVatWithMeltedMetal_Crane::CraneClosing)
        .method("ErrorCraneAnimation", &LevelVatWithMeltedMetal_Crane::ErrorCraneAnimation);
}
ENGINE_REGISTER(LevelVatWithMeltedMetal_Crane)

}  // namespace PellixScripts
