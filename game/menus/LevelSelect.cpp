/*
 * Fills a chapter's level screen with buttons and starts the level that is pressed. The controller
 * puts a button into each active slot, gives it the saved record for its chapter and number, and
 * adds up the stars. SetupGraphics then decides from the scene's existence whether the level can
 * be played, and the press handler relies on that flag, so it has to run before a button is
 * usable. A press loads the level's scene directly, except for a chapter's first level, which goes
 * through the comic.
 */
#include "game/menus/LevelSelect.h"

#include "engine/core/Log.h"
using engine::Log;

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/core/Schema.h"
#include "game/core/IGameManager.h"
#include "game/core/ILoader.h"
#include "game/core/Proxy.h"
#include "game/level/GameHintsSettings.h"
#include "game/level/IChaptersSettings.h"
#include "game/menus/ComicsController.h"
#include "game/menus/MenuTools.h"

namespace PellixScripts {

namespace {
std::string SceneOf(const ILevelDataStorage::Level& level) {
    IGameManager* gm = MenuTools::Services();
    IChaptersSettings* chapters = gm ? gm->ChaptersSettings() : nullptr;
    // Without the chapter settings the name is empty, which SetupGraphics treats as a level that
    // cannot be played.
    return chapters ? chapters->GetLevelSceneName(level) : std::string();
}
}  // namespace

void LevelButton::describe(engine::Schema& s) {
    s.field("levelNumberText", &LevelButton::levelNumberText)
        .field("background", &LevelButton::background)
        .field("openedImage", &LevelButton::openedImage)
        .field("lockedImage", &LevelButton::lockedImage)
        .field("starsRoot", &LevelButton::starsRoot)
        .method("LevelButtonPress", &LevelButton::LevelButtonPress);
}
ENGINE_REGISTER(LevelButton)

void LevelButton::Setup(const ILevelDataStorage::LevelSaveData& data) {
    levelData = data;
    SetupGraphics();
}

void LevelButton::SetupGraphics() {
    const std::string scene = SceneOf(levelData.level);
    // Overwrites whatever the record said: here, available means that the level has a scene name
    // and that the scene exists, not that the player has reached it.
    levelData.available = !scene.empty() && engine::Scenes().SceneExists(scene);
    if (!levelData.available)
        Log::Info("Level {0}-{1}: the scene \"{2}\" is not shipped yet; its button stays locked",
                  levelData.level.chapterNum, levelData.level.levelNum, scene);
    if (engine::Image* bg = background.get()) bg->SetSprite(levelData.available ? openedImage : lockedImage);
    if (auto* button = gameObject()->GetComponentInChildren<engine::Button>(true)) button->interactable = levelData.available;
    if (engine::Text* number = levelNumberText.get()) {
        number->text = std::to_string(levelData.level.levelNum);
        number->gameObject()->SetActive(levelData.available);
    }
    if (engine::Transform* stars = MenuTools::TransformOf(starsRoot)) {
        stars->gameObject()->SetActive(levelData.available);
        // The first foundStars children are shown and the rest hidden: with 2 found and three
        // children, 0 and 1 are on and 2 is off.
        for (int i = 0; i < stars->childCount(); ++i) stars->GetChild(i)->gameObject()->SetActive(i < levelData.foundStars);
    }
}

void LevelButton::LevelButtonPress() {
    if (!levelData.available) return;
    GameHintsSettings::ResetFailCount();
    IGameManager* gm = MenuTools::Services();
    ILoader* loader = gm ? gm->Loader() : nullptr;
    if (!loader) return;
    const ILevelDataStorage::Level level = levelData.level;
    // Levels 2 and up go straight to their scene; level 1 falls through to the comic, with the
    // music changed first.
    if (level.levelNum != 1) {
        loader->LoadSceneWithCurtains(SceneOf(level), RoomType::level);
        return;
    }
    if (::Proxy* proxy = gm->Proxy()) proxy->PlayMusic(MusicClipName::none, 1, false, true);
    // Written before the load starts, since the level is not passed to the comic's scene in the
    // call; it is left in the preferences as JSON.
    engine::Prefs::SetString(ComicsController::COMICS_LEVEL, level.ToJSON());
    loader->LoadSceneWithBlackScreen("ComicBook", RoomType::comicBook, 1, 1, nullptr);
}

void LevelSelectController::describe(engine::Schema& s) {
    s.field("levelButtonPrefab", &LevelSelectController::levelButtonPrefab)
        .field("levelButtonsRoot", &LevelSelectController::levelButtonsRoot)
        .field("starCountText", &LevelSelectController::starCountText)
        .field("currentChapter", &LevelSelectController::currentChapter)
        .method("GoMainMenu", &LevelSelectController::GoMainMenu);
}
ENGINE_REGISTER(LevelSelectController)

void LevelSelectController::Start() {
    // Game time may arrive here slowed or stopped by whatever ran before, so it is set back to
    // normal speed first.
    engine::Time::setTimeScale(1);
    SetupLevelButtons();
    IGameManager* gm = MenuTools::Services();
    if (::Proxy* proxy = gm ? gm->Proxy() : nullptr) proxy->PlayMusic(MusicClipName::mainMenuTheme, 3, true, false);
}

LevelButton* LevelSelectController::CreateLevelButton() {
    engine::GameObject* copy = engine::Instantiate(levelButtonPrefab.get());
    if (!copy) return nullptr;
    copy->SetActive(true);
    return copy->GetComponent<LevelButton>();
}

void LevelSelectController::SetupLevelButtons() {
    engine::Transform* slots = MenuTools::TransformOf(levelButtonsRoot);
    if (!slots || !levelButtonPrefab) {
        Log::Error("LevelSelectController on {0}: no slots or no button template", gameObject()->name());
        return;
    }
    IGameManager* gm = MenuTools::Services();
    ILevelDataStorage* progress = gm ? gm->LevelDataStorage() : nullptr;
    const ILevelDataStorage::LevelSaveDataList records =
        progress ? progress->GetLevelsSavedData() : ILevelDataStorage::LevelSaveDataList{};
    int stars = 0;
    for (int i = 0; i < slots->childCount(); ++i) {
        engine::Transform* slot = slots->GetChild(i);
        // An inactive slot gets no button but keeps its number: if the slot at index 2 is off, the
        // next one is still level 4.
        if (!slot->gameObject()->activeSelf()) continue;
        LevelButton* button = CreateLevelButton();
        if (!button) continue;
        button->transform()->SetParent(slot, false);
        // Done after the parenting, so that zero means the slot's own origin and any offset saved
        // in the template is dropped.
        button->transform()->setLocalPosition({0, 0, 0});
        button->levelData = records.GetLevelSavedData({currentChapter, i + 1});
        button->SetupGraphics();
        // Counted from the saved record, so stars of a level whose button is locked still add to
        // the sum.
        stars += button->levelData.foundStars;
    }
    // The maximum is three per slot: 7 stars over 10 slots reads "7/30".
    if (engine::Text* counter = starCountText.get()) counter->text = std::to_string(stars) + "/" + std::to_string(slots->childCount() * 3);
}

void LevelSelectController::GoMainMenu() {
    IGameManager* gm = MenuTools::Services();
    // Without a loader the press does nothing and the player stays on this screen.
    if (ILoader* loader = gm ? gm->Loader() : nullptr) loader->LoadScene("ChapterSelect", RoomType::chapterSelect);
}

}  // namespace PellixScripts
