#pragma once
// What the level's result windows share: the level scene's controller and hub, the restart, and
// the way out to the chapter's level grid.
#include <string>

class ILevelController;
class ILevelActionsController;

namespace LevelWindowTools {

/// The level scene's controller; null outside a level. Valid within the call.
ILevelController* FindLevelController();
/// The controller's hub; null outside a level or before the level has started.
ILevelActionsController* FindHub();
/// Leaves the level for "LevelSelectChapter{0}" of the controller's chapter (room levelSelect),
/// behind the curtains or plainly. A level the chapters description does not know goes to
/// "ChapterSelect" instead (logged). Nothing happens while the level is already being left;
/// `what` names the press in that log line. False when nothing was loaded: a change the loader
/// refused leaves the level as it was, open to another way out.
/// Asks the scene's hub to restart the level. True when the level is now being left (or there is
/// no level to restart, logged with `what` and `panelName`); false when the restart was refused, so
/// the window that asked stays open.
bool Restart(const char* what, const std::string& panelName);
bool LoadLevelSelect(ILevelController& controller, bool withCurtains, const char* what);

}  // namespace LevelWindowTools
