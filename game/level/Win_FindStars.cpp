#include "game/level/Win_FindStars.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Schema.h"
#include "engine/core/Time.h"
#include "engine/ui/Text.h"
#include "game/core/GameStateTools.h"
#include "game/core/IGameManager.h"
#include "game/core/Proxy.h"
#include "game/level/ILevelController.h"

namespace {

IGameManager* Holder() { return IGameManager::Existing(); }

void SetLabel(const engine::Ref<engine::Text>& label, std::string text) {
    if (engine::Text* t = label.get()) t->text = std::move(text);
}

void SetActive(const engine::Ref<engine::GameObject>& object, bool active) {
    if (engine::GameObject* o = object.get()) o->SetActive(active);
}

}  // namespace

void Win_FindStars::describe(engine::Schema& s) {
    s.base<WindowsSystem::Win_Basic>()
        .field("watchAdButton", &Win_FindStars::watchAdButton)
        .field("findStarsTimerButton", &Win_FindStars::findStarsTimerButton)
        .field("findStarsTimerText", &Win_FindStars::findStarsTimerText)
        .field("messageText", &Win_FindStars::messageText)
        .method("VideoButton", &Win_FindStars::VideoButton)
        .method("CloseButton", &Win_FindStars::CloseButton);
}
ENGINE_REGISTER(Win_FindStars)

void Win_FindStars::OnEnable() {
    if (!holdsTime_) {
        timeScaleFound_ = engine::Time::timeScale();
        holdsTime_ = true;
    }
    engine::Time::setTimeScale(0);
    allowToFind = true;
    SetActive(watchAdButton, false);
    SetActive(findStarsTimerButton, true);
    IGameManager* holder = Holder();
    GameStateTools* tools = holder ? holder->GameStateTools() : nullptr;
    std::shared_ptr<Timer> timer = tools ? tools->GetFindStarsTimerOrNull() : nullptr;
    if (!timer || timer->IsTimeUp()) {
        SetLabel(findStarsTimerText, TranslateTerm("hint_hint_button"));
    } else if (ITimerManager* timers = holder->TimerManager()) {
        allowToFind = false;
        listening_ = true;
        timers->AddTickerListener(this);  // updates the label at once
    }
    SetLabel(messageText, TranslateTerm("hint_hint_level"));
}

void Win_FindStars::OnDisable() { StopListening(); }

void Win_FindStars::OnDestroy() { StopListening(); }

void Win_FindStars::StopListening() {
    if (!listening_) return;
    listening_ = false;
    IGameManager* holder = Holder();
    if (ITimerManager* timers = holder ? holder->TimerManager() : nullptr) timers->RemoveTickerListener(this);
}

void Win_FindStars::UpdateListener() {
    IGameManager* holder = Holder();
    ITimerManager* timers = holder ? holder->TimerManager() : nullptr;
    if (!timers) return;
    engine::Ref<Win_FindStars> self(this);
    timers->GetFormattedTimerByTimerID(
        GameStateTools::FIND_STARS_TIMER, TimeFormat::ms,
        [self](const std::string& left) {
            if (Win_FindStars* win = self.get()) SetLabel(win->findStarsTimerText, left);
        },
        [self] {
            Win_FindStars* win = self.get();
            if (!win) return;
            SetLabel(win->findStarsTimerText, TranslateTerm("hint_hint_button"));
            win->allowToFind = true;
        });
}

void Win_FindStars::RemoveListener(const std::string& id) {
    if (id == GameStateTools::FIND_STARS_TIMER) StopListening();
}

void Win_FindStars::VideoButton() {
    if (!allowToFind) return;
    IGameManager* holder = Holder();
    GameStateTools* tools = holder ? holder->GameStateTools() : nullptr;
    if (!tools) {
        engine::Log::Error("Win_FindStars: there are no game-state rules to grant the help");
        return;
    }
    ILevelController* controller = tools->FindLevelController();
    const ILevelDataStorage::Level level = controller ? controller->GetCurrentLevel() : ILevelDataStorage::Level{};
    engine::Ref<Win_FindStars> self(this);
    tools->TryToFindStars(level.chapterNum, level.levelNum, [self](bool granted) {
        engine::Log::Info("After ad: {0}", granted);
        Win_FindStars* win = self.get();
        if (!granted || !win) return;
        win->ConfirmButton();
        win->CloseButton();
    });
}

void Win_FindStars::CloseButton() {
    Win_Basic::CloseButton();
    if (holdsTime_) {
        holdsTime_ = false;
        engine::Time::setTimeScale(timeScaleFound_);
    }
}
