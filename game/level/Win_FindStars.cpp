#include "game/level/Win_FindStars.h"

#include "engine/core/Log.h"
#include "engine/core/Schema.h"
#include "engine/ui/Text.h"
#include "game/core/GameManager.h"
#include "game/core/GameStateTools.h"
#include "game/core/Proxy.h"
#include "game/level/ILevelController.h"

void Win_FindStars::describe(engine::Schema& s) {
    s.base<Win_CooldownHelp>()
        .field("findStarsTimerButton", &Win_FindStars::findStarsTimerButton)
        .field("findStarsTimerText", &Win_FindStars::findStarsTimerText)
        .field("messageText", &Win_FindStars::messageText)
        .method("VideoButton", &Win_FindStars::VideoButton)
        .method("CloseButton", &Win_FindStars::CloseButton);
}
ENGINE_REGISTER(Win_FindStars)

const char* Win_FindStars::TimerId() const { return GameStateTools::FIND_STARS_TIMER; }

std::shared_ptr<Timer> Win_FindStars::CooldownTimer(GameStateTools& tools) const { return tools.GetFindStarsTimerOrNull(); }

void Win_FindStars::OnEnable() {
    Win_CooldownHelp::OnEnable();
    if (engine::Text* message = messageText.get()) message->text = TranslateTerm("hint_hint_level");
}

void Win_FindStars::VideoButton() {
    if (!allowToFind) return;
    IGameManager* holder = GameManager::Existing();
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
