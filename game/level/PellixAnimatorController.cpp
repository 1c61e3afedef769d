/*
 * Sends an animation request to the skeleton if it knows the name and otherwise to the frame
 * animator, and turns a fail raised on the level's action hub into a timed or animated sequence.
 * Configurate has to run first: it stores the level controller that EndFail reports to and
 * subscribes the fail handler, which OnDestroy removes again. Completion handlers and delayed
 * calls can fire after the component is gone, so they carry a Ref and test it before using the
 * component. failStarted_ admits one fail for the component's lifetime, because nothing here
 * resets it.
 */
#include "game/level/PellixAnimatorController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/core/GameManager.h"
#include "game/core/Proxy.h"
#include "game/level/ILevelActionsController.h"
#include "game/level/ILevelController.h"
#include "game/level/IPellixController.h"

namespace {
// Stays silent when there is no game manager or it has no proxy, so callers need no check of their
// own.
void PlayGameSound(const std::string& soundName, float delay = 0, float gain = 1) {
    GameManager* holder = GameManager::Existing();
    if (Proxy* proxy = holder ? holder->Proxy() : nullptr) proxy->PlaySound(soundName, delay, 1, gain, false, -1);
}
}  // namespace

void PellixAnimatorController::describe(engine::Schema& s) {
    s.field("animationController", &PellixAnimatorController::animationController)
        .field("animatorSprite", &PellixAnimatorController::animatorSprite)
        .field("rigGraphics", &PellixAnimatorController::rigGraphics)
        .method("Play", &PellixAnimatorController::Play)
        .method("PlayLoop", &PellixAnimatorController::PlayLoop)
        .method("SwitchGraphics", &PellixAnimatorController::SwitchGraphics)
        .method("TurnRigGraphics", &PellixAnimatorController::TurnRigGraphics)
        .method("TurnOffAllAnimations", &PellixAnimatorController::TurnOffAllAnimations)
        .method("SetRigTimeScale", &PellixAnimatorController::SetRigTimeScale);
}
ENGINE_REGISTER(PellixAnimatorController)

void PellixAnimatorController::Configurate(ILevelController* controller) {
    // Stored before subscribing, so a fail raised from then on finds the controller it must report
    // to.
    levelController.reset(controller);
    // Without a skeleton no sequence could end; the handler then ends each fail at once.
    if (!rigGraphics) engine::Log::Error("{0}: the hero's animator has no skeleton", gameObject()->name());
    if (ILevelActionsController* hub = HubOf(controller))
        hub->onPellixFailStart().add(this, &PellixAnimatorController::OnPellixFailStart);
}

void PellixAnimatorController::OnDestroy() {
    if (ILevelActionsController* hub = HubOf(levelController.get()))
        hub->onPellixFailStart().remove(this, &PellixAnimatorController::OnPellixFailStart);
}

// Without a skeleton the answer is false, which sends the name down the sprite path of
// PlayAnimation.
bool PellixAnimatorController::IsRigAnimation(const std::string& animationName) const {
    engine::SkeletonAnimation* rig = rigGraphics.get();
    return rig && rig->HasAnimation(animationName);
}

void PellixAnimatorController::PlayAnimation(const std::string& animationName,
                                             std::vector<PellixScripts::AnimationEvent> animationEvents, bool loop) {
    const bool rig = IsRigAnimation(animationName);
    engine::Log::Info("PlayAnimation: {0}, rig: {1}", animationName, rig);
    // The renderer is switched before playback starts, so a previously hidden skeleton is active
    // when its animation begins.
    SwitchGraphics(rig);
    if (rig) {
        engine::Ref<PellixAnimatorController> self(this);
        // The name is copied and the events are moved into the handler because both must outlive
        // this call. The callbacks run even if the component has been destroyed; only the
        // follow-up needs it. They also run before PlayNextAuto, so an automatic follow-up
        // replaces whatever a callback started.
        PlayRig(animationName, loop).SetOnComplete([self, animationName, events = std::move(animationEvents)] {
            for (const auto& e : events)
                if (e.onEvent) e.onEvent();
            if (auto* c = self.get()) c->PlayNextAuto(animationName);
        });
        return;
    }
    // On this path the loop flag is not passed on and PlayNextAuto is not called; the events go to
    // the frame animator.
    if (AnimationController* sprite = animationController.get()) sprite->PlayAnimation(animationName, std::move(animationEvents));
    else engine::Log::Error("{0}: no skeleton or sprite animation \"{1}\" to play", gameObject()->name(), animationName);
}

