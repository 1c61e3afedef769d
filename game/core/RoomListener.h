#pragma once
// Ties a window panel to its room: the room is pushed when the window starts to show and popped
// when it has hidden.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/SceneEvent.h"
#include "game/core/RoomType.h"

namespace WindowsSystem {
class IWindowMotor;
}
class IRoomController;

class RoomListener : public engine::Behaviour {
    ENGINE_COMPONENT(RoomListener)
public:
    engine::Ref<WindowsSystem::IWindowMotor> windowMotor;
    RoomType room = RoomType::none;

    /// Takes the window component of its own object and listens to its show and hide.
    void Awake() override;

private:
    void OnShown();
    void OnHidden();
};

/// Answers the back key in one room with an action wired in the scene.
class BackButtonListener : public engine::Behaviour {
    ENGINE_COMPONENT(BackButtonListener)
public:
    /// The room whose back key this answers.
    RoomType mainRoom = RoomType::none;
    engine::SceneEvent<> onBackButton;

    void OnEnable() override;
    void OnDisable() override;

private:
    void OnBack(RoomType room);
    engine::Ref<IRoomController> rooms_;
};
