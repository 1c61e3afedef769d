#pragma once
// How scripts and containers drive anything that travels along a path.
#include <functional>

namespace PellixScripts {

class Path;

/// Called when a move (with its pause) has finished; may be empty.
using MoveCompletion = std::function<void()>;

class IMovedItemByPath {
public:
    virtual ~IMovedItemByPath() = default;
    /// Starts moving in the item's own mode; when `onComplete` runs depends on that mode.
    virtual void Move(MoveCompletion onComplete) = 0;
    /// One move to the next point in the current direction.
    virtual void MoveNext(MoveCompletion onComplete) = 0;
    virtual void MoveForward(MoveCompletion onComplete) = 0;
    virtual void MoveBackward(MoveCompletion onComplete) = 0;
    /// Ends the running move where the item is; no completion is called.
    virtual void Stop() = 0;
    virtual void UpdatePath(Path* path) = 0;
};

}  // namespace PellixScripts