// Chains what follows a finished skeleton animation. A loop reports its first cycle here too, but
// PellixAnim_Moving and YoungPellixRun match no name below, so the chain stops at them.
void PellixAnimatorController::PlayNextAuto(const std::string& completedAnimation) {
    IPellixController* hero = gameObject()->GetComponent<IPellixController>();
    if (completedAnimation == "PellixAnim_FlyingEnd" || completedAnimation == "Parapapam" ||
        completedAnimation == "YoungPellixtoPellix") {
        // The hero component plays its moving loop back through this class, by way of PlayLoop.
        if (hero) hero->SetMovingAnimation();
    } else if (completedAnimation == "PellixToYoungPellix") {
        PlayAnimation("YoungPellixRun", {}, true);
    }
}

// Neither shows the skeleton nor checks the name, so callers must have made the skeleton visible.
// The handle is returned for the caller to attach its completion or event callback.
RigAnimation PellixAnimatorController::PlayRig(const std::string& animationName, bool loop) {
    RigAnimation handle;
    handle.Play(rigGraphics.get(), animationName, loop);
    return handle;
}

// The skeleton is switched through its game object but the sprite only through its renderer, so
// the sprite's object stays active while hidden.
void PellixAnimatorController::SwitchGraphics(bool rig) {
    TurnRigGraphics(rig);
    if (auto* sprite = animatorSprite.get()) sprite->setEnabled(!rig);
}

// Leaves the sprite untouched; use SwitchGraphics to keep exactly one of the two visible.
void PellixAnimatorController::TurnRigGraphics(bool turn) {
    engine::Log::Info("TurnRigGraphics: {0}", turn);
    if (auto* rig = rigGraphics.get()) rig->gameObject()->SetActive(turn);
}

// The hero then stays invisible until a call such as SwitchGraphics or PlayAnimation shows one of
// the two again.
void PellixAnimatorController::TurnOffAllAnimations() {
    if (auto* rig = rigGraphics.get()) rig->gameObject()->SetActive(false);
    if (auto* sprite = animatorSprite.get()) sprite->setEnabled(false);
}

// The speed belongs to the skeleton, not to one animation, so it also applies to later ones until
// it is set again.
void PellixAnimatorController::SetRigTimeScale(float timeScale) {
    if (auto* rig = rigGraphics.get()) rig->timeScale = timeScale;
}

void PellixAnimatorController::SetRigLayer(const std::string& layerName) {
    if (auto* rig = rigGraphics.get()) rig->sortingLayerName = layerName;
}

// Reaches the frame animator only and does not switch the visible graphics. Without one the events
// are dropped and their callbacks are not called.
void PellixAnimatorController::SetTrigger(const std::string& triggerName,
                                          std::vector<PellixScripts::AnimationEvent> animationEvents) {
    if (auto* c = animationController.get()) c->SetTrigger(triggerName, std::move(animationEvents));
}

void PellixAnimatorController::SetBool(const std::string& boolName, bool value,
                                       std::vector<PellixScripts::AnimationEvent> animationEvents) {
    if (auto* c = animationController.get()) c->SetBool(boolName, value, std::move(animationEvents));
}

// ---- fails ----------------------------------------------------------------------------------------

void PellixAnimatorController::EndFail(PellixFailType failType) {
    // The sequences that finish a fail come through here; if the level controller is gone, nothing
    // is reported.
    if (ILevelController* controller = levelController.get()) controller->SetFailEvent(failType);
}

