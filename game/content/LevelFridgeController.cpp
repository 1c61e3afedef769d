/*
 * Counts down on screen and ends in a blast whose outcome depends on whether the hero is in the
 * fridge. Configurate starts the Countdown coroutine, which lowers the timer and calls CheckMarks
 * on every pass; the marks light the lamps and finally call NuclearExplosion. From there the
 * sequence runs on tween callbacks, ending in afterExposion for a sheltered hero or in
 * ShowCharredPellix, which starts the level's fail. The countdown and the blast share
 * pellixInFridge, which also comes with a faster count.
 */
#include "game/content/LevelFridgeController.h"

#include <cmath>

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tween.h"
#include "game/level/ILevelActionsController.h"
#include "game/level/IPellixController.h"

void LevelFridgeController::Configurate(ILevelController* controller) {
    levelController.reset(controller);
    StartCoroutine(Countdown());
}

engine::Routine LevelFridgeController::Countdown() {
    float limit = timer + 3;
    // Starting full, the first step ticks at once, even while game time stands still.
    float t = 1;
    // The limit trails the timer by 3, so the loop runs on below zero and stops at -3. A blast
    // mark lower than that would not be reached.
    while (limit > 0) {
        t += engine::Time::deltaTime() * timerSpeed;
        if (t >= 1) {
            // A long or sped-up frame can hold several counts: t = 2.5 takes 2 off the timer at
            // once.
            timer -= std::floor(t);
            limit = timer + 3;
            // Below zero the text keeps its last value while the count goes on unseen. The format
            // pads to two digits, so 9 reads 0:09.
            if (timer >= 0) {
                if (engine::Text* text = timerText.get()) text->SetText(engine::Format("0:{0:00}", int(timer)));
            }
            // The overshoot past a whole second is carried as a late start of the next one.
            t = 1 - t;
        }
        CheckMarks();
        co_await engine::NextFrame();
    }
}

void LevelFridgeController::CheckMarks() {
    // A mark fires when the count reaches or passes it, so a long frame that skips a second
    // cannot leave the blast unfired.
    if (timer <= 10 && !t10) {
        t10 = true;
        if (auto* d = lampsRed.get()) d->Execute();
    }
    if (timer <= 0 && !t0) {
        t0 = true;
        if (auto* d = lampsRedTogether.get()) d->Execute();
        onTimesUp.Invoke();
    }
    if (timer <= kBlastMark && !t3) {
        t3 = true;
        if (auto* d = lampsRedComplete.get()) d->Execute();
        NuclearExplosion();
        onStartExplosion.Invoke();
    }
}

void LevelFridgeController::SetPellixInFridge() {
    pellixInFridge = true;
    // The rest of the wait passes at ten counts per second of game time. A count already under way
    // speeds up too, since the speed is read on each pass.
    timerSpeed = 10;
}

void LevelFridgeController::ShakeCamera() {
    if (CameraShake* s = cameraShake.get()) s->Shake(1.0f, 0.5f);
}

void LevelFridgeController::NuclearExplosion() {
    // The blast can come from the countdown mark or from a scene event, and whichever is first
    // wins.
    if (exploded_) return;
    exploded_ = true;
    engine::Ref<LevelFridgeController> self(this);
    auto blast = [self] {
        LevelFridgeController* me = self.get();
        if (!me) return;
        if (auto* d = me->onExplosion.get()) d->Execute();
        if (CameraShake* s = me->cameraShake.get()) s->Shake(1.5f, 0.5f);
        // Read when the blast lands, not when it was started, so a hero who gets in during the
        // last second still counts as sheltered.
        if (me->pellixInFridge) {
            engine::Tweens::DelayedCall(me, 3.0f, [self] {
                if (LevelFridgeController* m = self.get())
                    if (auto* d = m->afterExposion.get()) d->Execute();
            });
            return;
        }
        ILevelController* level = me->levelController.get();
        if (IPellixController* hero = level ? level->GetPellixController() : nullptr) hero->TurnMotion(false);
        // Out in the open, the fail starts 2 s after the explosion began: 1 s for the tone and 1 s
        // here.
        engine::Tweens::DelayedCall(me, 1.0f, [self] {
            if (LevelFridgeController* m = self.get()) m->ShowCharredPellix();
        });
    };
    SpriteRendererAlphaGroup* tone = nuclearTone.get();
    // Both branches take 1 s, so the blast keeps its timing in a scene without the tone.
    if (tone) tone->FadeSpriteAlpha(1, 1, blast);
    else engine::Tweens::DelayedCall(this, 1.0f, blast);

    // The wave starts together with the tone and arrives 0.5 s after the blast. Its arrival is
    // what fades the tone out, so without a wave the tone stays.
    if (engine::GameObject* wave = nuclearWave.get()) {
        engine::DOMoveX(*wave->transform(), -32, 1.5f).SetLink(this).OnComplete([self] {
            LevelFridgeController* me = self.get();
            if (SpriteRendererAlphaGroup* t = me ? me->nuclearTone.get() : nullptr) t->FadeSpriteAlpha(0, 1);
        });
    }
}

void LevelFridgeController::ShowCharredPellix() {
    ILevelController* level = levelController.get();
    ILevelActionsController* hub = HubOf(level);
    if (!hub) {
        engine::Log::Error("LevelFridgeController {0}: was not configured; the blast starts no fail", name());
        return;
    }
    // Also callable from scene events, in which case the fail starts without any blast.
    hub->onPellixFailStart().invoke(PellixFailType::pellixCharred);
}

void LevelFridgeController::describe(engine::Schema& s) {
    s.field("nuclearTone", &LevelFridgeController::nuclearTone)
        .field("nuclearWave", &LevelFridgeController::nuclearWave)
        .field("cameraShake", &LevelFridgeController::cameraShake)
        .field("onExplosion", &LevelFridgeController::onExplosion)
        .field("afterExposion", &LevelFridgeController::afterExposion)
        .field("timerText", &LevelFridgeController::timerText)
        .field("lampsRed", &LevelFridgeController::lampsRed)
        .field("lampsRedTogether", &LevelFridgeController::lampsRedTogether)
        .field("lampsRedComplete", &LevelFridgeController::lampsRedComplete)
        .field("pellixInFridge", &LevelFridgeController::pellixInFridge)
        .field("timer", &LevelFridgeController::timer)
        .field("onTimesUp", &LevelFridgeController::onTimesUp)
        .field("onStartExplosion", &LevelFridgeController::onStartExplosion)
        .field("timerSpeed", &LevelFridgeController::timerSpeed)
        .method("SetPellixInFridge", &LevelFridgeController::SetPellixInFridge)
        .method("ShakeCamera", &LevelFridgeController::ShakeCamera)
        .method("NuclearExplosion", &LevelFridgeController::NuclearExplosion)
        .method("ShowCharredPellix", &LevelFridgeController::ShowCharredPellix);
}
ENGINE_REGISTER(LevelFridgeController)
