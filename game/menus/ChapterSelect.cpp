/*
 * Sets up the chapter pager and its books, plays the opening of a newly available book, and passes
 * presses on to the scene loader. ChapterSelectController fixes the page count, the star total and
 * the page shown first, while a ChapterBook fills itself from the settings of its own chapter. The
 * book's chapterState decides which cover is visible and whether LoadChapter reacts. The two
 * classes meet in the last loaded chapter: LoadChapter stores it, and the controller's next Start
 * opens the pager there.
 */
#include "game/menus/ChapterSelect.h"

#include "engine/core/Log.h"
using engine::Log;

#include <string>

#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Animator.h"
#include "engine/services/LinkOpener.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/core/GameManager.h"
#include "game/core/GameStateTools.h"
#include "game/core/ILoader.h"
#include "game/core/Proxy.h"
#include "game/level/ILevelDataStorage.h"
#include "game/menus/MenuTools.h"
#include "game/menus/ScrollController.h"
#include "game/menus/UIX.h"
#include "game/services/ads/AdSettings.h"

namespace PellixScripts {

using ChapterState = IChaptersSettings::ChapterState;

namespace {
IChaptersSettings* Chapters() {
    IGameManager* gm = MenuTools::Services();
    return gm ? gm->ChaptersSettings() : nullptr;
}
void SetTitle(const engine::Ref<engine::Text>& label, const std::string& text) {
    if (engine::Text* t = label.get()) t->text = text;
}
// Does nothing when the parent is null or has no child of that name, so a book may lack one of
// these parts.
void SetActiveChild(engine::Transform* parent, const char* name, bool on) {
    if (engine::Transform* child = parent ? parent->Find(name) : nullptr) child->gameObject()->SetActive(on);
}
}  // namespace

// ---- pager ---------------------------------------------------------------------------------

void ChapterSelectController::describe(engine::Schema& s) {
    s.field("scrollController", &ChapterSelectController::scrollController)
        .field("starCountText", &ChapterSelectController::starCountText)
        .field("chaptersRoot", &ChapterSelectController::chaptersRoot)
        .method("GoMainMenu", &ChapterSelectController::GoMainMenu);
}
ENGINE_REGISTER(ChapterSelectController)

void ChapterSelectController::Start() {
    // The unlock sequence of the books is timed in game time; with a time scale still at 0 it
    // would not end.
    engine::Time::setTimeScale(1);
    engine::Transform* pages = MenuTools::TransformOf(chaptersRoot);
    const bool special = AdSettings::GetSettings().IsUsedSpecialID();
    // An index beyond the last child is ignored, so a scene with fewer pages is accepted.
    auto hide = [pages](int i) {
        if (pages && i < pages->childCount()) pages->GetChild(i)->gameObject()->SetActive(false);
    };
    if (special) {
        hide(4);
        hide(5);
    }
    IChaptersSettings* chapters = Chapters();
    // Without settings chapter 1 is assumed, which becomes page 0 further down.
    const int last = chapters ? chapters->LastLoadedChapter() : 1;
    hide(5);
    ScrollController* pager = scrollController.get();
    // The count has to match the pages left visible: children 0 to 3 with the special identifier,
    // 0 to 4 without it.
    if (pager) pager->SetAllPagesNum(special ? 4 : 5);

    IGameManager* gm = MenuTools::Services();
    ::GameStateTools* tools = gm ? gm->GameStateTools() : nullptr;
    // Each half falls back to 0 by itself, so with neither service the counter reads "0/0".
    if (engine::Text* counter = starCountText.get())
        counter->text = std::to_string(tools ? tools->GetAllFoundStars() : 0) + "/" +
                        std::to_string(chapters ? chapters->GetAllStars() : 0);

    if (pager) {
        // The order matters: the layout is updated first, then the end of setup is announced, and
        // only then does the pager jump to its page.
        if (engine::ScrollRect* view = pager->GetScroll()) UIX::UpdateLayout(view->transform());
        pager->onSetupCompleted.invoke();
        // The pager counts pages from 0.
        pager->GoToPageImmediately(last - 1);
    }
    if (::Proxy* proxy = gm ? gm->Proxy() : nullptr) proxy->PlayMusic(MusicClipName::mainMenuTheme, 1, true, false);
}

void ChapterSelectController::GoMainMenu() {
    IGameManager* gm = MenuTools::Services();
    if (ILoader* loader = gm ? gm->Loader() : nullptr) loader->LoadSceneWithCurtains("MainMenu", RoomType::mainMenu);
}

// ---- book ----------------------------------------------------------------------------------

void ChapterBook::describe(engine::Schema& s) {
    s.field("lockedChapterCoverTitle", &ChapterBook::lockedChapterCoverTitle)
        .field("animationChapterCoverTitle", &ChapterBook::animationChapterCoverTitle)
        .field("unlockedChapterCoverTitle", &ChapterBook::unlockedChapterCoverTitle)
        .field("unlockedChapterCoverImage", &ChapterBook::unlockedChapterCoverImage)
        .field("starsCounter", &ChapterBook::starsCounter)
        .field("chapterNum", &ChapterBook::chapterNum)
        .method("LoadChapter", &ChapterBook::LoadChapter)
        .method("Chapter4InDevelopment", &ChapterBook::Chapter4InDevelopment);
}
ENGINE_REGISTER(ChapterBook)

void ChapterBook::Start() { Setup(chapterNum); }

// Null when the counter is not set or has fewer than two ancestors; the callers then leave out the
// scaling.
engine::Transform* ChapterBook::StarsHolder() const {
    engine::Text* counter = starsCounter.get();
    engine::Transform* t = counter ? counter->transform()->parent() : nullptr;
    return t ? t->parent() : nullptr;
}

// Fills the book and settles its state. For a chapter without a description it stops after storing
// the number, leaving titles, cover and state as they were. Otherwise the state is copied from the
// settings, and a locked one may move on to readyForUnlock here and to unlocked when the sequence
// ends.
void ChapterBook::Setup(int num) {
    chapterNum = num;
    IChaptersSettings* chapters = Chapters();
    const IChaptersSettings::Chapter* chapter = chapters ? chapters->GetChapter(num) : nullptr;
    if (!chapter) {
        Log::Error("ChapterBook on {0}: chapter {1} is not described", gameObject()->name(), num);
        return;
    }
    chapterState = chapters->GetChapterState(num);
    // All three covers carry the same text, since the book switches between them: chapter 2 with
    // the translated title "Forest" reads "2. Forest".
    const std::string title = std::to_string(num) + ". " + TranslateTerm(chapter->chapterCoverTitle);
    SetTitle(lockedChapterCoverTitle, title);
    SetTitle(animationChapterCoverTitle, title);
    SetTitle(unlockedChapterCoverTitle, title);
    if (engine::Image* cover = unlockedChapterCoverImage.get()) cover->SetSprite(chapter->chapterCover);
    SetupStars();

    // Only a chapter marked notAvailable keeps its locked cover. Any other locked one becomes
    // readyForUnlock, which shows the unlocked child and starts the sequence below.
    if (chapterState == ChapterState::locked && !chapter->notAvailable) chapterState = ChapterState::readyForUnlock;
    engine::Transform* book = transform();
    SetActiveChild(book, "Locked", chapterState == ChapterState::locked);
    SetActiveChild(book, "Unlocked", chapterState != ChapterState::locked);
    if (chapterState != ChapterState::readyForUnlock) return;

    // The settings hold unlocked from here on, so a later Setup does not play the sequence again.
    // The book's own chapterState stays readyForUnlock until the sequence is over, which keeps
    // LoadChapter from reacting meanwhile.
    chapters->SetChapterState(num, ChapterState::unlocked);
    // Height 0 makes the star counter invisible during the sequence; the delayed call below grows
    // it back to 1 in 0.3 s.
    if (engine::Transform* holder = StarsHolder()) holder->setLocalScale({1, 0, 1});
    if (engine::Transform* unlock = book->Find("UnlockAnimation")) {
        unlock->gameObject()->SetActive(true);
        if (auto* animator = unlock->gameObject()->GetComponentInChildren<engine::Animator>(true)) animator->Play("UnlockBook");
    }
    MenuTools::PlaySound("Key_insert", 1.1f);
    MenuTools::PlaySound("L1_S3_Turn_Head", 1.5f, 2);
    MenuTools::PlaySound("Bridge1", 1.8f);
    MenuTools::PlaySound("Bag_Paper_Scrunch_Crumple_M", 3.2f);
    engine::Ref<ChapterBook> self(this);
    // Runs 4.1 s later, when the book may have gone with its scene, hence the check of the
    // reference. It takes the animation away and opens the book to presses.
    engine::Tweens::DelayedCall(this, kUnlockSeconds, [self] {
        ChapterBook* b = self.get();
        if (!b) return;
        SetActiveChild(b->transform(), "UnlockAnimation", false);
        b->chapterState = ChapterState::unlocked;
        if (engine::Transform* holder = b->StarsHolder()) engine::DOScaleY(*holder, 1, 0.3f).SetLink(b);
    });
}

// Relies on chapterNum, so Setup stores the number before calling this. Without saved progress the
// count is 0, and the total is the fixed 60: 12 stars found give "12/60".
void ChapterBook::SetupStars() {
    IGameManager* gm = MenuTools::Services();
    ILevelDataStorage* progress = gm ? gm->LevelDataStorage() : nullptr;
    const int stars = progress ? progress->GetLevelsSavedData().GetAllFoundStarsInChapter(chapterNum) : 0;
    SetTitle(starsCounter, std::to_string(stars) + "/60");
}

void ChapterBook::LoadChapter() {
    // A press during the unlock sequence ends here as well, because the state is still
    // readyForUnlock; it is logged and has no other effect.
    if (chapterState != ChapterState::unlocked && chapterState != ChapterState::passed) {
        Log::Info("chapterState:{0}", enumName(chapterState));
        return;
    }
    IGameManager* gm = MenuTools::Services();
    ILoader* loader = gm ? gm->Loader() : nullptr;
    IChaptersSettings* chapters = Chapters();
    if (!loader || !chapters) return;
    const std::string scene = "LevelSelectChapter" + std::to_string(chapterNum);
    // Checked before anything changes: for chapter 3 without a scene "LevelSelectChapter3",
    // neither a load is requested nor the last loaded chapter replaced.
    if (!engine::Scenes().SceneExists(scene)) {
        Log::Error("ChapterBook: the level grid \"{0}\" is not shipped", scene);
        return;
    }
    loader->LoadScene(scene, RoomType::levelSelect);
    // Start of ChapterSelectController reads this value back: after chapter 3 the pager opens on
    // page 2.
    chapters->LastLoadedChapter(chapterNum);
}

void ChapterBook::Chapter4InDevelopment() { MenuTools::OpenWindow(WindowsSystem::CanvasWins::chapter4InDevelopment); }

}  // namespace PellixScripts

void Win_Chapter4InDevelopment::describe(engine::Schema& s) {
    s.base<WindowsSystem::Win_Basic>()
        .field("crossGameAUrl", &Win_Chapter4InDevelopment::crossGameAUrl)
        .field("crossGameBUrl", &Win_Chapter4InDevelopment::crossGameBUrl)
        .method("CrossGameAButton", &Win_Chapter4InDevelopment::CrossGameAButton)
        .method("CrossGameBButton", &Win_Chapter4InDevelopment::CrossGameBButton);
}
ENGINE_REGISTER(Win_Chapter4InDevelopment)

void Win_Chapter4InDevelopment::CrossGameAButton() { engine::LinkOpener::OpenURL(crossGameAUrl); }
void Win_Chapter4InDevelopment::CrossGameBButton() { engine::LinkOpener::OpenURL(crossGameBUrl); }
