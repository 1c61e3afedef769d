/*
 * Takes the player out of a finished level. The press finds the scene's level controller, asks the
 * session for leave, reads the level and the win, and then calls LoadNextLevel directly or after
 * an interstitial. LoadNextLevel picks the destination and reports whether the loader accepted it;
 * on a refusal the time scale is put back and the session is told.
 */
#include "game/level/ButtonNextLevel.h"

#include <optional>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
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
    auto* session = dynamic_cast<LevelActionsController*>(controller->levelActionsController());
    // With a session, leave is asked before anything is changed, so a refused press has no effect.
    // A hub of another type gives a null session and skips this step.
    if (session && !session->TryToLeave("NextLevelButton")) return;
    const Level level = controller->GetCurrentLevel();
    const bool complete = controller->LevelCompleteFlag();
    IGameManager* holder = GameManager::Instance();
    ::TempVariables* temp = holder->TempVariables();
    // A refused change leaves the won level as it was: time stopped, the window open, the flows open.
    const float timeScaleFound = engine::Time::timeScale();
    engine::Ref<LevelActionsController> sessionRef(session);
    // Everything is captured by value because the interstitial may call back after this method has
    // returned. The session is held as a Ref and looked up again when needed.
    auto go = [level, complete, timeScaleFound, sessionRef] {
        if (LoadNextLevel(level, complete)) return;
        engine::Time::setTimeScale(timeScaleFound);
        if (LevelActionsController* s = sessionRef.get()) s->LeaveRefused("NextLevelButton");
    };
    if (temp && temp->rateShownAfterLevel) {
        Log::Info("Было показано окно рейтинга, не показываем интерстишиал");
        go();
        return;
    }
    // Comes after timeScaleFound was read. If the win had stopped time at 0, the scale is 1 from
    // here on, and a refused load sets it back to 0.
    engine::Time::setTimeScale(1);
    GameStateTools* tools = holder->GameStateTools();
    if (!tools) {
        go();
        return;
    }
    // The interstitial's result is ignored: shown or not, the level is left.
    tools->ShowInterstitial(AnalyticsPlace::betweenLevels, [go](bool) { go(); }, level.chapterNum, level.levelNum);
}

bool ButtonNextLevel::LoadNextLevel(const Level& level, bool levelCompleteFlag) {
    IGameManager* holder = GameManager::Instance();
    ILoader* loader = holder->Loader();
    if (!loader) {
        Log::Error("ButtonNextLevel: there is no loader; the level is not left");
        return false;
    }
    if (level.chapterNum < 1 || level.levelNum < 1) {
        // A scene the chapters description does not list has no next level and no level grid.
        Log::Error("ButtonNextLevel: the level is not known; going to the chapter select");
        return loader->LoadScene("ChapterSelect", RoomType::chapterSelect);
    }
    IChaptersSettings* chapters = holder->ChaptersSettings();
    // For chapter 2 level 5 this asks for level 6 of chapter 2. An empty name means there is no
    // such level, which is also how missing chapter settings are treated.
    const std::string next = chapters ? chapters->GetLevelSceneName(Level(level.chapterNum, level.levelNum + 1)) : "";
    if (!next.empty()) return loader->LoadScene(next, RoomType::level);
    // Reached when no next scene exists. A won level 20 of chapter 2 asked for level 21, got an
    // empty name and goes to the comic; without the win it falls through to the grid
    // LevelSelectChapter2.
    if (level.levelNum == 20 && levelCompleteFlag) {
        // Stored even when the comic scene is refused: a stored entry is not taken back.
        engine::Prefs::SetString(COMICS_LEVEL, level.ToJSON());
        return loader->LoadSceneWithBlackScreen("ComicBook", RoomType::comicBook, 1, 1, nullptr);
    }
    return loader->LoadScene(engine::Format("LevelSelectChapter{0}", level.chapterNum), RoomType::levelSelect);
}
