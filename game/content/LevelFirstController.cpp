/*
 * Runs the first level's intro and tutorial as chains of timed fades, moves and delays, each step
 * started from the callback of the one before. Configurate subscribes to the level start, and
 * OnLevelStart then picks the intro or the skip. The tutorial steps are separate entry points
 * registered in describe, so their order is set from outside; the lever and spring hints loop
 * until their stop flag is set. The star methods share a count and found flags, which decide the
 * gear platform's speed and which star hints still appear. Callbacks hold a Ref to the controller
 * and test it first, since it may be destroyed in mid-chain.
 */
#include "game/content/LevelFirstController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tween.h"
#include "engine/tween/UITweens.h"
#include "game/core/GameManager.h"
#include "game/core/GameStateTools.h"
#include "game/core/Options.h"
#include "game/core/Proxy.h"
#include "game/core/TempVariables.h"
#include "game/level/ILevelActionsController.h"
#include "game/level/IPellixController.h"
#include "game/level/PellixAnimatorController.h"

namespace PellixScripts {

namespace {
// Turns an empty ref into a null object, so callers need a single test before using the object.
template <class T>
engine::GameObject* objectOf(engine::Ref<T>& ref) {
    T* p = ref.get();
    return p ? p->gameObject() : nullptr;
}
// An empty ref drops `done` as well, so a chain built on it ends there: without leverArrowHint,
// for one, LeverCycle is never started.
void fade(engine::Ref<SpriteRendererAlphaGroup>& g, float to, float time, std::function<void()> done = {}) {
    if (SpriteRendererAlphaGroup* group = g.get()) group->FadeSpriteAlpha(to, time, std::move(done));
}
void fadeGroup(engine::Ref<engine::CanvasGroup>& g, float to, float time) {
    if (engine::CanvasGroup* group = g.get()) engine::DOFade(*group, to, time);
}
void moveLocalY(engine::Ref<engine::CanvasGroup>& g, float y, float time) {
    if (engine::CanvasGroup* group = g.get()) engine::DOLocalMoveY(*group->transform(), y, time);
}
}  // namespace

// ---- the level-script frame ----------------------------------------------------------------------

void LevelFirstController::Configurate(ILevelController* controller) {
    levelController.reset(controller);
    GameManager* gm = GameManager::Existing();
    // Without a game manager or its variables the scene's own showIntro stays in force, just as
    // with debug.
    if (!debug && gm && gm->TempVariables()) showIntro = gm->TempVariables()->showIntro;
    if (engine::Image* panel = darkPanel.get()) panel->color = engine::Color::black();
    ILevelActionsController* hub = HubOf(controller);
    // The token doubles as the "already subscribed" mark, so a second Configurate cannot add a
    // second handler and play the intro twice.
    if (hub && !startToken_) startToken_ = hub->onLevelStart().add([this] { OnLevelStart(); });
}

void LevelFirstController::OnLevelStart() {
    ILevelController* controller = levelController.get();
    // The handler takes itself off the event first, so a repeated level start does not run the
    // intro again. Zeroing the token also tells OnDestroy that nothing is left to remove.
    if (ILevelActionsController* hub = HubOf(controller); hub && startToken_) {
        hub->onLevelStart().remove(startToken_);
        startToken_ = 0;
    }
    if (showIntro) {
        onIntro.Invoke();
        ShowIntro();
    } else {
        onSkipIntro.Invoke();
        SkipIntro();
    }
    // Clearing the game's flag makes the next load take the skip branch, unless something sets the
    // flag again. The choice for this load has already been made above.
    if (GameManager* gm = GameManager::Existing(); gm && gm->TempVariables()) gm->TempVariables()->showIntro = false;
}

// A controller destroyed before the level starts still has its handler on the hub. That handler
// captures a bare `this`, so it must be removed here.
void LevelFirstController::OnDestroy() {
    ILevelController* controller = levelController.get();
    if (ILevelActionsController* hub = HubOf(controller); hub && startToken_)
        hub->onLevelStart().remove(startToken_);
    startToken_ = 0;
}

// A missing manager or missing options counts as sound off.
bool LevelFirstController::SoundOn() const {
    GameManager* gm = GameManager::Existing();
    IOptions* options = gm ? gm->Options() : nullptr;
    return options && options->GetValue<bool>("Sound");
}

void LevelFirstController::PlaySound(const char* soundName, float delay) {
    GameManager* gm = GameManager::Existing();
    if (gm && gm->Proxy()) gm->Proxy()->PlaySound(soundName, delay, 1, 1, false, -1);
}

void LevelFirstController::StartChapterMusic() {
    GameManager* gm = GameManager::Existing();
    ILevelController* controller = levelController.get();
    if (gm && gm->GameStateTools() && controller) gm->GameStateTools()->PlayLevelMusicByChapterNum(controller->GetCurrentLevel().chapterNum);
}

// The fade starts from the panel's alpha at the time of the call, so set the alpha before calling.
// Without a panel the tween still runs from 0 and `onComplete` still fires, so chains built on
// this go on, unlike those built on fade().
void LevelFirstController::FadeDarkPanel(float value, float time, std::function<void()> onComplete) {
    engine::Ref<engine::Image> panel(darkPanel.get());
    const float from = panel ? panel->color.a : 0;
    engine::Tweens::Float(nullptr, from, value, time, [panel](float a) {
        if (panel) panel->color.a = a;
    }).OnComplete([onComplete = std::move(onComplete)] {
        if (onComplete) onComplete();
    });
}

// ---- intro ---------------------------------------------------------------------------------------

void LevelFirstController::ShowIntro() {
    engine::Ref<LevelFirstController> self(this);
    // The common end of the intro, reached from the animation's "End" event, from a missing
    // animation controller, or straight from passIntro. It is copied into the callbacks below, so
    // it must hold nothing but the Ref.
    auto finish = [self] {
        if (!self) return;
        if (engine::GameObject* meet = objectOf(self->meetPellixAnimationController)) meet->SetActive(false);
        MaskSpot* spot = self->maskSpot.get();
        auto hide = [self] {
            if (!self) return;
            if (engine::Image* panel = self->darkPanel.get()) {
                panel->color.a = 0;
                panel->gameObject()->SetActive(false);
            }
            if (engine::GameObject* spotObject = objectOf(self->maskSpot)) spotObject->SetActive(false);
        };
        // The dark cover may go only when the spot has finished opening to 10, so hide is passed
        // as its callback. PellixFirstRun does not wait for that: the hero sets off while the spot
        // is still growing.
        if (spot) spot->SetSize(10, 1, hide);
        else hide();
        self->PellixFirstRun();
    };
    if (passIntro) {
        finish();
        return;
    }
    if (SoundOn())
        if (engine::AudioSource* a = ambient.get()) a->Play();
    // The start state comes before the fade: spot closed, cover fully dark. The cover then
    // lightens to 0.7 over 2 s, the spot opens to 1 in 0.5 s, and the meeting animation begins 2.5
    // s after the level start.
    if (MaskSpot* spot = maskSpot.get()) spot->SetSize(0, 0);
    if (engine::Image* panel = darkPanel.get()) panel->color.a = 1;
    FadeDarkPanel(0.7f, 2, [self, finish] {
        if (!self) return;
        auto meet = [self, finish] {
            if (!self) return;
            self->IntroPellixSounds();
            if (AnimationController* anim = self->meetPellixAnimationController.get())
                anim->PlayAnimation("meetPellix", {AnimationEvent("End", finish)});
            else
                finish();
        };
        if (MaskSpot* spot = self->maskSpot.get()) spot->SetSize(1, 0.5f, meet);
        else meet();
    });
}

// The delays all count from this call, which comes right before the "meetPellix" animation starts,
// so they have to be retimed together with it.
void LevelFirstController::IntroPellixSounds() {
    PlaySound("pellix_outshell", 1);
    PlaySound("EyesBlink", 2);
    PlaySound("Whoosh1", 4);
    PlaySound("EyesBlinking", 6);
    engine::Ref<LevelFirstController> self(this);
    // The chapter music takes over from the ambient sound at this moment, 7 s into the meeting.
    engine::Tweens::DelayedCall(this, 7, [self] {
        if (!self) return;
        self->StartChapterMusic();
        if (engine::AudioSource* a = self->ambient.get()) a->Stop();
    });
}

void LevelFirstController::PellixFirstRun() {
    ILevelController* controller = levelController.get();
    IPellixController* hero = controller ? controller->GetPellixController() : nullptr;
    if (!hero) return;
    hero->TurnMotion(true);
    hero->SetMovingAnimation();
    engine::Ref<IPellixController> heroRef(hero);
    // Half a second into the run the blink replaces the moving animation, and its "End" event
    // brings the moving one back. Without that event the hero would not be returned to it here.
    // The callbacks hold the hero, not this controller.
    engine::Tweens::DelayedCall(this, 0.5f, [heroRef] {
        IPellixController* h = heroRef.get();
        PellixAnimatorController* anim = h ? h->GetMainAnimationController() : nullptr;
        if (!anim) return;
        anim->PlayAnimation("Blink", {AnimationEvent("End", [heroRef] {
                                if (IPellixController* again = heroRef.get()) again->SetMovingAnimation();
                            })},
                            false);
    });
}

void LevelFirstController::SkipIntro() {
    // Skipping starts the music at once, where the intro waits for the meeting scene.
    StartChapterMusic();
    FadeDarkPanel(0, 0);
    if (engine::GameObject* meet = objectOf(meetPellixAnimationController)) meet->SetActive(false);
}

// ---- tutorial: text, lever, spring ---------------------------------------------------------------

void LevelFirstController::ShowFirstTextHint() {
    moveLocalY(useVariousToolsText, 299, 1);
    fadeGroup(useVariousToolsText, 1, 1);
}

void LevelFirstController::ShowLeverHint() {
    // If the lever was dealt with before its hint was due, the hint never appears.
    if (stopLeverHint) return;
    fade(leverFingerHint, 1, 1);
    engine::Ref<LevelFirstController> self(this);
    fade(leverArrowHint, 1, 1, [self] { if (self) self->LeverCycle(); });
}

// One round of the lever demonstration: fade in, turn, wait 0.5 s, fade out, turn back while
// unseen, start again. With firstLeverHint set, a round takes 1 + 0.8 + 0.5 + 0.5 = 2.8 s. The
// stop flag is tested between the steps and at the top, so a round under way ends at its next
// test.
void LevelFirstController::LeverCycle() {
    if (stopLeverHint || !leverHint) return;
    engine::Ref<LevelFirstController> self(this);
    fade(leverHint, 1, firstLeverHint ? 1.0f : 0.5f, [self] {
        if (!self || !self->leverHint) return;
        if (self->firstLeverHint) self->LeverFingerMove(0.8f);
        engine::Transform& t = *self->leverHint->transform();
        engine::Vec3 e = t.eulerAngles();
        // Only z changes; x and y keep the angles read just before.
        e.z = -130;
        engine::DORotate(t, e, 0.8f).OnComplete([self] {
            if (!self || self->stopLeverHint) return;
            engine::Tweens::DelayedCall(self.get(), 0.5f, [self] {
                if (!self || self->stopLeverHint) return;
                fade(self->leverHint, 0, 0.5f, [self] {
                    if (!self || !self->leverHint) return;
                    self->leverHint->transform()->setLocalEulerAngles({0, 0, -40});
                    self->LeverCycle();
                });
            });
        });
    });
}

void LevelFirstController::LeverFingerMove(float time) {
    SpriteRendererAlphaGroup* finger = leverFingerHint.get();
    if (!finger) return;
    engine::Ref<LevelFirstController> self(this);
    engine::DOLocalMoveY(*finger->transform(), 0.6f, time).OnComplete([self] {
        if (!self) return;
        fade(self->leverFingerHint, 0, 1);
        // The 1.5 s outlast the 1 s fade, so the finger jumps back unseen. Counted from the start
        // of its move, it is fully visible again after 0.8 + 1.5 + 0.5 = 2.8 s, just when the
        // lever's next turn begins.
        engine::Tweens::DelayedCall(self.get(), 1.5f, [self] {
            if (!self || !self->leverFingerHint) return;
            self->leverFingerHint->transform()->setPosition({-1.4f, 1.62f, 0});
            fade(self->leverFingerHint, 1, 0.5f);
        });
    });
}

void LevelFirstController::StopLeverHint() {
    // The flag goes up before the fade-out, so no later step of LeverCycle fades the lever back
    // in.
    stopLeverHint = true;
    // The parent is taken as the root so that the hints placed beside the lever vanish with it; a
    // lever without a parent is hidden alone.
    if (SpriteRendererAlphaGroup* lever = leverHint.get())
        HideAllHintsInRoot(lever->transform()->parent() ? lever->transform()->parent()->gameObject() : lever->gameObject(), 0.5f);
}

void LevelFirstController::ShowSpringHint() {
    engine::Ref<LevelFirstController> self(this);
    fade(springFingerHint, 1, 1, [self] {
        if (!self) return;
        fade(self->springArrowHint, 1, 1, [self] { if (self) self->SpringCycle(); });
    });
}

// Works like LeverCycle, with a pull down in place of the turn. The finger and the spring move
// side by side in separate chains, and only the spring's chain starts the next round. The finger
// is back after 0.8 + 1 + 0.1 + 0.5 = 2.4 s, before the next pull at 0.8 + 0.5 + 0.5 + 1 = 2.8 s,
// so changing one chain's times means checking the other's.
void LevelFirstController::SpringCycle() {
    if (stopSpringHint || !springHint) return;
    engine::Ref<LevelFirstController> self(this);
    fade(springHint, 1, firstSpringHint ? 1.0f : 0.5f, [self] {
        if (!self || !self->springHint) return;
        if (self->firstSpringHint)
            if (SpriteRendererAlphaGroup* finger = self->springFingerHint.get())
                engine::DOLocalMoveY(*finger->transform(), -2.74f, 0.8f).OnComplete([self] {
                    if (!self) return;
                    fade(self->springFingerHint, 0, 1, [self] {
                        if (!self || !self->springFingerHint) return;
                        self->springFingerHint->transform()->setPosition({-0.64f, -1.91f, 0});
                        engine::Tweens::DelayedCall(self.get(), 0.1f, [self] { if (self) fade(self->springFingerHint, 1, 0.5f); });
                    });
                });
        engine::DOLocalMoveY(*self->springHint->transform(), -2.47f, 0.8f).OnComplete([self] {
            if (!self || self->stopSpringHint) return;
            engine::Tweens::DelayedCall(self.get(), 0.5f, [self] {
                if (!self || self->stopSpringHint) return;
                fade(self->springHint, 0, 0.5f, [self] {
                    if (!self || !self->springHint) return;
                    // The spring goes back to its start after the fade-out, so the jump is not
                    // seen.
                    self->springHint->transform()->setPosition({-0.61f, -1.944f, 0});
                    self->SpringCycle();
                });
            });
        });
    });
}

void LevelFirstController::StopSpringHint() {
    stopSpringHint = true;
    if (SpriteRendererAlphaGroup* spring = springHint.get())
        HideAllHintsInRoot(spring->transform()->parent() ? spring->transform()->parent()->gameObject() : spring->gameObject(), 0.5f);
    // This text came in with ShowFirstTextHint and covers the lever and the spring, so it leaves
    // with the later of the two hints.
    fadeGroup(useVariousToolsText, 0, 0.5f);
}

void LevelFirstController::HideAllHintsInRoot(engine::GameObject* root, float time) {
    if (!root) return;
    engine::Ref<engine::GameObject> rootRef(root);
    // Every group carries the same callback. They share one duration, so the root goes off when
    // the fades end, and switching it off again changes nothing. A root with no groups stays
    // active.
    for (SpriteRendererAlphaGroup* g : root->GetComponentsInChildren<SpriteRendererAlphaGroup>())
        g->FadeSpriteAlpha(0, time, [rootRef] { if (rootRef) rootRef->SetActive(false); });
}

// ---- tutorial: the stars -------------------------------------------------------------------------

void LevelFirstController::ShowStarsHint() {
    moveLocalY(collectTheStarsText, 290.3f, 1);
    fadeGroup(collectTheStarsText, 1, 1);
    engine::Ref<LevelFirstController> self(this);
    // The finger waits for the text's 1 s entrance. ShowStarGoldHint tests the found flag at that
    // later time, so a star taken meanwhile gets no hint.
    engine::Tweens::DelayedCall(this, 1, [self] { if (self) self->ShowStarGoldHint(); });
}

// Slows the gear to 0.1 while the screen is dimmed, shows the contours and the text, and 2 s later
// lifts the cover again. The work that resumes play sits in the last callback, so it waits until
// the cover is clear.
void LevelFirstController::Show3StarsHint() {
    if (SimplePlatform* gear = gearPlatform.get()) gear->speed = 0.1f;
    // The end of the intro switched this object off, so it must be active again before its alpha
    // can show.
    if (engine::Image* panel = darkPanel.get()) panel->gameObject()->SetActive(true);
    fadeGroup(collectTheStarsText, 0, 0.5f);
    engine::Ref<LevelFirstController> self(this);
    FadeDarkPanel(0.5f, 0.5f, [self] {
        if (!self) return;
        fadeGroup(self->starsContours, 1, 1);
        moveLocalY(self->thereAre3StarsText, -51, 1);
        fadeGroup(self->thereAre3StarsText, 1, 1);
        engine::Tweens::DelayedCall(self.get(), 2, [self] {
            if (!self) return;
            fadeGroup(self->starsContours, 0, 0.5f);
            self->FadeDarkPanel(0, 0.5f, [self] {
                if (!self) return;
                if (engine::Image* panel = self->darkPanel.get()) panel->gameObject()->SetActive(false);
                self->ShowStarBlueHint();
                self->ShowStarGroundHint();
                // The speed follows the stars counted by now, including any found during the
                // pause: one gives 0.1, two give 0.4.
                if (SimplePlatform* gear = self->gearPlatform.get()) gear->speed = self->GetCurrentPlatformSpeed();
                if (DelayExecuter* starter = self->gearPlatfromSecondStarter.get()) starter->Execute();
            });
        });
    });
}

void LevelFirstController::FindStarGold() {
    fade(starFingerHint, 0, 0.5f, [g = engine::Ref<engine::GameObject>(objectOf(starFingerHint))] { if (g) g->SetActive(false); });
    fade(starFingerShadowHint, 0, 0.5f,
         [g = engine::Ref<engine::GameObject>(objectOf(starFingerShadowHint))] { if (g) g->SetActive(false); });
    // The gold flag is still false here, so on the first call the star is counted but the gear is
    // left alone. Show3StarsHint applies the new speed later. Setting the flag first would restart
    // the platform at this point.
    IncGearPlatformSpeed();
    starGoldFound = true;
}

void LevelFirstController::FindStarBlue() {
    // The flag keeps ShowStarBlueHint from showing a hint for a star already taken, since stars
    // can be found before their hints are due.
    starBlueFound = true;
    fade(starBlueHint, 0, 0.5f);
    IncGearPlatformSpeed();
}

void LevelFirstController::FindStarGround() {
    starGroundFound = true;
    fade(starGroundHint, 0, 0.5f);
    IncGearPlatformSpeed();
}

void LevelFirstController::ShowStarGoldHint() {
    if (starGoldFound) return;
    fade(starFingerHint, 1, 1);
    fade(starFingerShadowHint, 1, 1);
}

void LevelFirstController::ShowStarBlueHint() {
    if (!starBlueFound) fade(starBlueHint, 1, 1);
}

void LevelFirstController::ShowStarGroundHint() {
    if (!starGroundFound) fade(starGroundHint, 1, 1);
}

float LevelFirstController::GetCurrentPlatformSpeed() const { return PlatformSpeedFor(starsFound); }

// Each call counts one star, so a star must report once. Until gold is found only the count grows.
// Taken as gold, blue, ground: the first call returns early, the second sets 0.4 and the third
// 0.6. With blue first, both blue and gold return early, and ground sets 0.6.
void LevelFirstController::IncGearPlatformSpeed() {
    ++starsFound;
    if (!starGoldFound) return;
    SimplePlatform* gear = gearPlatform.get();
    if (!gear) return;
    gear->speed = GetCurrentPlatformSpeed();
    // Each Move turns the platform toward its other end: two restarts keep its heading.
    for (int i = 0; i < 2; ++i) {
        gear->Stop();
        gear->Move(nullptr);
    }
}

void LevelFirstController::describe(engine::Schema& s) {
    using C = LevelFirstController;
    // The stop flags, found flags and star count are left out of the schema: they are the state of
    // one play of the level.
    s.field("darkPanel", &C::darkPanel)
        .field("maskSpot", &C::maskSpot)
        .field("meetPellixAnimationController", &C::meetPellixAnimationController)
        .field("leverHint", &C::leverHint)
        .field("leverFingerHint", &C::leverFingerHint)
        .field("leverArrowHint", &C::leverArrowHint)
        .field("useVariousToolsText", &C::useVariousToolsText)
        .field("springHint", &C::springHint)
        .field("springFingerHint", &C::springFingerHint)
        .field("springArrowHint", &C::springArrowHint)
        .field("collectTheStarsText", &C::collectTheStarsText)
        .field("thereAre3StarsText", &C::thereAre3StarsText)
        .field("starFingerHint", &C::starFingerHint)
        .field("starFingerShadowHint", &C::starFingerShadowHint)
        .field("starBlueHint", &C::starBlueHint)
        .field("starGroundHint", &C::starGroundHint)
        .field("starsContours", &C::starsContours)
        .field("gearPlatform", &C::gearPlatform)
        .field("gearPlatfromSecondStarter", &C::gearPlatfromSecondStarter)
        .field("ambient", &C::ambient)
        .field("passIntro", &C::passIntro)
        .field("onIntro", &C::onIntro)
        .field("onSkipIntro", &C::onSkipIntro)
        .field("showIntro", &C::showIntro)
        .field("debug", &C::debug)
        .method("ShowFirstTextHint", &C::ShowFirstTextHint)
        .method("ShowLeverHint", &C::ShowLeverHint)
        .method("StopLeverHint", &C::StopLeverHint)
        .method("ShowSpringHint", &C::ShowSpringHint)
        .method("StopSpringHint", &C::StopSpringHint)
        .method("ShowStarsHint", &C::ShowStarsHint)
        .method("Show3StarsHint", &C::Show3StarsHint)
        .method("FindStarGold", &C::FindStarGold)
        .method("FindStarBlue", &C::FindStarBlue)
        .method("FindStarGround", &C::FindStarGround)
        .method("ShowStarGoldHint", &C::ShowStarGoldHint)
        .method("ShowStarBlueHint", &C::ShowStarBlueHint)
        .method("ShowStarGroundHint", &C::ShowStarGroundHint);
}
ENGINE_REGISTER(LevelFirstController)

}  // namespace PellixScripts
