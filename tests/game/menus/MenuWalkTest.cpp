// Walks through the shipped menus from start-up, tapping the buttons where a player sees them.
#include <gtest/gtest.h>

#include "engine/core/CaseMapping.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/localization/Localization.h"
#include "engine/render/RenderSystem.h"
#include "engine/services/RemoteConfig.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/content/LevelFirstController.h"
#include "game/core/GameManager.h"
#include "game/core/ILoader.h"
#include "game/core/IRoomController.h"
#include "game/core/TempVariables.h"
#include "game/level/ILevelActionsController.h"
#include "game/level/IPellixController.h"
#include "game/level/LevelController.h"
#include "game/menus/ComicsController.h"
#include "game/menus/LanguageSelect.h"

namespace {

// The step of one frame at 60 frames a second; the frame counts in this file convert to seconds by
// it, so 180 frames are 3 s.
constexpr float kDt = 1.0f / 60.0f;

// Runs a whole engine without a window and offers steps a player could take. The helpers wait for
// scenes with a frame limit, so a broken route ends as a failed check and not as an endless loop.
class MenuWalk : public ::testing::Test {
protected:
    MenuWalk() {
        // The preferences live in memory, so each walk begins with no progress and leaves nothing
        // on disk.
        engine::Prefs::SetStore(std::make_unique<engine::MemoryPrefsStore>());
        engine::RemoteConfigStandIn::ResetSettings();
        EXPECT_TRUE(engine.system<engine::RenderSystem>().StartHeadless(720, 1280));
        // Level scenes not shipped yet stand in as empty scenes, so the menus lead somewhere.
        for (const char* scene : {"Level_1_1", "Level_1_4"})
            if (!engine.scenes().SceneExists(scene)) engine.scenes().RegisterScene(scene, [] {});
    }
    // This body runs before the members are destroyed, so the settings and the store are dropped
    // while the engine still exists.
    ~MenuWalk() override {
        engine::RemoteConfigStandIn::ResetSettings();
        engine::Prefs::SetStore(nullptr);
    }
    std::string Scene() { return engine.scenes().activeSceneName(); }
    bool RunUntilScene(const std::string& name, int maxFrames = 60 * 30) {
        const bool reached = engine.runUntil([&] { return Scene() == name; }, maxFrames, kDt);
        // The extra 90 frames, 1.5 s, run whether or not the scene was reached, so that a caller
        // can tap straight afterwards.
        engine.run(90, kDt);  // covers open, buttons settle
        return reached;
    }
    RoomType Room() {
        IRoomController* rooms = GameManager::Instance()->RoomController();
        // Before the manager has a room controller the answer is none, so the helper can be called
        // at any point after the manager exists.
        return rooms ? rooms->GetCurrentRoom() : RoomType::none;
    }
    /// Puts a finger on the middle of the object, as a player would, and lifts it.
    void Tap(engine::GameObject* target) {
        // A failed assertion leaves only this helper, and the test goes on. A name that was not
        // found arrives here as null and is reported instead of followed.
        ASSERT_NE(target, nullptr);
        auto* rect = target->GetComponent<engine::RectTransform>();
        ASSERT_NE(rect, nullptr) << target->name();
        engine::Vec3 corners[4];
        rect->GetWorldCorners(corners);
        // Corners 0 and 2 lie on a diagonal, so their average is the centre of the rectangle,
        // whatever its pivot.
        const engine::Vec2 p = engine::RectTransformUtility::WorldToScreenPoint(rect, (corners[0] + corners[2]) * 0.5f);
        engine::Input::InjectTouchDown(0, p);
        engine.run(1, kDt);
        // The finger goes up a frame after it went down, so the input system sees a press and then
        // a release and not both at once.
        engine::Input::InjectTouchUp(0, p);
        engine.run(2, kDt);
    }
    void Tap(const std::string& name) { Tap(engine::FindGameObject(name)); }
    void Back() {
        engine::Input::InjectKeyDown(engine::KeyCode::Escape);
        // One frame passes with the key held, so that the press is noticed before the release.
        engine.run(1, kDt);
        engine::Input::InjectKeyUp(engine::KeyCode::Escape);
        engine.run(1, kDt);
    }
    /// The scene "ComicBook" is reached and holds a comic book.
    void ComicOpened(ComicsController*& comic) {
        // Assertions that stop a function need one returning void, so the comic comes back through
        // the reference. Callers wrap the call in ASSERT_NO_FATAL_FAILURE, or they would go on
        // with a null comic.
        ASSERT_TRUE(RunUntilScene("ComicBook"));
        EXPECT_EQ(Room(), RoomType::comicBook);
        comic = engine::FindObjectOfType<ComicsController>();
        ASSERT_NE(comic, nullptr);
        // The stored level is printed on failure because it decides which book is sought.
        ASSERT_NE(comic->comicBook.get(), nullptr) << engine::Prefs::GetString("ComicsLevel");
    }
    /// Runs until every page of the comic has been dropped onto the screen.
    void EveryPageDropped(ComicsController* comic) {
        const int pages = int(comic->comicBook->comicsSheets.size());
        // Waits at most 1200 frames, 20 s. The root is tested first, since the count is read
        // through it.
        engine.runUntil([&] { return comic->slidesRoot && comic->slidesRoot->transform()->childCount() == pages; }, 60 * 20, kDt);
        ASSERT_NE(comic->slidesRoot.get(), nullptr);
        EXPECT_EQ(comic->slidesRoot->transform()->childCount(), pages);
    }
    void StartUp() {
        // Only Init is loaded by hand; it has to lead on to the main menu by itself.
        engine.scenes().LoadScene("Init");
        ASSERT_TRUE(RunUntilScene("MainMenu"));
    }

