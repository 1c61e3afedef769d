/*
 * Tests the menu components one at a time: the play button, level buttons, lives panel, chapter
 * books and comics. Each is built from bare game objects, and a recording loader takes down every
 * scene request as a line of text instead of loading, so the tests compare the route chosen. The
 * level a comic belongs to does not travel in that request but in the ComicsLevel preference,
 * which the menus write and the comic reads. Helpers fill in the fields while the object is
 * inactive, because activation is what starts the components.
 */
#include "MenusFixtures.h"

#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/menus/ChapterSelect.h"
#include "game/menus/ComicsController.h"
#include "game/menus/LevelSelect.h"
#include "game/menus/MainMenuScene.h"

namespace menustest {
namespace {

using PellixScripts::LevelButton;
using PellixScripts::MainMenuScene;

class MenuFlow : public MenusTest {
protected:
    MainMenuScene* MainMenu() {
        auto* go = engine::GameObject::Create("Menu");
        // The object stays inactive until the prizes are in place, so the menu finds them when it
        // starts.
        go->SetActive(false);
        auto* menu = go->AddComponent<MainMenuScene>();
        for (int i = 0; i < 3; ++i) menu->chapterPrizes.emplace_back(engine::GameObject::Create("Prize" + std::to_string(i)));
        go->SetActive(true);
        return menu;
    }
    LevelButton* Button(Level level, bool sceneShipped = true) {
        // Chapters and levels count from 1 and the lists from 0, hence the two subtractions. The
        // scene name has to change before Setup below, which decides whether the level is
        // available.
        if (!sceneShipped) chapters->chapters[size_t(level.chapterNum - 1)].levels[size_t(level.levelNum - 1)].levelSceneName = "Missing";
        auto* go = engine::GameObject::Create("LevelButton");
        go->AddComponent<engine::RectTransform>();
        auto* b = go->AddComponent<LevelButton>();
        go->AddComponent<engine::Button>();
        auto* stars = engine::GameObject::Create("Stars", go->transform());
        b->starsRoot.reset(stars->AddComponent<engine::RectTransform>());
        for (int i = 0; i < 3; ++i) engine::GameObject::Create("Star", stars->transform());
        // Setup comes last, since it needs the stars and the button component to be there already.
        b->Setup(progress->GetLevelsSavedData().GetLevelSavedData(level));
        return b;
    }
    std::vector<bool> StarsShown(LevelButton* b) {
        std::vector<bool> shown;
        // Reads the first three children in order, so the result also shows which stars are lit,
        // not just how many.
        for (int i = 0; i < 3; ++i) shown.push_back(b->starsRoot->transform()->GetChild(i)->gameObject()->activeSelf());
        return shown;
    }
};

TEST_F(MenuFlow, PlayOnAFirstRunStoresTheFirstLevelAndOpensItsComic) {
    // An unlocked second chapter must not draw the player away: with no level passed, play still
    // starts at level 1-1.
    chapters->SetChapterState(2, IChaptersSettings::ChapterState::unlocked);
    MainMenu()->PlayButton();
    EXPECT_EQ(engine::Prefs::GetString("ComicsLevel"), R"({"chapterNum":1,"levelNum":1})");
    EXPECT_EQ(loader.asked, std::vector<std::string>{"black ComicBook comicBook 1 1"});
}

TEST_F(MenuFlow, PlayAfterAPassedLevelOpensTheChapterPager) {
    // One passed level is enough to change the route, and no level is stored because no comic is
    // to be played.
    Complete({1, 3}, 2);
    MainMenu()->PlayButton();
    EXPECT_EQ(loader.asked, std::vector<std::string>{"curtains ChapterSelect chapterSelect"});
    EXPECT_FALSE(engine::Prefs::HasKey("ComicsLevel"));
}

TEST_F(MenuFlow, PlayIntoAnUnshippedLevelIsLockedAndLogged) {
    chapters->chapters[0].levels[0].levelSceneName = "Missing";
    auto* menu = MainMenu();
    auto* play = engine::GameObject::Create("Play");
    auto* button = play->AddComponent<engine::Button>();
    menu->playButton.reset(play);
    // The button was attached after the menu had started, so the update for a progress reset is
    // used to make the menu set its state again.
    menu->OnOptionsUpdate("ResetProgress");
    EXPECT_FALSE(button->interactable);
    // Called directly, past the disabled button: the method has to refuse by itself and log the
    // scene name.
    menu->PlayButton();
    EXPECT_TRUE(loader.asked.empty());
    EXPECT_TRUE(log.contains("\"Missing\""));
}

TEST_F(MenuFlow, PrizesShowPassedChaptersAndFollowAReset) {
    // Set before the menu is built, since the prizes are read when it starts.
    chapters->SetChapterState(1, IChaptersSettings::ChapterState::passed);
    auto* menu = MainMenu();
    EXPECT_TRUE(menu->chapterPrizes[0]->activeSelf());
    EXPECT_FALSE(menu->chapterPrizes[1]->activeSelf());
    EXPECT_TRUE(log.contains("Глава 1:passed"));
    chapters->SetChapterState(1, IChaptersSettings::ChapterState::unlocked);
    options->onItemUpdated().invoke("Sound");
    // The chapter is no longer passed, yet the prize stays, because an update named Sound does not
    // refresh the prizes. Only ResetProgress does.
    EXPECT_TRUE(menu->chapterPrizes[0]->activeSelf());
    options->onItemUpdated().invoke("ResetProgress");
    EXPECT_FALSE(menu->chapterPrizes[0]->activeSelf());
}

TEST_F(MenuFlow, NewChaptersAreLookedForOncePerRun) {
    // Completing levels 1 to 20 of chapter 1, even with a single star each, makes chapter 2 ready
    // for unlocking at the next look.
    for (int l = 1; l <= 20; ++l) Complete({1, l}, 1);
    MainMenu();
    EXPECT_TRUE(tempVariables->checkedNewChapters);
    EXPECT_EQ(chapters->GetChapterState(2), IChaptersSettings::ChapterState::readyForUnlock);
    // Locking the chapter again by hand shows whether the second menu looks once more. With
    // checkedNewChapters set it does not, so the state stays locked.
    chapters->SetChapterState(2, IChaptersSettings::ChapterState::locked);
    MainMenu();
    EXPECT_EQ(chapters->GetChapterState(2), IChaptersSettings::ChapterState::locked);
}

TEST_F(MenuFlow, LevelButtonsStartTheComicForLevelOneAndTheCurtainsOtherwise) {
    LevelButton* first = Button({2, 1});
    first->LevelButtonPress();
    EXPECT_EQ(engine::Prefs::GetString("ComicsLevel"), R"({"chapterNum":2,"levelNum":1})");
    LevelButton* second = Button({2, 2});
    second->LevelButtonPress();
    // Level 2-1 goes by way of the comic, so its request names no level; 2-2 asks for its own
    // scene.
    EXPECT_EQ(loader.asked, (std::vector<std::string>{"black ComicBook comicBook 1 1", "curtains L2_2 level"}));
}

TEST_F(MenuFlow, LevelButtonsShowTheirStarsAndStayLockedWhileTheSceneIsNotShipped) {
    Complete({1, 4}, 2);
    LevelButton* found = Button({1, 4});
    // Two stars light the first two children and leave the third off.
    EXPECT_EQ(StarsShown(found), (std::vector<bool>{true, true, false}));
    EXPECT_TRUE(found->levelData.available);
    LevelButton* missing = Button({1, 5}, false);
    EXPECT_FALSE(missing->levelData.available);
    EXPECT_FALSE(missing->gameObject()->GetComponent<engine::Button>()->interactable);
    // Pressed by a direct call, the button must still ask the loader for nothing, whatever its
    // interactable flag would have stopped.
    missing->LevelButtonPress();
    EXPECT_TRUE(loader.asked.empty());
    EXPECT_TRUE(log.contains("Level 1-5: the scene \"Missing\" is not shipped yet"));
}

TEST_F(MenuFlow, TheLivesPanelShowsUnlimitedHeartsWhateverTheWalletHolds) {
    auto* go = engine::GameObject::Create("Hearts");
    go->SetActive(false);
    auto* panel = go->AddComponent<HeartsPanel>();
    auto* counter = engine::GameObject::Create("Counter", go->transform());
    auto* timer = engine::GameObject::Create("Timer", go->transform());
    auto* all = engine::GameObject::Create("All", go->transform());
    auto* infinity = engine::GameObject::Create("Infinity", go->transform());
    panel->counter.reset(counter->AddComponent<engine::Text>());
    panel->timer.reset(timer->AddComponent<engine::Text>());
    panel->all.reset(all->AddComponent<engine::Text>());
    panel->infinity.reset(infinity);
    // These two start hidden while the counter and timer start visible, the reverse of the
    // expected result, so the panel has to switch all four.
    all->SetActive(false);
    infinity->SetActive(false);
    for (int hearts : {0, 3, 7}) {
        holder->Wallet()->SetValue("Hearts", hearts);
        // Switching off and on runs the activation of the panel again with the new wallet value;
        // setting the value alone would not prove that.
        go->SetActive(false);
        go->SetActive(true);
        EXPECT_FALSE(counter->activeSelf()) << hearts;
        EXPECT_FALSE(timer->activeSelf()) << hearts;
        EXPECT_TRUE(all->activeSelf()) << hearts;
        EXPECT_TRUE(infinity->activeSelf()) << hearts;
    }
}

// ---- chapter books -------------------------------------------------------------------------

class ChapterBooks : public MenuFlow {
protected:
    PellixScripts::ChapterBook* Book(int num) {
        auto* go = engine::GameObject::Create("Book" + std::to_string(num));
        // Inactive until chapterNum and the counter are set, so the book starts with the right
        // chapter. The names of the children matter, as they are looked up by path.
        go->SetActive(false);
        engine::GameObject::Create("Locked", go->transform());
        engine::GameObject::Create("Unlocked", go->transform());
        engine::GameObject::Create("UnlockAnimation", go->transform())->SetActive(false);
        auto* holder = engine::GameObject::Create("Holder", go->transform());
        auto* panel = engine::GameObject::Create("Panel", holder->transform());
        auto* counter = engine::GameObject::Create("Count", panel->transform());
        auto* book = go->AddComponent<PellixScripts::ChapterBook>();
        book->starsCounter.reset(counter->AddComponent<engine::Text>());
        book->chapterNum = num;
        go->SetActive(true);
        return book;
    }
};

TEST_F(ChapterBooks, ALockedChapterUnlocksOnceAndOpensOnlyAfterItsSequence) {
    // Three stars in chapter 2 are also what the counter shows later, out of the 60 of that
    // chapter.
    Complete({2, 1}, 3);
    auto* book = Book(2);
    frames(2);
    // The stored state moves to unlocked at once, while the book keeps its own copy at
    // readyForUnlock until the sequence ends. A visit cut short therefore does not play the
    // sequence again.
    EXPECT_EQ(chapters->GetChapterState(2), IChaptersSettings::ChapterState::unlocked);
    EXPECT_EQ(book->chapterState, IChaptersSettings::ChapterState::readyForUnlock);
    EXPECT_EQ(book->starsCounter->text, "3/60");
    EXPECT_TRUE(book->transform()->Find("UnlockAnimation")->gameObject()->activeSelf());
    book->LoadChapter();
    // While the sequence runs, a press only logs the state and asks for no scene.
    EXPECT_TRUE(log.contains("chapterState:readyForUnlock"));
    EXPECT_TRUE(loader.asked.empty());
    // After 4.2 seconds the sequence is over; the book takes on the unlocked state and hides the
    // animation.
    frames(int(4.2f / kDt));
    EXPECT_EQ(book->chapterState, IChaptersSettings::ChapterState::unlocked);
    EXPECT_FALSE(book->transform()->Find("UnlockAnimation")->gameObject()->activeSelf());
    // The scene is registered empty so that it exists when the book asks for it by name.
    engine::Scenes().RegisterScene("LevelSelectChapter2", [] {});
    book->LoadChapter();
    EXPECT_EQ(loader.asked, std::vector<std::string>{"load LevelSelectChapter2 levelSelect"});
    EXPECT_EQ(chapters->LastLoadedChapter(), 2);
    // The preference holds the chapter number less one, so chapter 2 is stored as 1.
    EXPECT_EQ(engine::Prefs::GetInt("LastLoadedChapter"), 1);
    // The next visit plays no sequence.
    auto* again = Book(2);
    frames(2);
    EXPECT_EQ(again->chapterState, IChaptersSettings::ChapterState::unlocked);
}

TEST_F(ChapterBooks, AChapterNotAvailableStaysLocked) {
    auto* book = Book(4);
    frames(2);
    EXPECT_EQ(book->chapterState, IChaptersSettings::ChapterState::locked);
    EXPECT_TRUE(book->transform()->Find("Locked")->gameObject()->activeSelf());
    EXPECT_FALSE(book->transform()->Find("Unlocked")->gameObject()->activeSelf());
}

// ---- comics --------------------------------------------------------------------------------

TEST(ComicBookPaths, ChapterWordsAndTheEmptyWordBeyondThem) {
    // Chapters 1 to 4 have a word of their own. For 0 and 5 the word is empty, which leaves a
    // double slash in the path instead of an error.
    struct Case {
        int chapter;
        bool intro;
        const char* path;
    } cases[] = {{1, true, "ComicBooks/Site/IntroSite"},     {2, false, "ComicBooks/Forest/OutroForest"},
                 {3, true, "ComicBooks/Egypt/IntroEgypt"},   {4, false, "ComicBooks/Space/OutroSpace"},
                 {5, true, "ComicBooks//Intro"},             {0, false, "ComicBooks//Outro"}};
    for (const Case& c : cases) EXPECT_EQ(ComicsController::ComicBookPath(c.chapter, c.intro), c.path);
}

class Comics : public MenusTest {
protected:
    /// A book of `pages` pages registered under the path of chapter 3's intro or chapter 2's outro.
    ComicsController* Play(const std::string& comicsLevel, int pages, float between) {
        for (const char* path : {"ComicBooks/Egypt/IntroEgypt", "ComicBooks/Forest/OutroForest"}) {
            const bool outro = std::string(path).find("Outro") != std::string::npos;
            // The builder runs later, when the book is loaded, so it takes the page count and the
            // kind by value; a reference to these locals would be dangling by then.
            engine::Resources::Register(path, [pages, outro](engine::GameObject& root) {
                auto* book = root.AddComponent<ComicBook>();
                book->comicsType = outro ? ComicBook::ComicsType::outro : ComicBook::ComicsType::intro;
                book->comicsSheets.resize(size_t(pages));
            });
        }
        // Stored before the comic is activated below, because the comic reads it to choose its
        // book.
        engine::Prefs::SetString("ComicsLevel", comicsLevel);
        auto* canvas = engine::GameObject::Create("Canvas");
        canvas->AddComponent<engine::Canvas>();
        auto* slides = engine::GameObject::Create("Slides", canvas->transform());
        auto* slide = engine::GameObject::Create("Slide", canvas->transform());
        slide->AddComponent<engine::RectTransform>();
        slide->AddComponent<engine::Image>();
        slide->AddComponent<engine::CanvasGroup>()->alpha = 0;
        slide->SetActive(false);
        auto* go = engine::GameObject::Create("Comic");
        go->SetActive(false);
        auto* comic = go->AddComponent<ComicsController>();
        comic->slidesRoot.reset(slides->AddComponent<engine::RectTransform>());
        comic->slidePrefab.reset(slide);
        // Like the root and the prefab, the interval is set before activation, since the timing of
        // the pages starts from there.
        comic->timeBetweenSlides = between;
        go->SetActive(true);
        return comic;
    }
    ~Comics() override { engine::Resources::UnloadAll(); }
    // Every dropped page is a child of the slides root, so counting the children counts the pages.
    int Pages(ComicsController* c) { return c->slidesRoot->transform()->childCount(); }
};

TEST_F(Comics, AnIntroDropsItsPagesOnTimeAndThenStartsTheChapterLevel) {
    ComicsController* comic = Play(R"({"chapterNum":3,"levelNum":1})", 6, 2);
    // Takes a time since the start, not a span, and runs only the frames still missing: at(1.2f)
    // after at(0.9f) runs about 0.3 s.
    auto at = [&](float seconds) { frames(int(seconds / kDt) - int(engine::Time::time() / kDt)); };
    at(0.9f);
    EXPECT_EQ(Pages(comic), 0);
    at(1.2f);
    EXPECT_EQ(Pages(comic), 1);
    at(10.8f);
    // The first page drops at about 1 s and the others every 2 s, so five are down by 10.8 s (1,
    // 3, 5, 7, 9) and the sixth follows at 11 s.
    EXPECT_EQ(Pages(comic), 5);
    at(11.2f);
    EXPECT_EQ(Pages(comic), 6);
    at(13.8f);
    EXPECT_TRUE(loader.asked.empty());
    // The level is requested about 3 s after the last page, between the checks at 13.8 s and 14.2
    // s.
    at(14.2f);
    EXPECT_EQ(loader.asked, std::vector<std::string>{"black L3_1 level 1 1"});
    // The flag tells the level that it was entered from the intro; an outro leaves it false.
    EXPECT_TRUE(tempVariables->showIntro);
}

TEST_F(Comics, AnOutroLeadsToTheChapterPagerAndASkipLoadsOnce) {
    ComicsController* comic = Play(R"({"chapterNum":2,"levelNum":20})", 4, 1);
    frames(1);
    ASSERT_NE(comic->comicBook.get(), nullptr);
    EXPECT_EQ(comic->comicBook->comicsType, ComicBook::ComicsType::outro);
    // At 1.5 s the comic is still dropping its pages, so the skip cuts it short.
    frames(int(1.5f / kDt));
    comic->SkipButton();
    comic->SkipButton();
    // Ten more seconds run past the point where the comic would have ended by itself, so neither
    // the second skip nor the timed ending may add a request.
    frames(int(10.0f / kDt));
    EXPECT_EQ(loader.asked, std::vector<std::string>{"black ChapterSelect chapterSelect 1 1"});
    EXPECT_FALSE(tempVariables->showIntro);
}

TEST_F(Comics, AnUnreadableComicsLevelGoesOnToTheChapterPager) {
    // With no readable level there is no book to pick, so the comic logs an error and still moves
    // on, and the player is not left on an empty screen.
    Play("{broken", 4, 1);
    frames(int(2.5f / kDt));
    EXPECT_TRUE(log.containsError("holds no level"));
    EXPECT_EQ(loader.asked, std::vector<std::string>{"black ChapterSelect chapterSelect 1 1"});
}

}  // namespace
}  // namespace menustest
