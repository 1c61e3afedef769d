/*
 * Carries suit choices from the suits service to the skeletons and keeps the hat's frame animation
 * in step with the hero. The hero in a level follows the worn suit, while a UI picture follows the
 * shown suit and so takes part in previews. Both subscribe first and then call UpdateByCurrent,
 * which sends the present suit back through the handler they have just added. The hat component
 * instead listens to the hero's animation starts and to the level's start and fail events.
 */
#include "game/menus/PellixSuitChanger.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/core/GameManager.h"
#include "game/level/AnimationController.h"
#include "game/level/ILevelActionsController.h"
#include "game/level/ILevelController.h"
#include "game/level/IPellixController.h"
#include "game/level/PellixAnimatorController.h"
#include "game/menus/IPellixHatsController.h"

using engine::Log;

namespace PellixScripts {

namespace {
IPellixHatsController* Suits() {
    IGameManager* gm = GameManager::Existing();
    return gm ? gm->PellixSuitsController() : nullptr;
}
}  // namespace

void ApplySuitSkin(engine::SkeletonPlayback& playback, PellixSuitName suit) {
    // Copied into a string, because for a value outside the enumeration the view leads to a
    // per-thread buffer that the next such ToString call overwrites.
    const std::string skin(SkinNameOf(suit));
    // Set before Initialize, so that a playback initialised here already starts with this skin,
    // and one initialised again later can return to it.
    playback.initialSkinName = skin;
    if (!playback.valid()) playback.Initialize(false);
    engine::Skeleton& skeleton = playback.skeleton();
    skeleton.SetSkin(skin);
    playback.Update(0);
    skeleton.UpdateWorldTransform();
    // Changing the skin does not by itself give each slot the new skin's attachment; resetting the
    // slots to the setup pose looks them up again.
    skeleton.SetSlotsToSetupPose();
}

// ---- in a level --------------------------------------------------------------------------------

void PellixSuitChanger::Configurate(ILevelController*) {
    IPellixHatsController* suits = Suits();
    if (!suits) {
        Log::Warning("PellixSuitChanger: no suits service; the hero keeps its skin");
        return;
    }
    // Configurate may run more than once: the flag keeps the handler from being added twice, while
    // the refresh below still runs each time.
    if (!subscribed_) {
        suits->OnCurrentSuitSet().add(this, &PellixSuitChanger::OnCurrentSuitSet);
        subscribed_ = true;
    }
    // Must follow the subscription, since the hero is dressed by the event this raises. Other
    // listeners of both suit events are refreshed as well.
    suits->UpdateByCurrent();
}

void PellixSuitChanger::OnDestroy() {
    if (!subscribed_) return;
    // The service is looked up again instead of being kept, as the game manager may already be
    // gone at this point; then there is nothing left to unsubscribe from.
    if (IPellixHatsController* suits = Suits()) suits->OnCurrentSuitSet().remove(this, &PellixSuitChanger::OnCurrentSuitSet);
    subscribed_ = false;
}

void PellixSuitChanger::OnCurrentSuitSet(PellixSuitName suit) {
    if (engine::SkeletonAnimation* r = rig.get()) ApplySuitSkin(*r, suit);
}

void PellixSuitChanger::describe(engine::Schema& s) {
    s.field("rig", &PellixSuitChanger::rig);
    s.method("OnCurrentSuitSet", &PellixSuitChanger::OnCurrentSuitSet);
}
ENGINE_REGISTER(PellixSuitChanger)

// ---- in the UI ---------------------------------------------------------------------------------

void PellixSuitChangerUI::Start() {
    // Without a subscription the picture changes only when its owner calls OnSuitChanged, so
    // several pictures can show different suits at the same time.
    if (noAutoUpdate) return;
    IPellixHatsController* suits = Suits();
    if (!suits) return;
    suits->OnSuitChanged().add(this, &PellixSuitChangerUI::OnSuitChanged);
    subscribed_ = true;
    suits->UpdateByCurrent();
}

void PellixSuitChangerUI::OnDestroy() {
    if (!subscribed_) return;
    if (IPellixHatsController* suits = Suits()) suits->OnSuitChanged().remove(this, &PellixSuitChangerUI::OnSuitChanged);
    subscribed_ = false;
}

void PellixSuitChangerUI::OnSuitChanged(PellixSuitName suit) {
    if (engine::SkeletonGraphic* r = rig.get()) ApplySuitSkin(*r, suit);
}

void PellixSuitChangerUI::describe(engine::Schema& s) {
    s.field("rig", &PellixSuitChangerUI::rig).field("noAutoUpdate", &PellixSuitChangerUI::noAutoUpdate);
    s.method("OnSuitChanged", &PellixSuitChangerUI::OnSuitChanged);
}
ENGINE_REGISTER(PellixSuitChangerUI)

// ---- the hat's frame animation -----------------------------------------------------------------

void PellixHatsAnimationController::Awake() {
    PellixAnimatorController* hero = pellixAnimationController.get();
    if (!hero) return;
    // The hero's animator is taken once, here; a missing animation controller leaves
    // pellixAnimator as it was, but the hat still follows the hero's animations.
    if (AnimationController* a = hero->GetAnimationController()) pellixAnimator = a->animator;
    hero->onNewAnimationStart.add(this, &PellixHatsAnimationController::OnNewAnimationStart);
}

void PellixHatsAnimationController::OnDestroy() {
    if (PellixAnimatorController* hero = pellixAnimationController.get())
        hero->onNewAnimationStart.remove(this, &PellixHatsAnimationController::OnNewAnimationStart);
    if (ILevelActionsController* hub = HubOf(levelController.get())) {
        hub->onPellixFailStart().remove(this, &PellixHatsAnimationController::OnPellixFailStart);
        hub->onLevelStart().remove(this, &PellixHatsAnimationController::OnLevelStart);
    }
}

void PellixHatsAnimationController::Configurate(ILevelController* level) {
    // Kept so that OnDestroy can reach the same level's hub and remove the handlers added below.
    levelController = engine::Ref<ILevelController>(level);
    ILevelActionsController* hub = HubOf(level);
    if (!hub) return;
    hub->onPellixFailStart().add(this, &PellixHatsAnimationController::OnPellixFailStart);
    hub->onLevelStart().add(this, &PellixHatsAnimationController::OnLevelStart);
}

void PellixHatsAnimationController::OnLevelStart() {
    ILevelController* level = levelController.get();
    IPellixController* hero = level ? level->GetPellixController() : nullptr;
    // Feeds the level start through the same path as a real animation change: a hero in view gives
    // "PellixAnim_Moving", and so the hat state "going". A missing level or hero counts as in
    // view.
    OnNewAnimationStart(hero && hero->IsHide() ? "" : "PellixAnim_Moving");
}

void PellixHatsAnimationController::OnNewAnimationStart(const std::string& name) {
    Log::Info("OnNewAnimationStart:" + name);
    if (engine::Animator* a = animator.get()) a->Play(GetAnimationNameByPellixAnimation(name));
}

std::string PellixHatsAnimationController::GetAnimationNameByPellixAnimation(const std::string& name) {
    if (name == "PellixAnim_Moving") return "going";
    if (name == "PellixAnim_Show") return "unhide";
    if (name == "PellixAnim_Hide") return "hide";
    if (name == "PellixAnim_TurnAround") return "turn_front";
    // Unlisted names pass through, so the hat's animator needs states named like the hero's other
    // animations.
    return name;
}

void PellixHatsAnimationController::OnPellixFailStart(PellixFailType) {
    // Switches off the animator's whole object, picture included, and nothing in this class
    // switches it on again.
    if (engine::Animator* a = animator.get()) a->gameObject()->SetActive(false);
}

void PellixHatsAnimationController::describe(engine::Schema& s) {
    s.field("pellixAnimationController", &PellixHatsAnimationController::pellixAnimationController)
        .field("animator", &PellixHatsAnimationController::animator);
    s.method("OnNewAnimationStart", &PellixHatsAnimationController::OnNewAnimationStart);
}
ENGINE_REGISTER(PellixHatsAnimationController)

}  // namespace PellixScripts
