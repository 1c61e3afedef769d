#pragma once
// Drives a path mover from scene events: hands it this container's path before each move and
// raises `onCompleteStepMove` after each single move it started.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/SceneEvent.h"
#include "engine/core/Schema.h"
#include "game/level/devices/IMovedItemByPath.h"
#include "game/level/devices/ItemMovedByPath.h"
#include "game/level/devices/Path.h"

namespace PellixScripts {

class ItemMovedByPathContainer : public engine::Behaviour, public IMovedItemByPath {
    ENGINE_COMPONENT(ItemMovedByPathContainer)
public:
    /// The path handed to the mover; none leaves the mover on its own path.
    engine::Ref<Path> path;
    engine::Ref<ItemMovedByPath> movedByPath;
    engine::SceneEvent<> onCompleteStepMove;

    void Move() { Move(nullptr); }
    void MoveNext() { MoveNext(nullptr); }
    void MoveForward() { MoveForward(nullptr); }
    void MoveBackward() { MoveBackward(nullptr); }

    void Move(MoveCompletion onComplete) override;
    void MoveNext(MoveCompletion onComplete) override;
    void MoveForward(MoveCompletion onComplete) override;
    void MoveBackward(MoveCompletion onComplete) override;
    void Stop() override;
    void UpdatePath(Path* newPath) override;

    IMovedItemByPath* GetIMovedItemByPath() const { return movedByPath.get(); }

private:
    /// The mover with this container's path, or null (logged) when there is none.
    ItemMovedByPath* Prepare();
    MoveCompletion StepCompletion(MoveCompletion onComplete);
};

}  // namespace PellixScripts
