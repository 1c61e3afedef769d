#pragma once
// The scene "ChapterSelect": one book per chapter on the pager, with the stars found in each
// chapter and in the whole game; an open book leads to its chapter's level grid. A chapter still
// stored as locked plays its unlock sequence the first time its book is shown.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/RectTransform.h"
#include "game/core/windows/Win_Basic.h"
#include "game/level/IChaptersSettings.h"

namespace engine {
class Image;
class Text;
class Transform;
}  // namespace engine
class ScrollController;

namespace PellixScripts {

class ChapterSelectController : public engine::Behaviour {
    ENGINE_COMPONENT(ChapterSelectController)
public:
    engine::Ref<ScrollController> scrollController;
    engine::Ref<engine::Text> starCountText;
    /// One page per child; child 5, and child 4 with the special ad identifier, are hidden.
    engine::Ref<engine::RectTransform> chaptersRoot;

    void Start() override;
    /// The main menu, behind the curtains.
    void GoMainMenu();
};

class ChapterBook : public engine::Behaviour {
    ENGINE_COMPONENT(ChapterBook)
public:
    /// Seconds of game time the unlock sequence lasts.
    static constexpr float kUnlockSeconds = 4.1f;

    engine::Ref<engine::Text> lockedChapterCoverTitle;
    engine::Ref<engine::Text> animationChapterCoverTitle;
    engine::Ref<engine::Text> unlockedChapterCoverTitle;
    engine::Ref<engine::Image> unlockedChapterCoverImage;
    engine::Ref<engine::Text> starsCounter;
    /// From 1.
    int chapterNum = 1;
    IChaptersSettings::ChapterState chapterState = IChaptersSettings::ChapterState::locked;

    void Start() override;
    void Setup(int chapterNum);
    void SetupStars();
    /// The chapter's level grid; only for an unlocked or passed book.
    void LoadChapter();
    void Chapter4InDevelopment();

private:
    /// The object the unlock sequence scales: two levels above the star counter.
    engine::Transform* StarsHolder() const;
};

}  // namespace PellixScripts

class Win_Chapter4InDevelopment : public WindowsSystem::Win_Basic {
    ENGINE_COMPONENT(Win_Chapter4InDevelopment)
public:
    /// The store pages of the maker's two other games.
    std::string crossGameAUrl = "https://play.google.com/store/apps/details?id=com.tollip.pellix2";
    std::string crossGameBUrl = "https://play.google.com/store/apps/details?id=com.tollip.pellixpuzzle";

    Win_Chapter4InDevelopment() { scaleFactor = 1.1f; }
    void CrossGameAButton();
    void CrossGameBButton();
};
