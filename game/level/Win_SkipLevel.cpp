#include "game/level/Win_SkipLevel.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Schema.h"
#include "engine/core/Time.h"
#include "engine/ui/Text.h"
#include "game/core/GameManager.h"
#include "game/core/GameStateTools.h"
#include "game/core/ILoader.h"
#include "game/core/Proxy.h"
#include "game/level/IChaptersSettings.h"
#include "game/level/ILevelController.h"

namespace {

IGameManager* Holder() { return GameManager::Existing(); }

void SetLabel(const engine::Ref<engine::Text>& label, std::string text) {
    if (engine::Text* t = label.get()) t->text = std::move(text);
}

void SetActive(const engine::Ref<engine::GameObject>& object, bool active) {
    if (engine::GameObject* o = object.get()) o->SetActive(active);
}

}  // namespace

void Win_SkipLevel::describe(engine::Schema& s) {
    s.base<WindowsSystem::Win_Basic>()
        .field("watchAdButton", &Win_SkipLevel::watchAdButton)
        .field("skipTimerButton", &Win_SkipLevel::skipTimerButton)
        .field("skipTimerText", &Win_SkipLevel::skipTimerText)
        .method("SkipTimerButton", &Win_SkipLevel::SkipTimerButton)
        .method("WatchAdButton", &Win_SkipLevel::WatchAdButton)
        .method("CloseButton", &Win_SkipLevel::CloseButton);
}
ENGINE_REGISTER(Win_SkipLevel)

void Win_SkipLevel::OnEnable() {
    if (!holdsTime_) {
        timeScaleFound_ = engine::Time::timeScale();
        holdsTime_ = true;
    }
    engine::Time::setTimeScale(0);
    allowSkip = true;
    SetActive(watchAdButton, false);
    SetActive(skipTimerButton, true);
    IGameManager* holder = Holder();
    GameStateTools* tools = holder ? holder->GameStateTools() : nullptr;
    std::shared_ptr<Timer> timer = tools ? tools->GetSkipLevelTimerOrNull() : nullptr;
    if (!timer || timer->IsTimeUp()) {
        SetLabel(skipTimerText, TranslateTerm("skipLevelButton"));
    } else if (ITimerManager* timers = holder->TimerManager()) {
        allowSkip = false;
        listening_ = true;
        timers->AddTickerListener(this);  // updates the label at once
    }
}

void Win_SkipLevel::OnDisable() { StopListening(); }

void Win_SkipLevel::OnDestroy() { StopListening(); }

void Win_SkipLevel::StopListening() {
    if (!listening_) return;
    listening_ = false;
    IGameManager* holder = Holder();
    if (ITimerManager* timers = holder ? holder->TimerManager() : nullptr) timers->RemoveTickerListener(this);
}

void Win_SkipLevel::UpdateListener() {
    IGameManager* holder = Holder();
    ITimerManager* timers = holder ? holder->TimerManager() : nullptr;
    if (!timers) return;
    engine::Ref<Win_SkipLevel> self(this);
    timers->GetFormattedTimerByTimerID(
        GameStateTools::SKIP_LEVEL_TIMER, TimeFormat::ms,
        [self](const std::string& left) {
            if (Win_SkipLevel* win = self.get()) SetLabel(win->skipTimerText, left);
        },
        [self] {
            Win_SkipLevel* win = self.get();
            if (!win) return;
            SetLabel(win->skipTimerText, TranslateTerm("skipLevelButton"));
            win->allowSkip = true;
        });
}

void Win_SkipLevel::RemoveListener(const std::string& id) {
    if (id == GameStateTools::SKIP_LEVEL_TIMER) StopListening();
}

void Win_SkipLevel::SkipTimerButton() {
    engine::Log::Info("SkipTimerButton");
    if (allowSkip) AskForSkip();
}

void Win_SkipLevel::WatchAdButton() { AskForSkip(); }

void Win_SkipLevel::AskForSkip() {
    IGameManager* holder = Holder();
    GameStateTools* tools = holder ? holder->GameStateTools() : nullptr;
    if (!tools) {
        engine::Log::Error("Win_SkipLevel: there are no game-state rules to grant the skip");
        return;
    }
    ILevelController* controller = tools->FindLevelController();
    const ILevelDataStorage::Level level = controller ? controller->GetCurrentLevel() : ILevelDataStorage::Level{};
    engine::Ref<Win_SkipLevel> self(this);
    tools->TryToSkipLevel(level.chapterNum, level.levelNum, [self](bool granted) {
        engine::Log::Info("Skip:{0}", granted);
        if (!granted) return;
        // A skip whose scene change is refused keeps the window open over the stopped level,
        // so the player can close it and play on; what the skip stored stays.
        if (!SkipLevel()) return;
        // Game time stays stopped: the next scene's start sets it.
        if (Win_SkipLevel* win = self.get()) {
            win->holdsTime_ = false;
            win->Close();
        }
    });
}

void Win_SkipLevel::CloseButton() {
    Win_Basic::CloseButton();
    if (holdsTime_) {
        holdsTime_ = false;
        engine::Time::setTimeScale(timeScaleFound_);
    }
}

bool Win_SkipLevel::SkipLevel() {
    IGameManager* holder = Holder();
    GameStateTools* tools = holder ? holder->GameStateTools() : nullptr;
    ILevelController* controller = tools ? tools->FindLevelController() : nullptr;
    ILevelDataStorage* progress = holder ? holder->LevelDataStorage() : nullptr;
    IChaptersSettings* chapters = holder ? holder->ChaptersSettings() : nullptr;
    ILoader* loader = holder ? holder->Loader() : nullptr;
    if (!controller || !progress || !chapters || !loader) {
        engine::Log::Error("Win_SkipLevel: the skip needs the level, the progress store, the chapters and the loader; nothing is skipped");
        return false;
    }
    const ILevelDataStorage::Level level = controller->GetCurrentLevel();
    if (!chapters->GetLevel(level)) {
        engine::Log::Error("Win_SkipLevel: level {0}-{1} is not described; nothing is skipped", level.chapterNum, level.levelNum);
        return false;
    }
    // The store keeps the better of the stored stars and these 0: a skip takes no stars away.
    progress->SetLevelComplete(level, 0);
    if (std::optional<ILevelDataStorage::Level> next = progress->UnlockAndGetNextLevelOrNull(level)) {
        return loader->LoadSceneWithCurtains(chapters->GetLevelSceneName(*next), RoomType::level);
    }
    // As on the win path: a chapter flagged not available is not opened.
    progress->SetChapterPassedAndUnlockNextIfExits(level.chapterNum);
    return loader->LoadSceneWithCurtains("ChapterSelect", RoomType::chapterSelect);
}
