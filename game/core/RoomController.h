#pragma once
// The room history: the scene's room at the bottom, the windows' rooms above it. It resets to the
// new scene's room on every loader scene change, locks the back key while a covered change runs,
// and turns the back key into an event for the current room; in the main menu the back key quits.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/core/IRoomController.h"
#include "game/core/ILoader.h"

namespace PellixScripts {

class RoomController : public engine::Behaviour, public IRoomController {
    ENGINE_COMPONENT(RoomController)
public:
    /// The room last pushed or uncovered; changed by pushes and pops only.
    RoomType currentRoom = RoomType::none;
    /// Bottom first.
    std::vector<RoomType> history;
    bool backButtonIsLocked = false;

    ILoader* Loader() const { return loader_.get(); }

    void SetLoader(ILoader* loader) override;
    void SetCurrentRoom(RoomType newRoom) override;
    void CloseRoom(RoomType room) override;
    RoomType GetCurrentRoom() override;
    RoomType GetRootRoom() override;
    void ClearHistory() override;
    engine::Event<RoomType, RoomType>& onChangeCurrentRoom() override { return onChangeCurrentRoom_; }
    engine::Event<RoomType>& OnBackButton() override { return onBackButton_; }
    void TurnBackButton(bool turn) override;

    void Update() override;
    void OnDestroy() override;

private:
    bool CurtainsActive() const;
    void Disconnect();
    engine::Ref<ILoader> loader_;
    engine::EventToken sceneChangedToken_ = 0, startToken_ = 0, openedToken_ = 0;
    engine::Event<RoomType, RoomType> onChangeCurrentRoom_;
    engine::Event<RoomType> onBackButton_;
};

}  // namespace PellixScripts
