#pragma once
// The scene "LevelSelectChapter{0}": one button per level of the chapter with its number and
// found stars. The first level of a chapter plays the chapter's intro comic first; the others load
// behind the curtains. A level whose scene is not shipped yet shows locked.
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/RectTransform.h"
#include "game/level/ILevelDataStorage.h"

namespace engine {
class GameObject;
class Image;
class Sprite;
class Text;
class Transform;
}  // namespace engine

namespace PellixScripts {

class LevelButton : public engine::Behaviour {
    ENGINE_COMPONENT(LevelButton)
public:
    ILevelDataStorage::LevelSaveData levelData;
    engine::Ref<engine::Text> levelNumberText;
    engine::Ref<engine::Image> background;
    std::shared_ptr<engine::Sprite> openedImage;
    std::shared_ptr<engine::Sprite> lockedImage;
    /// Three star pictures.
    engine::Ref<engine::RectTransform> starsRoot;

    void Setup(const ILevelDataStorage::LevelSaveData& data);
    /// Every level is open, unless its scene is not shipped.
    void SetupGraphics();
    void LevelButtonPress();
};

class LevelSelectController : public engine::Behaviour {
    ENGINE_COMPONENT(LevelSelectController)
public:
    engine::Ref<engine::GameObject> levelButtonPrefab;
    /// One slot per level, in level order.
    engine::Ref<engine::RectTransform> levelButtonsRoot;
    engine::Ref<engine::Text> starCountText;
    int currentChapter = 1;

    void Start() override;
    void SetupLevelButtons();
    LevelButton* CreateLevelButton();
    /// The chapter pager, without a cover.
    void GoMainMenu();
};

}  // namespace PellixScripts
