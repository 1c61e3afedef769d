#pragma once
// The pit crane: buttons that must be pressed in their order; each right press runs one step of
// the crane along its path, a wrong press shakes the cable.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/SceneEvent.h"
#include "engine/core/Schema.h"
#include "engine/tween/Tween.h"
#include "game/level/devices/ItemMovedByPathContainer.h"
#include "game/level/devices/UserButton.h"

namespace PellixScripts {

class LevelPellixInThePit_Crane : public engine::Behaviour {
    ENGINE_COMPONENT(LevelPellixInThePit_Crane)
public:
    /// The button that must be pressed next.
    int nextRightIndex = 0;
    engine::Ref<ItemMovedByPathContainer> stepMoving;
    /// A step runs; every press is ignored.
    bool locked = false;
    std::vector<engine::Ref<UserButton>> buttons;
    engine::Ref<engine::GameObject> craneCable;
    engine::SceneEvent<> onCorrectButton;
    engine::SceneEvent<> onIncorrectButton;

    void ButtonPush(int index);

    void Start() override;

private:
    void ShakeCable();
    engine::Tween shake_;
    float cableRestX_ = 0;
};

}  // namespace PellixScripts
