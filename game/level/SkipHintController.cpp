#include "game/level/SkipHintController.h"

#include "engine/core/Log.h"
#include "game/content/DelayExecuter.h"
#include "game/level/GameHintsSettings.h"
#include "game/level/ILevelActionsController.h"
#include "game/level/ILevelController.h"
#include "game/level/LevelActionsController.h"

void SkipHintController::describe(engine::Schema& s) {
    s.field("firstSkipHint", &SkipHintController::firstSkipHint)
        .field("secondSkipHintShow", &SkipHintController::secondSkipHintShow)
        .field("secondSkipHintHide", &SkipHintController::secondSkipHintHide)
        .method("SetFirstSkipHintAsShown", &SkipHintController::SetFirstSkipHintAsShown);
}
ENGINE_REGISTER(SkipHintController)

void SkipHintController::Configurate(ILevelController* controller) {
    Unsubscribe();
    levelController.reset(controller);
    Subscribe();
}

void SkipHintController::OnDisable() { Unsubscribe(); }

void SkipHintController::Subscribe() {
    ILevelActionsController* hub = HubOf(levelController.get());
    if (subscribed_ || !hub) return;
    hub->onLevelStart().add(this, &SkipHintController::OnLevelStart);
    // Only the fails the session takes count: a fail start during a fail or after the win is
    // ignored by the session, and so here.
    if (auto* session = dynamic_cast<LevelActionsController*>(hub))
        session->onFailStartAccepted().add(this, &SkipHintController::OnPellixFailed);
    else hub->onPellixFailStart().add(this, &SkipHintController::OnPellixFailed);
    subscribed_ = true;
}

void SkipHintController::Unsubscribe() {
    if (!subscribed_) return;
    subscribed_ = false;
    if (ILevelActionsController* hub = HubOf(levelController.get())) {
        hub->onLevelStart().remove(this, &SkipHintController::OnLevelStart);
        if (auto* session = dynamic_cast<LevelActionsController*>(hub))
            session->onFailStartAccepted().remove(this, &SkipHintController::OnPellixFailed);
        else hub->onPellixFailStart().remove(this, &SkipHintController::OnPellixFailed);
    }
}

void SkipHintController::SetFirstSkipHintAsShown() { GameHintsSettings::SetFirstSkipHintAsShown(); }

void SkipHintController::OnPellixFailed(PellixFailType) {
    engine::Log::Info("Увеличиваем счётчик фейлов Пелликса: {0}", GameHintsSettings::IncFailCount());
}

void SkipHintController::OnLevelStart() {
    const GameHintsSettings settings = GameHintsSettings::GetSettings();
    const int count = GameHintsSettings::FailCount();
    bool firstReady = false;
    if (GameHintsSettings::IsFirstSkipHintShown())
        engine::Log::Info("Первый хинт для пропуска уровней уже показывали.");
    else
        firstReady = count == settings.pellixFailCountValueForShowFirstSkipHint;
    if (firstReady) {
        const int delay = settings.timeAfterLevelStartBeforeShowFirstSkipHintInSeconds;
        engine::Log::Info("Показываем первый хинт пропуска уровня через {0} секунд", delay);
        if (PellixScripts::DelayExecuter* hint = firstSkipHint.get()) hint->ExecuteWithDelay(float(delay));
        return;
    }
    // The settings record never holds an interval below 1.
    const int interval = settings.pellixFailCountIntervalForShowSecondSkipHint;
    if ((count >= 1 && count % interval == 0) || count > interval) {
        engine::Log::Info("Показываем второй хинт пропуска уровня");
        if (PellixScripts::DelayExecuter* hint = secondSkipHintShow.get()) hint->Execute();
    }
}