// Counts from this call and ignores animation progress, which suits sequences that finish in a
// loop or may play on the sprite.
void PellixAnimatorController::EndFailAfter(float seconds, PellixFailType failType) {
    engine::Ref<PellixAnimatorController> self(this);
    engine::DelayedCall(this, seconds, [self, failType] {
        if (auto* c = self.get()) c->EndFail(failType);
    });
}

// The path is relative to the hero's own transform. A missing child is only logged, and the
// sequence carries on without it.
void PellixAnimatorController::ShowChild(const std::string& path) {
    if (engine::Transform* child = transform()->Find(path)) child->gameObject()->SetActive(true);
    else engine::Log::Error("{0}: the hero has no child \"{1}\"", gameObject()->name(), path);
}

// The fail ends only through the completion callback, so the skeleton must be visible before this
// is called.
void PellixAnimatorController::PlayFailAnimation(const std::string& animationName, const std::string& soundName,
                                                 PellixFailType failType) {
    engine::Ref<PellixAnimatorController> self(this);
    PlayRig(animationName, false).SetOnComplete([self, failType] {
        if (auto* c = self.get()) c->EndFail(failType);
    });
    if (!soundName.empty()) PlayGameSound(soundName);
}

// Finishes with the hand on screen and does not call EndFail.
void PellixAnimatorController::PlayGotStuck() {
    PlayGameSound("pellix_getstuck", 0.2f);
    engine::Ref<PellixAnimatorController> self(this);
    PlayRig("PellixAnim_Angry", false).SetOnComplete([self] {
        if (auto* c = self.get()) c->ShowChild("graphics/gotSuckHandAnimation");
    });
}

