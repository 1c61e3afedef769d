#include "game/level/Win_SkipLevel.h"

#include "engine/core/Log.h"
#include "engine/core/Schema.h"
#include "engine/ui/Text.h"
#include "game/core/GameManager.h"
#include "game/core/GameStateTools.h"
#include "game/core/ILoader.h"
#include "game/level/IChaptersSettings.h"
#include "game/level/ILevelController.h"

namespace {
IGameManager* Holder() { return GameManager::Existing(); }
}  // namespace

void Win_SkipLevel::describe(engine::Schema& s) {
    s.base<Win_CooldownHelp>()
        .field("skipTimerButton", &Win_SkipLevel::skipTimerButton)
        .field("skipTimerText", &Win_SkipLevel::skipTimerText)
        .method("SkipTimerButton", &Win_SkipLevel::SkipTimerButton)
        .method("WatchAdButton", &Win_SkipLevel::WatchAdButton)
        .method("CloseButton", &Win_SkipLevel::CloseButton);
}
ENGINE_REGISTER(Win_SkipLevel)

const char* Win_SkipLevel::TimerId() const { return GameStateTools::SKIP_LEVEL_TIMER; }

std::shared_ptr<Timer> Win_SkipLevel::CooldownTimer(GameStateTools& tools) const { return tools.GetSkipLevelTimerOrNull(); }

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
            win->LeaveTimeStopped();
            win->Close();
        }
    });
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
