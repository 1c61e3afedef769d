#include "game/level/ButtonNextLevel.h"

#include <optional>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "engine/core/Text.h"
#include "engine/core/Time.h"
#include "game/core/GameManager.h"
#include "game/core/GameStateTools.h"
#include "game/core/ILoader.h"
#include "game/core/TempVariables.h"
#include "game/level/IChaptersSettings.h"
#include "game/level/ILevelController.h"
#include "game/level/LevelActionsController.h"

using engine::Log;

void ButtonNextLevel::describe(engine::Schema& s) { s.method("NextLevelButton", &ButtonNextLevel::NextLevelButton); }
ENGINE_REGISTER(ButtonNextLevel)

void ButtonNextLevel::NextLevelButton() { CheckStatesAndGoNext(); }

void ButtonNextLevel::CheckStatesAndGoNext() {
    ILevelController* controller = engine::FindObjectOfType<ILevelController>();
    if (!controller) {
        Log::Error("{0}: ButtonNextLevel finds no level in the scene; the press is ignored", gameObject()->name());
        return;
    }
    if (auto* session = dynamic_cast<LevelActionsController*>(controller->levelActionsController());
        session && !session->TryToLeave("NextLevelButton"))
        return;
    const Level level = controller->GetCurrentLevel();
    const bool complete = controller->LevelCompleteFlag();
    IGameManager* holder = GameManager::Instance();
    ::TempVariables* temp = holder->TempVariables();
    if (temp && temp->rateShownAfterLevel) {
        Log::Info("Было показано окно рейтинга, не показываем интерстишиал");
        LoadNextLevel(level, complete);
        return;
    }
    engine::Time::setTimeScale(1);
    GameStateTools* tools = holder->GameStateTools();
    if (!tools) {
        LoadNextLevel(level, complete);
        return;
    }
    tools->ShowInterstitial(
        AnalyticsPlace::betweenLevels, [level, complete](bool) { LoadNextLevel(level, complete); }, level.chapterNum,
        level.levelNum);
}

void ButtonNextLevel::LoadNextLevel(const Level& level, bool levelCompleteFlag) {
    IGameManager* holder = GameManager::Instance();
    ILoader* loader = holder->Loader();
    if (!loader) {
        Log::Error("ButtonNextLevel: there is no loader; the level is not left");
        return;
    }
    if (level.chapterNum < 1 || level.levelNum < 1) {
        // A scene the chapters description does not list has no next level and no level grid.
        Log::Error("ButtonNextLevel: the level is not known; going to the chapter select");
        loader->LoadScene("ChapterSelect", RoomType::chapterSelect);
        return;
    }
    IChaptersSettings* chapters = holder->ChaptersSettings();
    const std::string next = chapters ? chapters->GetLevelSceneName(Level(level.chapterNum, level.levelNum + 1)) : "";
    if (!next.empty()) {
        loader->LoadScene(next, RoomType::level);
        return;
    }
    if (level.levelNum == 20 && levelCompleteFlag) {
        engine::Prefs::SetString(COMICS_LEVEL, level.ToJSON());
        loader->LoadSceneWithBlackScreen("ComicBook", RoomType::comicBook, 1, 1, nullptr);
        return;
    }
    loader->LoadScene(engine::Format("LevelSelectChapter{0}", level.chapterNum), RoomType::levelSelect);
}
