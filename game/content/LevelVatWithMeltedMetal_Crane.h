#pragma once
// The ladle crane over the molten metal: buttons pressed in the order their lamps show move the
// crane, open its grab and catch the platform; a wrong press buzzes and jitters the crane.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Schema.h"
#include "engine/render/Animator.h"
#include "game/content/motion/PropTweens.h"
#include "game/level/devices/ItemMovedByPathContainer.h"
#include "game/level/devices/UserButton.h"

namespace PellixScripts {

class LevelVatWithMeltedMetal_Crane : public engine::Behaviour {
    ENGINE_COMPONENT(LevelVatWithMeltedMetal_Crane)
public:
    /// The press that catches the platform instead of moving the crane.
    static constexpr int kCatchIndex = 2;
    /// The press that also opens the grab.
    static constexpr int kOpenIndex = 1;

    /// The button that must be pressed next.
    int nextRightIndex = 0;
    /// Moves the crane one step of its path.
    engine::Ref<ItemMovedByPathContainer> stepMoving;
    /// A right press is being carried out; every press is ignored.
    bool locked = false;
    std::vector<engine::Ref<UserButton>> buttons;
    /// One per button; lit when its button has been pressed.
    std::vector<engine::Ref<AnimateSpriteColor>> lamps;
    /// The crane's frame animator; its object carries the grab and, once caught, the platform.
    engine::Ref<engine::Animator> crane;
    engine::Ref<engine::GameObject> platform;
    /// A wrong-press jitter runs.
    bool errorJitter = false;

    void ButtonPush(int index);
    void CraneOpeninig() { Play("CraneOpening"); }
    void CraneCatch() { Play("CraneCatch"); }
    void CraneClosing() { Play("CraneClosing"); }
    /// Jitters the crane three times to the side and back, unless a jitter runs.
    void ErrorCraneAnimation();

private:
    void Play(const char* state);
    void Advance();
};

}  // namespace PellixScripts
