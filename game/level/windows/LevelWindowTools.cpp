/*
 * Gives the result windows their shared routes out of a level. Both routes work through the
 * level's hub and, when it is a LevelActionsController, ask it whether the leave goes ahead. The
 * returned flag tells the caller whether that happened.
 */
#include "game/level/windows/LevelWindowTools.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "game/core/GameManager.h"
#include "game/core/ILoader.h"
#include "game/level/ILevelActionsController.h"
#include "game/level/ILevelController.h"
#include "game/level/LevelActionsController.h"

namespace LevelWindowTools {

ILevelController* FindLevelController() { return engine::FindObjectOfType<ILevelController>(); }

ILevelActionsController* FindHub() { return HubOf(FindLevelController()); }

bool Restart(const char* what, const std::string& panelName) {
    ILevelActionsController* hub = FindHub();
    if (!hub) {
        engine::Log::Error("{0}: {1} finds no level in the scene; nothing restarts", panelName, what);
        // True lets the asking window close even though nothing restarts.
        return true;
    }
    hub->onRestartButton().invoke();
    auto* session = dynamic_cast<LevelActionsController*>(hub);
    // Asked only after the event has run, since its handlers decide the restart. A hub of another
    // type cannot report a refusal, so it counts as accepted.
    return !session || session->IsLeaving();
}

bool LoadLevelSelect(ILevelController& controller, bool withCurtains, const char* what) {
    auto* session = dynamic_cast<LevelActionsController*>(controller.levelActionsController());
    // Once TryToLeave has succeeded, each failing path below must call LeaveRefused, or the
    // session would go on counting as being left.
    if (session && !session->TryToLeave(what)) return false;
    ILoader* loader = GameManager::Instance()->Loader();
    if (!loader) {
        engine::Log::Error("{0}: there is no loader; the level is not left", what);
        if (session) session->LeaveRefused(what);
        return false;
    }
    const ILevelDataStorage::Level level = controller.GetCurrentLevel();
    // Chapter 3 gives "LevelSelectChapter3".
    std::string scene = engine::Format("LevelSelectChapter{0}", level.chapterNum);
    RoomType room = RoomType::levelSelect;
    if (level.chapterNum < 1) {
        // A scene the chapters description does not list belongs to no chapter's grid.
        engine::Log::Error("{0}: the level is not known; going to the chapter select", what);
        scene = "ChapterSelect";
        room = RoomType::chapterSelect;
    }
    if (withCurtains ? loader->LoadSceneWithCurtains(scene, room) : loader->LoadScene(scene, room)) return true;
    if (session) session->LeaveRefused(what);
    return false;
}

}  // namespace LevelWindowTools
