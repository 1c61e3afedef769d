#pragma once
// The window a won level shows over itself: the stars found in the run spin in one after another,
// the hero jumps, then the restart, level-list and next-level buttons pop up. A gallery button
// shows when the run has just reached a new gallery exhibit, and the wardrobe bubble once enough
// levels are passed. The win holds game time at 0, so every step runs on unscaled time.
#include <functional>
#include <vector>

#include "engine/core/Object.h"
#include "engine/tween/Tween.h"
#include "game/core/windows/Win_Basic.h"
#include "game/level/ILevelResultWindow.h"

namespace engine {
class Animator;
class GameObject;
class SkeletonGraphic;
class Transform;
}  // namespace engine

class ILevelController;

/// What the window asks of services that are reached by hook until they exist; each one left
/// empty answers its safe default.
struct LevelCompleteHooks {
    /// The gallery store's check for an exhibit reached just now (it records the exhibit as
    /// opened); empty: no new exhibit, so no gallery button.
    std::function<bool()> isNewUnlocked;
};

class Win_LevelComplete : public WindowsSystem::Win_Basic, public ILevelResultWindow {
    ENGINE_COMPONENT(Win_LevelComplete)
public:
    static LevelCompleteHooks& Hooks();

    /// Local y the panel comes down from and goes back up to.
    static constexpr float kOffscreenY = 600;
    /// Levels passed before the wardrobe bubble shows, when the suits settings do not say.
    static constexpr int kDefaultMinLevelForShowSuitsButton = 3;

    /// Child i is star i; their starting scale is data (0: they grow in).
    engine::Ref<engine::GameObject> starsRoot;
    /// The hero's frame animator on the panel (trigger "Jump").
    engine::Ref<engine::Animator> pellixAnimator;
    /// The hero's skeleton on the panel ("pellixJumpPLC", then "pellixIdlePLC").
    engine::Ref<engine::SkeletonGraphic> pellixRig;
    engine::Ref<engine::GameObject> galleryButton;
    /// The wardrobe button, a bubble over the hero.
    engine::Ref<engine::GameObject> bubble;
    engine::Ref<engine::GameObject> buttonRestart;
    engine::Ref<engine::GameObject> buttonLevels;
    engine::Ref<engine::GameObject> buttonNext;
    /// The level scene's controller, found when the window shows.
    engine::Ref<ILevelController> levelController;

    /// The stars to spin in and whether the jump reports a new record; told by the win.
    void SetResult(const LevelResult& result) override { result_ = result; }

    /// Raises onWindowMotorShown, hides the bubble and the three buttons, shows the gallery button
    /// for a new exhibit, and brings the panel down from y 600 (1 s, out-back). On arrival: the
    /// wardrobe bubble, `onComplete`, then the stars (or, with none, the jump after 0.5 s).
    void Show(WindowsSystem::Action onComplete) override;
    /// Stops what the show still had to do and moves the panel up to y 600 (0.5 s, in-back); then
    /// raises onWindowMotorHidden and runs `onComplete`, in that order.
    void Hide(WindowsSystem::Action onComplete) override;

    /// The hub restarts the level; then the window closes.
    void RestartButton();
    /// The chapter's level grid, without a cover.
    void LevelSelectButton();

    /// Star `index`; null, logged, for a star the window does not have.
    engine::Transform* GetStar(int index);
    /// Spins in the run's stars 0.5 s apart, the jump right after the last; false with no star.
    bool AnimateAllStars();
    /// Star `index` spins twice and grows to full size (0.5 s); its sound 0.3 s in.
    void AnimateStar(int index);
    /// After `pause` seconds: the hero's jump, its sound, then the three buttons.
    void SetPellixJump(float pause);
    /// The bubble grows in after `pauseTime` seconds once enough levels are passed.
    void ShowWardrobeButton(float pauseTime);
    /// Restart, level list and next level pop up 0.8, 0.9 and 1.0 s from now.
    void ShowOtherButtons();

    /// `minLevelForShowSuitsButtonInPLC` of the section "suitsSettings", read anew; the default
    /// when the section lacks it or cannot be read (logged).
    static int MinLevelForShowSuitsButton();

private:
    /// A step of the show, on unscaled time and dropped when the window hides or goes.
    void Later(float seconds, std::function<void()> fn);
    /// The jump step itself.
    void Jump();
    void PopUp(engine::GameObject* target, float delay);
    std::vector<engine::Tween> steps_;
    LevelResult result_;
};
