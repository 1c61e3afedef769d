#pragma once
// The window the pause button opens: the level's number, the hero's blinking eyes, continue and
// the level list. The level stays frozen until the window has fully hidden after continue.
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "game/core/windows/Win_Basic.h"

namespace engine {
class Animator;
class Text;
}  // namespace engine

class ILevelController;

class Win_LevelPause : public WindowsSystem::Win_Basic {
    ENGINE_COMPONENT(Win_LevelPause)
public:
    /// Real seconds between two blinks (and before the first).
    static constexpr float kBlinkInterval = 4;

    /// Found when the window is first enabled.
    engine::Ref<ILevelController> levelController;
    /// The eyes' frame animator (trigger "Blink").
    engine::Ref<engine::Animator> eyes;
    /// "<wLevel> <chapter>-<level>".
    engine::Ref<engine::Text> levelNumText;

    /// The first time: finds the level controller and writes the level's number.
    void OnEnable() override;
    /// The base show, then a blink every 4 s of real time while the window is active.
    void Show(WindowsSystem::Action onComplete) override;
    /// Closes the window; once it has hidden, the hub is asked to continue. A second press while
    /// it closes is ignored.
    void ContinueButton();
    /// The chapter's level grid, behind the curtains.
    void LevelSelectButton();

private:
    engine::Routine Blink();
    bool continuing_ = false;
};
