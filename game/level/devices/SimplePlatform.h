#pragma once
// A platform that goes back and forth between the first two points of its path.
#include "game/level/devices/ItemMovedByPath.h"

namespace PellixScripts {

class SimplePlatform : public ItemMovedByPath {
    ENGINE_COMPONENT(SimplePlatform)
public:
    /// Stops and heads for the other of the two points (the second one from the first).
    void Move(MoveCompletion onComplete) override;
    /// Stops and heads for the second point.
    void MoveForward(MoveCompletion onComplete) override;
    /// Stops and heads for the first point.
    void MoveBackward(MoveCompletion onComplete) override;

protected:
    /// Stops and moves to the point at `index`, taking it as the target.
    void MoveToIndex(size_t index, MoveCompletion onComplete);
};

}  // namespace PellixScripts
