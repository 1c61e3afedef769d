#pragma once
// The history of rooms the player is in, its change event, and the back key.
#include "engine/core/Event.h"
#include "game/core/RoomType.h"

class ILoader;

// Declared at the top level, where the service holder names it; PellixScripts::IRoomController
// names the same interface.
class IRoomController {
public:
    virtual ~IRoomController() = default;

    /// Connects to the loader's events.
    virtual void SetLoader(ILoader* loader) = 0;
    /// Pushes a room.
    virtual void SetCurrentRoom(RoomType roomType) = 0;
    /// Pops the top room.
    virtual void CloseRoom(RoomType room) = 0;
    /// The top room; none when the history is empty.
    virtual RoomType GetCurrentRoom() = 0;
    /// The bottom room (the scene's room); none when the history is empty.
    virtual RoomType GetRootRoom() = 0;
    virtual void ClearHistory() = 0;
    /// Raised on every push and pop with the old and the new room.
    virtual engine::Event<RoomType, RoomType>& onChangeCurrentRoom() = 0;
    /// The back key was pressed in this room.
    virtual engine::Event<RoomType>& OnBackButton() = 0;
    /// Unlocks (true) or locks (false) the back key.
    virtual void TurnBackButton(bool turn) = 0;
};

namespace PellixScripts {
using ::IRoomController;
}  // namespace PellixScripts
