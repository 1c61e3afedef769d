/*
 * Forwards move requests to the path mover it refers to. Each move first goes through Prepare,
 * which hands over the path; the single-step moves also wrap the caller's completion so that a
 * scene event follows it, while Move passes the completion on unwrapped. Stop and UpdatePath
 * bypass Prepare and do nothing without a mover.
 */
#include "game/level/devices/ItemMovedByPathContainer.h"

#include "engine/core/Log.h"

namespace PellixScripts {

ItemMovedByPath* ItemMovedByPathContainer::Prepare() {
    ItemMovedByPath* mover = movedByPath.get();
    if (!mover) {
        engine::Log::Error("ItemMovedByPathContainer {0}: no movedByPath to move", name());
        return nullptr;
    }
    // The path is handed over again at each move, so a change to `path` takes effect at the next
    // start.
    if (Path* p = path.get()) mover->UpdatePath(p);
    return mover;
}

// The caller's completion runs first and may be empty, as it is for the overloads without
// arguments. It can destroy this container, so the reference is checked afterwards and the event
// is raised only if the container still exists.
MoveCompletion ItemMovedByPathContainer::StepCompletion(MoveCompletion onComplete) {
    engine::Ref<ItemMovedByPathContainer> self(this);
    return [self, onComplete] {
        if (onComplete) onComplete();
        if (ItemMovedByPathContainer* c = self.get()) c->onCompleteStepMove.Invoke();
    };
}

void ItemMovedByPathContainer::Move(MoveCompletion onComplete) {
    if (ItemMovedByPath* m = Prepare()) m->Move(std::move(onComplete));
}

void ItemMovedByPathContainer::MoveNext(MoveCompletion onComplete) {
    if (ItemMovedByPath* m = Prepare()) m->MoveNext(StepCompletion(std::move(onComplete)));
}

void ItemMovedByPathContainer::MoveForward(MoveCompletion onComplete) {
    if (ItemMovedByPath* m = Prepare()) m->MoveForward(StepCompletion(std::move(onComplete)));
}

void ItemMovedByPathContainer::MoveBackward(MoveCompletion onComplete) {
    if (ItemMovedByPath* m = Prepare()) m->MoveBackward(StepCompletion(std::move(onComplete)));
}

void ItemMovedByPathContainer::Stop() {
    if (ItemMovedByPath* m = movedByPath.get()) m->Stop();
}

// Reaches the mover only; `path` keeps its value, and when it is set the next move hands that one
// over again.
void ItemMovedByPathContainer::UpdatePath(Path* newPath) {
    if (ItemMovedByPath* m = movedByPath.get()) m->UpdatePath(newPath);
}

void ItemMovedByPathContainer::describe(engine::Schema& s) {
    using C = ItemMovedByPathContainer;
    // The casts pick the overload without arguments, since the address of an overloaded name is
    // ambiguous by itself; Stop and UpdatePath have one form each.
    s.field("path", &C::path)
        .field("movedByPath", &C::movedByPath)
        .field("onCompleteStepMove", &C::onCompleteStepMove)
        .method("Move", static_cast<void (C::*)()>(&C::Move))
        .method("MoveNext", static_cast<void (C::*)()>(&C::MoveNext))
        .method("MoveForward", static_cast<void (C::*)()>(&C::MoveForward))
        .method("MoveBackward", static_cast<void (C::*)()>(&C::MoveBackward))
        .method("Stop", &C::Stop)
        .method("UpdatePath", &C::UpdatePath);
}
ENGINE_REGISTER(ItemMovedByPathContainer)

}  // namespace PellixScripts
