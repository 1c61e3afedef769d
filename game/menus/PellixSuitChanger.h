#pragma once
// Scene components that put a suit on a skeleton: the hero in a level, a hero picture in the UI,
// and the hat's own frame animator in a level.
#include <string>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonGraphic.h"
#include "engine/core/Schema.h"
#include "engine/render/Animator.h"
#include "game/level/IConfigurable.h"
#include "game/level/PellixFailType.h"
#include "game/menus/PellixSuitName.h"

class ILevelController;
class PellixAnimatorController;

namespace PellixScripts {

/// Shows `suit` on a skeleton at once: the skin named after it ("default" for none), posed anew.
void ApplySuitSkin(engine::SkeletonPlayback& playback, PellixSuitName suit);

/// Dresses the hero in a level in the worn suit, and again whenever a suit is put on.
class PellixSuitChanger : public engine::Behaviour, public IConfigurable {
    ENGINE_COMPONENT(PellixSuitChanger)
public:
    /// The hero's world skeleton.
    engine::Ref<engine::SkeletonAnimation> rig;

    void Configurate(ILevelController* levelController) override;
    void OnDestroy() override;
    void OnCurrentSuitSet(PellixSuitName suit);

private:
    bool subscribed_ = false;
};

/// Shows a suit on a hero picture in the UI: by itself the suit being shown (previews follow), or,
/// with `noAutoUpdate`, whatever its owner hands to OnSuitChanged.
class PellixSuitChangerUI : public engine::Behaviour {
    ENGINE_COMPONENT(PellixSuitChangerUI)
public:
    engine::Ref<engine::SkeletonGraphic> rig;
    bool noAutoUpdate = false;

    void Start() override;
    void OnDestroy() override;
    void OnSuitChanged(PellixSuitName suit);

private:
    bool subscribed_ = false;
};

/// Keeps the hat's frame animation in step with the hero; the hat goes away at a fail.
class PellixHatsAnimationController : public engine::Behaviour, public IConfigurable {
    ENGINE_COMPONENT(PellixHatsAnimationController)
public:
    engine::Ref<PellixAnimatorController> pellixAnimationController;
    /// The hat's frame animator.
    engine::Ref<engine::Animator> animator;
    /// The hero's frame animator, taken at creation.
    engine::Ref<engine::Animator> pellixAnimator;
    engine::Ref<ILevelController> levelController;

    void Awake() override;
    void OnDestroy() override;
    void Configurate(ILevelController* levelController) override;

    void OnLevelStart();
    void OnPellixFailStart(PellixFailType failType);
    void OnNewAnimationStart(const std::string& name);
    /// The hat's state for a hero animation: Moving "going", Show "unhide", Hide "hide",
    /// TurnAround "turn_front"; any other name unchanged.
    static std::string GetAnimationNameByPellixAnimation(const std::string& pellixAnimation);
};

}  // namespace PellixScripts