    engine::LogCapture log;
    engine::Engine engine;
};

TEST_F(MenuWalk, FirstPlayShowsTheIntroComicThenStartsTheFirstLevel) {
    StartUp();
    Tap("PlayButton");
    EXPECT_EQ(engine::Prefs::GetString("ComicsLevel"), R"({"chapterNum":1,"levelNum":1})");
    ComicsController* comic = nullptr;
    ASSERT_NO_FATAL_FAILURE(ComicOpened(comic));
    const int pages = int(comic->comicBook->comicsSheets.size());
    EXPECT_GE(pages, 4);
    EXPECT_LE(pages, 6);
    EveryPageDropped(comic);
    // Nothing is tapped here: the comic moves on to the level on its own after the last page.
    ASSERT_TRUE(RunUntilScene("Level_1_1"));
    EXPECT_EQ(Room(), RoomType::level);
    // The level's opening script takes the intro flag at level start and clears it, so a reload
    // after a fail skips the intro.
    engine.run(10, kDt);
    auto* opening = engine::FindObjectOfType<PellixScripts::LevelFirstController>();
    ASSERT_NE(opening, nullptr);
    EXPECT_TRUE(opening->showIntro);
    EXPECT_FALSE(GameManager::Instance()->TempVariables()->showIntro);
}

TEST_F(MenuWalk, FromTheChapterPagerIntoALevelAndBackToTheMainMenu) {
    // Written before start-up so that the game finds a passed level, 1-2. Play then leads to the
    // chapter pager and not to the first comic, and level 3 can be entered.
    engine::Prefs::SetString("LevelSaveDataList",
                             R"({"saveData":[{"level":{"chapterNum":1,"levelNum":2},"foundStars":1,"completed":true,"available":true}]})");
    StartUp();
    Tap("PlayButton");
    ASSERT_TRUE(RunUntilScene("ChapterSelect"));
    EXPECT_EQ(Room(), RoomType::chapterSelect);
    Tap("Book1");
    ASSERT_TRUE(RunUntilScene("LevelSelectChapter1"));
    EXPECT_EQ(Room(), RoomType::levelSelect);
    Tap("Level3");
    ASSERT_TRUE(RunUntilScene("Level_1_3"));
    EXPECT_EQ(Room(), RoomType::level);
    // The hero reaches the exit.
    auto* level = engine::FindObjectOfType<LevelController>();
    ASSERT_NE(level, nullptr);
    // The actions controller appears some frames after the scene, so the walk waits for it, up to
    // 10 s, before raising the exit event.
    engine.runUntil([&] { return level->levelActionsController() != nullptr; }, 600, kDt);
    HubOf(level)->onPellixExit().invoke();
    engine.runUntil([&] { return engine::FindGameObject("Next") != nullptr; }, 600, kDt);
    // The button exists before its window has come to rest. Three more seconds let it settle, so
    // that the tap lands where the button is.
    engine.run(180, kDt);
    Tap("Next");
    ASSERT_TRUE(RunUntilScene("Level_1_4"));
    // The win at level 3 must have added a record for it beside the stored one for level 2.
    EXPECT_EQ(engine::Prefs::GetString("LevelSaveDataList").find(R"("levelNum":3},"foundStars")") != std::string::npos, true);
    // Back through the grid, entered as the pause window's level list enters it.
    GameManager::Instance()->Loader()->LoadScene("LevelSelectChapter1", RoomType::levelSelect);
    ASSERT_TRUE(RunUntilScene("LevelSelectChapter1"));
    // The back key climbs one step at a time, from the level grid to the chapter pager and from
    // there to the main menu.
    Back();
    ASSERT_TRUE(RunUntilScene("ChapterSelect"));
    Back();
    ASSERT_TRUE(RunUntilScene("MainMenu"));
    EXPECT_EQ(Room(), RoomType::mainMenu);
}

TEST_F(MenuWalk, TheLastSiteLevelWonLeadsThroughTheOutroComicToTheChapterPager) {
    StartUp();
    // The level is loaded directly, so no saved progress is needed to reach it.
    GameManager::Instance()->Loader()->LoadScene("Level_1_20", RoomType::level);
    ASSERT_TRUE(RunUntilScene("Level_1_20"));
    auto* level = engine::FindObjectOfType<LevelController>();
    ASSERT_NE(level, nullptr);
    engine.runUntil([&] { return level->levelActionsController() != nullptr; }, 600, kDt);
    // The wait above also ends when its frames run out, so its result is checked before the exit
    // is raised.
    ASSERT_NE(level->levelActionsController(), nullptr);
    HubOf(level)->onPellixExit().invoke();
    engine.runUntil([&] { return engine::FindGameObject("Next") != nullptr; }, 600, kDt);
    engine.run(180, kDt);
    Tap("Next");
    // Level 20 of the chapter is what makes the comic scene pick the outro, where level 1 gave the
    // intro.
    EXPECT_EQ(engine::Prefs::GetString("ComicsLevel"), R"({"chapterNum":1,"levelNum":20})");
    ComicsController* comic = nullptr;
    ASSERT_NO_FATAL_FAILURE(ComicOpened(comic));
    EXPECT_EQ(comic->comicBook->comicsType, ComicBook::ComicsType::outro);
    EXPECT_GE(comic->comicBook->comicsSheets.size(), 1u);
    EveryPageDropped(comic);
    // After the last page the comic goes on by itself, to the chapter books rather than a level.
    ASSERT_TRUE(RunUntilScene("ChapterSelect"));
    EXPECT_EQ(Room(), RoomType::chapterSelect);
    EXPECT_NE(engine::Prefs::GetString("LevelSaveDataList").find(R"("levelNum":20},"foundStars")"), std::string::npos);
}

TEST_F(MenuWalk, RussianSwitchesEveryVisibleLabelAndBackClosesTheOptionsStepByStep) {
    StartUp();
    engine::Localization& loc = engine::Localization::Get();
    // The walk must begin in English, or the switch below would prove nothing.
    ASSERT_EQ(loc.CurrentLanguage(), "English");
    Tap("OptionsButton");
    engine.run(60, kDt);
    EXPECT_EQ(Room(), RoomType::options);
    Tap("LanguageButton");
    engine.run(40, kDt);
    LanguageButton* russian = nullptr;
    // The button is found by its Language field, so its place in the list does not matter.
    for (auto* b : engine::FindObjectsOfType<LanguageButton>())
        if (b->Language == "Russian") russian = b;
    ASSERT_NE(russian, nullptr);
    Tap(russian->gameObject());
    engine.run(2, kDt);
    EXPECT_EQ(loc.CurrentLanguage(), "Russian");
    // Counts the labels compared, since the loop would also pass if it found none.
    int checked = 0;
    for (auto* label : engine::FindObjectsOfType<LocalizedText>()) {
        auto* text = label->gameObject()->GetComponent<engine::Text>();
        const auto ru = loc.Translate(label->term, "ru");
        ASSERT_TRUE(ru.has_value()) << label->term;
        // Labels marked as upper case show the translation in capitals, so the expected text goes
        // through the same conversion.
        EXPECT_EQ(text->text, label->upperCase ? engine::toUpperInvariant(*ru) : *ru) << label->term;
        ++checked;
    }
    EXPECT_GT(checked, 10);
    Back();  // the language list slides back
    engine.run(40, kDt);
    // The first press closes only the list, so the room is still options; it takes the second to
    // return to the main menu.
    EXPECT_EQ(Room(), RoomType::options);
    Back();  // the window closes
    engine.run(60, kDt);
    EXPECT_EQ(Room(), RoomType::mainMenu);
    // The localization object is shared through Get, so the language is put back for whatever runs
    // next.
    loc.SetLanguage("English");
}

TEST_F(MenuWalk, TheGalleryOpensBehindTheCurtainsAndTheBackKeyClosesIt) {
    StartUp();
    Tap("GalleryButton");
    // Three seconds cover the closing and opening of the curtains.
    engine.run(180, kDt);
    EXPECT_EQ(Room(), RoomType::gallery);
    // The ending marks a copy made from the template, so its presence shows that the pager was
    // filled with rooms.
    ASSERT_NE(engine::FindGameObject("RoomTemplate(Clone)"), nullptr);
    Back();
    engine.run(180, kDt);
    EXPECT_EQ(Room(), RoomType::mainMenu);
    EXPECT_EQ(engine::FindGameObject("galleryPanel(Clone)"), nullptr);
    // The press that closed the gallery must not count as leaving the game too; only the next one,
    // on the bare main menu, asks to quit.
    EXPECT_FALSE(engine.quitRequested());
    Back();
    EXPECT_TRUE(engine.quitRequested());
}

}  // namespace