void PellixAnimatorController::OnPellixFailStart(PellixFailType failType) {
    const int kind = static_cast<int>(failType);
    // Kinds outside 1 to 18 leave before failStarted_ is set, so they do not use up the one
    // admitted fail: 19 returns here, 18 goes on.
    if (kind < 1 || kind > 18) return;
    if (failStarted_) {
        engine::Log::Info("Hero animator: a fail is already running, {0} ignored", enumName(failType));
        return;
    }
    if (ILevelController* controller = levelController.get(); controller && controller->LevelCompleteFlag()) {
        engine::Log::Info("Hero animator: the level is won, {0} ignored", enumName(failType));
        return;
    }
    // Set before anything plays, so a second fail raised during the sequence is dropped instead of
    // starting another one that would report its own end.
    failStarted_ = true;
    using F = PellixFailType;
    // The two kinds left out below match the switch, where their sequences do not call EndFail
    // either.
    if (!rigGraphics) {
        // Nothing to play: end at once what would end by itself.
        if (failType != F::pellixGotStuck && failType != F::pellixUFO) EndFail(failType);
        return;
    }
    // Fail animations are skeletal: a skeleton left hidden by a sprite animation would never complete them.
    SwitchGraphics(true);
    engine::Ref<PellixAnimatorController> self(this);
    // A case ends its fail at an animation's completion, after a fixed time or immediately;
    // got-stuck and UFO leave it open.
    switch (failType) {
        case F::pellixFalls:
        case F::pellixRocketCrash:
            PlayFailAnimation("PellixAnim_Falling", "pellix_fall", failType);
            break;
        case F::pellixFlatten:
            // At 2 an animation lasting one second completes after half a second, and the fail
            // ends correspondingly sooner.
            SetRigTimeScale(2);
            ShowChild("graphics/flattenHorizontalEyesAnimation2");
            PlayFailAnimation("PellixAnim_Flatten", "", failType);
            break;
        case F::pellixHorizontalFlatten:
            PlayFailAnimation("PellixAnim_HorizontalFlatten", "", failType);
            break;
        case F::pellixElectroshoked:
            PlayFailAnimation("PellixAnim_ElectroShok", "", failType);
            PlayGameSound("pellix_electroshock", 0.1f, 1);
            break;
        case F::pellixBurningRun:
            // Driven by the animation's own "burning" event, not its completion, so the three
            // seconds below count from that moment.
            PlayRig("Burning_anim", false).SetOnEvent("burning", [self, failType] {
                auto* c = self.get();
                if (!c) return;
                c->ShowChild("graphics/BurningRun");
                // The motor gets the same positive x velocity whichever way the hero faces.
                if (engine::Transform* motor = c->transform()->Find("graphics/BurningRun/motor")) {
                    if (auto* body = motor->gameObject()->GetComponent<engine::Rigidbody2D>()) body->setVelocity({5, 0});
                }
                c->EndFailAfter(3, failType);
            });
            break;
        case F::pellixGotStuck: {
            IPellixController* hero = gameObject()->GetComponent<IPellixController>();
            // A hidden hero comes out first. The animation is played directly on the skeleton, so
            // the hero's hidden flag and wheel are not changed.
            if (hero && hero->IsHide()) {
                PlayRig("PellixAnim_Show", false).SetOnComplete([self] {
                    if (auto* c = self.get()) c->PlayGotStuck();
                });
            } else {
                PlayGotStuck();
            }
            break;
        }
        case F::pellixKapkan:
            PlayFailAnimation("PellixAnim_Kapkan", "", failType);
            break;
        case F::pellixUFO:
            // Only the eyes are added here; no animation is started and the fail is not ended.
            ShowChild("graphics/pellix_nlo_eyes");
            break;
        case F::pellixEagle:
            // The layer applies to the skeleton alone, while PlayAnimation may still pick the
            // sprite. The fixed two seconds hold for either renderer.
            SetRigLayer("First-Line");
            PlayAnimation("PellixEagle", {}, false);
            EndFailAfter(2, failType);
            break;
        case F::pellixShoot:
            PlayFailAnimation("PellixDefeatedWithoutHisShell_anim", "", failType);
            break;
        case F::pellixBurn: {
            IPellixController* hero = gameObject()->GetComponent<IPellixController>();
            // The hero's own fail handler makes both bodies kinematic, and a kinematic body does
            // not respond to forces. They are made dynamic again before the upward impulse, which
            // takes effect only if that handler has already run.
            if (auto* body = gameObject()->GetComponent<engine::Rigidbody2D>()) body->setIsKinematic(false);
            if (engine::Rigidbody2D* wheel = hero ? hero->GetRigidbody2D() : nullptr) {
                wheel->setIsKinematic(false);
                wheel->AddForce({0, 4}, engine::ForceMode2D::Impulse);
            }
            // The loop has no final end, so the fail is closed by the timer below, counted from
            // the start of the fail and not of the loop.
            PlayRig("PellixAnim_Burning2", false).SetOnComplete([self] {
                if (auto* c = self.get()) c->PlayRig("PellixAnim_Burning2Loop", true);
            });
            PlayGameSound("pellix_burning1", 0.1f, 0.8f);
            EndFailAfter(2, failType);
            break;
        }
        case F::pellixLaserBurn:
            // Same shape as the burn: one pass, then a loop, with the end set by the timer.
            PlayRig("PellixAnim_ShketFromLaser_01", false).SetOnComplete([self] {
                if (auto* c = self.get()) c->PlayRig("PellixAnim_ShketFromLaser_02", true);
            });
            EndFailAfter(2, failType);
            break;
        case F::pellixSpider:
            // No animation is started for this kind; the skeleton is merely shown for one second.
            EndFailAfter(1, failType);
            break;
        case F::pellixCharred:
            PlayAnimation("CharredPellix", {}, true);
            EndFailAfter(2, failType);
            break;
        case F::pellixTurnedToStone:
            // Two sounds start together, the named one at full gain and the effect at half.
            PlayFailAnimation("PellixAnim_TurnedToStone", "pellix_stone", failType);
            PlayGameSound("TurningToStoneEffect", 0, 0.5f);
            break;
        case F::pellixBecomeMonster:
            PlayFailAnimation("PellixAnim_BecomeMonster", "", failType);
            break;
        case F::pellixEatenByAlien:
            // Reports the end inside the signal handler itself, before this call returns.
            EndFail(failType);
            break;
        default:
            break;
    }
}
