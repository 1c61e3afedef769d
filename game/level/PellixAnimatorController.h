#pragma once
// The hero's pictures and its fail sequences.
//
// The hero is drawn either by its skeleton (most animations) or by a sprite with a frame animator
// (a few older ones). PlayAnimation plays a name on whichever has it, shows that one and hides the
// other. When a fail starts, the sequence of its kind plays on the skeleton and, when it is over,
// ends the fail through the level controller, after which the level reloads.
#include <string>
#include <vector>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/core/Schema.h"
#include "engine/render/SpriteRenderer.h"
#include "game/level/AnimationController.h"
#include "game/level/AnimationEvent.h"
#include "game/level/IConfigurable.h"
#include "game/level/PellixFailType.h"
#include "game/level/RigAnimation.h"

class ILevelController;

class PellixAnimatorController : public engine::Behaviour, public IConfigurable {
    ENGINE_COMPONENT(PellixAnimatorController)
public:
    engine::Ref<ILevelController> levelController;
    engine::Ref<AnimationController> animationController;
    /// The sprite the frame animator draws.
    engine::Ref<engine::SpriteRenderer> animatorSprite;
    /// The hero's skeleton.
    engine::Ref<engine::SkeletonAnimation> rigGraphics;
    /// For the hat animator; nothing raises it.
    engine::Event<std::string> onNewAnimationStart;

    void Configurate(ILevelController* levelController) override;

    /// Skeleton: plays on track 0 and, at the first completion reported after that (for a loop, the
    /// end of its first cycle), calls every event's callback in order, whatever its name. Sprite:
    /// each event fires when the frame animator reports its name.
    void PlayAnimation(const std::string& animationName, std::vector<PellixScripts::AnimationEvent> animationEvents,
                       bool loop);
    void Play(const std::string& animationName) { PlayAnimation(animationName, {}, false); }
    void PlayLoop(const std::string& animationName) { PlayAnimation(animationName, {}, true); }
    /// Whether the skeleton has an animation of exactly that name.
    bool IsRigAnimation(const std::string& animationName) const;
    /// Shows the skeleton and hides the sprite (true), or the other way round.
    void SwitchGraphics(bool rig);
    void TurnRigGraphics(bool turn);
    void TurnOffAllAnimations();
    /// The skeleton's playback speed (1 = normal).
    void SetRigTimeScale(float timeScale);
    /// The skeleton's sorting layer.
    void SetRigLayer(const std::string& layerName);
    AnimationController* GetAnimationController() const { return animationController.get(); }
    engine::SkeletonAnimation* GetRigGraphics() const { return rigGraphics.get(); }
    void SetTrigger(const std::string& triggerName, std::vector<PellixScripts::AnimationEvent> animationEvents);
    void SetBool(const std::string& boolName, bool value, std::vector<PellixScripts::AnimationEvent> animationEvents);

    /// Plays the animation once on the skeleton, with the sound when one is named, and ends the
    /// fail at the animation's completion.
    void PlayFailAnimation(const std::string& animationName, const std::string& soundName, PellixFailType failType);
    /// The angry hero: the got-stuck sound, the angry animation, then the hand.
    void PlayGotStuck();

    void OnDestroy() override;

private:
    void OnPellixFailStart(PellixFailType failType);
    void PlayNextAuto(const std::string& completedAnimation);
    RigAnimation PlayRig(const std::string& animationName, bool loop);
    void EndFailAfter(float seconds, PellixFailType failType);
    void EndFail(PellixFailType failType);
    void ShowChild(const std::string& path);

    bool failStarted_ = false;
};
