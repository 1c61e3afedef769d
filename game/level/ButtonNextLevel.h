#pragma once
// Target of the level-complete window's next-level button: the chapter's next level, the
// chapter's outro comic after its last level, or the chapter's level grid.
#include "engine/core/Component.h"
#include "engine/core/Schema.h"
#include "game/level/ILevelDataStorage.h"

class ButtonNextLevel : public engine::Behaviour {
    ENGINE_COMPONENT(ButtonNextLevel)
public:
    using Level = ILevelDataStorage::Level;

    /// The preference entry that tells the comic screen which chapter's outro to play.
    static constexpr const char* COMICS_LEVEL = "ComicsLevel";

    void NextLevelButton();
    /// Reads the level and the win from the scene's level controller and leaves the level,
    /// behind the (disabled) interstitial unless the rate prompt was shown after the win.
    void CheckStatesAndGoNext();
    /// The scene of (chapter, level + 1) when there is one; else, after a won level 20, the
    /// comic behind the black screen; else the chapter's level grid. False when the loader
    /// refused the change (or there is none).
    static bool LoadNextLevel(const Level& level, bool levelCompleteFlag);
};
