// The session's windows and in-level UI from their resources, and the session on the real loader.
#include <string>

#include "LevelSessionFixtures.h"
#include "engine/core/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/core/Loader.h"
#include "game/core/RoomController.h"
#include "game/core/windows/WinStorage.h"
#include "game/level/LevelNumber.h"

namespace sessiontest {
namespace {

using engine::Time;
using WindowsSystem::CanvasWins;

// Instantiating this prefab gives an object named "UILevel(Clone)", the name UI() searches for.
constexpr const char* kUILevel = "Prefabs/Level/UILevel";

// Runs the session's windows and level UI from their real resources, with a real Loader in place
// of the journal-writing one. Scenes therefore really change, and the tests wait with runUntil for
// rooms, windows or a new controller instead of reading load requests.
class LevelSessionWindowsTest : public LevelSessionTest {
protected:
    LevelSessionWindowsTest() {
        // The loader is a component on the holder's object, so the pointer kept here does not own
        // it. The rooms and the holder are both given it, so that neither goes on using the loader
        // they had before.
        realLoader = holder->gameObject()->AddComponent<Loader>();
        rooms->SetLoader(realLoader);
        holder->SetLoader(realLoader);
        // The level scenes carry the in-level UI.
        for (const char* scene : {"L1_3", "L1_12"})
            RegisterLevel(scene, [] { engine::Instantiate(engine::Resources::Load(kUILevel)); });
        // A scene without a level, from which a test can load one behind the curtains.
        engine::Scenes().RegisterScene("Menu", [] { engine::GameObject::Create("Menu"); });
    }

    // Looks only inside the content of the topmost window, and gives null when no window is open
    // or the path leads nowhere. Callers wait for the window's room before they ask.
    engine::Button* ButtonAt(const std::string& path) {
        engine::Transform* t = nullptr;
        if (auto* top = WindowsSystem::WindowsManager::instance()->Top()) t = top->GetContent()->transform()->Find(path);
        return t ? t->gameObject()->GetComponent<engine::Button>() : nullptr;
    }
    // Searches again on every call, so after a scene change it finds the new level's UI rather
    // than a kept pointer to the old one.
    engine::GameObject* UI(const std::string& path) {
        auto* root = engine::FindGameObject("UILevel(Clone)");
        engine::Transform* t = root ? root->transform()->Find(path) : nullptr;
        return t ? t->gameObject() : nullptr;
    }

    Loader* realLoader = nullptr;
};

TEST_F(LevelSessionWindowsTest, TheSessionWindowsOpenAndCloseWithoutErrors) {
    StartLevel("L1_3");
    for (CanvasWins kind : {CanvasWins::levelPausePanel, CanvasWins::levelCompletePanel}) {
        SCOPED_TRACE(std::string(enumName(kind)));
        engine::LogCapture log;
        engine::GameObject* panel = WindowsSystem::WinStorage::GetWindowByName(kind);
        ASSERT_NE(panel, nullptr);
        auto* window = WindowsSystem::WindowsManager::instance()->CreateWindow(panel);
        ASSERT_NE(window, nullptr);
        // The callbacks below write to these locals by reference. Waiting for hidden before the
        // round ends makes sure both have been called while the variables still exist.
        bool shown = false, hidden = false;
        window->Show().SetOnShowWindow([&] { shown = true; }).SetOnHideWindow([&] { hidden = true; });
        ASSERT_TRUE(runUntil([&] { return shown; }));
        WindowsSystem::WindowsManager::instance()->CloseWindow(window, nullptr);
        ASSERT_TRUE(runUntil([&] { return hidden; }));
        EXPECT_TRUE(OpenWindows().empty());
        // On failure, the last captured log text is printed to hint at the cause.
        EXPECT_EQ(log.errorCount(), 0) << (log.texts().empty() ? "" : log.texts().back());
    }
}

TEST_F(LevelSessionWindowsTest, TheInLevelUIShowsTheLevelNumberAndLightsItsStars) {
    engine::LogCapture log;
    StartLevel("L1_12");
    EXPECT_EQ(log.errorCount(), 0) << (log.texts(engine::LogLevel::Error).empty() ? "" : log.texts(engine::LogLevel::Error)[0]);
    auto* number = engine::FindObjectOfType<LevelNumber>();
    ASSERT_NE(number, nullptr);
    // A sprite for each of the digits 0 to 9; the resource has to supply them all, as a level
    // number may need any.
    ASSERT_EQ(number->digitSprites.size(), 10u);
    EXPECT_EQ(number->digits[0]->sprite->path(), "level/digit_1");
    EXPECT_EQ(number->digits[1]->sprite->path(), "level/digit_2");
    EXPECT_TRUE(number->digits[1]->gameObject()->activeSelf());

    for (int i = 0; i < 3; ++i) EXPECT_FALSE(UI("LevelMenuPanel/Stars/Slot" + std::to_string(i) + "/Lit")->activeSelf());
    // Lights the outer two slots and leaves the middle one dark, which shows that each index
    // reaches its own slot.
    hub->onStarInPanel().invoke(0);
    hub->onStarInPanel().invoke(2);
    EXPECT_TRUE(UI("LevelMenuPanel/Stars/Slot0/Lit")->activeSelf());
    EXPECT_FALSE(UI("LevelMenuPanel/Stars/Slot1/Lit")->activeSelf());
    EXPECT_TRUE(UI("LevelMenuPanel/Stars/Slot2/Lit")->activeSelf());

    StartLevel("L1_3");
    // Fetched again because the earlier LevelNumber belonged to the scene just left. Level 3 needs
    // one digit, so the second place, shown for 12, is now hidden.
    number = engine::FindObjectOfType<LevelNumber>();
    EXPECT_EQ(number->digits[0]->sprite->path(), "level/digit_3");
    EXPECT_FALSE(number->digits[1]->gameObject()->activeSelf());
}

TEST_F(LevelSessionWindowsTest, ThePauseButtonOpensThePauseWindowAndItsContinueButtonResumes) {
    StartLevel("L1_3");
    UI("PauseButton")->GetComponent<engine::Button>()->Press();
    EXPECT_EQ(Time::timeScale(), 0.0f);
    // The press stops time at once, but the window takes some frames; its buttons are looked up
    // only after the room has changed.
    ASSERT_TRUE(runUntil([&] { return rooms->GetCurrentRoom() == RoomType::levelPause; }));
    engine::Button* resume = ButtonAt("Box/Continue");
    ASSERT_NE(resume, nullptr);
    resume->Press();
    EXPECT_EQ(Time::timeScale(), 0.0f) << "the level waits for the window to hide";
    ASSERT_TRUE(runUntil([&] { return OpenWindows().empty(); }));
    EXPECT_EQ(Time::timeScale(), 1.0f);
    EXPECT_FALSE(hub->IsPaused());
}

TEST_F(LevelSessionWindowsTest, TheLevelCompleteWindowsButtonsRestartOrGoOn) {
    struct Case {
        const char* button;
        const char* scene;  // the scene that runs afterwards
    } cases[] = {{"Box/Restart", "L1_3"}, {"Box/Next", "L1_4"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        StartLevel("L1_3");
        hub->onPellixExit().invoke();
        ASSERT_TRUE(runUntil([&] { return rooms->GetCurrentRoom() == RoomType::levelComplete; }));
        // Kept only to be compared, never followed, since its object goes away with the scene.
        const LevelController* won = controller;
        ButtonAt(c.button)->Press();
        // L1_3 restarts into a scene of the same name, so the name alone cannot show that the
        // reload is done. A different controller that already has its hub does.
        ASSERT_TRUE(runUntil([&] {
            auto* now = engine::FindObjectOfType<LevelController>();
            return now && now != won && now->Hub();
        }));
        EXPECT_EQ(engine::Scenes().activeSceneName(), c.scene);
        // The win stopped time, and both ways out must hand the next run a normal scale.
        EXPECT_EQ(Time::timeScale(), 1.0f);
        frames(2);
        EXPECT_TRUE(OpenWindows().empty());
    }
}

TEST_F(LevelSessionWindowsTest, ALevelBehindTheRealCurtainsWaitsForThemAndAFailReloadsItAfresh) {
    engine::Scenes().LoadScene("Menu");
    frames(2);
    // Calls the loader directly instead of StartLevel, so the test has to fetch the controller
    // itself and reaches the hub through it, not through the fixture's hub.
    realLoader->LoadSceneWithCurtains("L1_3", RoomType::level);
    ASSERT_TRUE(runUntil([&] {
        auto* c = engine::FindObjectOfType<LevelController>();
        return c && c->Hub();
    }));
    controller = engine::FindObjectOfType<LevelController>();
    EXPECT_EQ(Time::timeScale(), 0.0f);
    EXPECT_TRUE(controller->WaitsForCurtains());
    // The hold at 0 lasts until the real curtains are done; only then may the level run.
    ASSERT_TRUE(runUntil([&] { return !realLoader->IsCurtainsActive(); }));
    EXPECT_EQ(Time::timeScale(), 1.0f);

    controller->Hub()->onStarFound().invoke(1);
    // One star is found before the fail, so the 0 after the reload shows that the count was really
    // dropped.
    EXPECT_EQ(controller->GetFoundStars(), 1);
    controller->Hub()->onPellixFailStart().invoke(PellixFailType::pellixFalls);
    controller->SetFailEvent(PellixFailType::pellixFalls);
    const LevelController* failed = controller;
    ASSERT_TRUE(runUntil([&] {
        auto* c = engine::FindObjectOfType<LevelController>();
        return c && c != failed && c->Hub();
    }));
    controller = engine::FindObjectOfType<LevelController>();
    EXPECT_EQ(engine::Scenes().activeSceneName(), "L1_3");
    EXPECT_EQ(controller->GetFoundStars(), 0) << "the stars of the failed run are forgotten";
    EXPECT_EQ(Time::timeScale(), 1.0f) << "the black screen is no curtain";
}

// The chapter's level grid is not there (no scene file is named for a fifth chapter), so the loader
// refuses the pause window's level list: the player can still continue, and the level's own flows
// (here the win) still run.
TEST_F(LevelSessionWindowsTest, ARefusedLevelListLeavesThePausedLevelPlayable) {
    // Adds chapter 5 with three levels, and only the scene of its level 3 is registered, so the
    // level itself runs while its grid cannot be loaded.
    chapters->chapters.push_back(MakeChapter(5, 3));
    RegisterLevel("L5_3", [] { engine::Instantiate(engine::Resources::Load(kUILevel)); });
    StartLevel("L5_3");
    UI("PauseButton")->GetComponent<engine::Button>()->Press();
    ASSERT_TRUE(runUntil([&] { return rooms->GetCurrentRoom() == RoomType::levelPause; }));
    {
        engine::LogCapture log;
        ButtonAt("Box/Levels")->Press();
        // Exactly one error is allowed: a second one would mean that the refusal upset something
        // else on its way.
        EXPECT_THAT(FlowErrors(log), testing::ElementsAre("Loader: there is no scene \"LevelSelectChapter5\""));
    }
    // Gives a late closing or a late scene change time to show before the unchanged state is
    // checked.
    frames(30);
    EXPECT_EQ(OpenWindows().size(), 1u);
    EXPECT_EQ(Time::timeScale(), 0.0f);
    EXPECT_FALSE(hub->IsLeaving());
    ButtonAt("Box/Continue")->Press();
    ASSERT_TRUE(runUntil([&] { return OpenWindows().empty(); }));
    EXPECT_EQ(Time::timeScale(), 1.0f);
    // The refused exit must not have marked the level as being left, or its later flows would be
    // blocked; the win going through to its window confirms that.
    hub->onPellixExit().invoke();
    EXPECT_TRUE(controller->LevelCompleteFlag());
    ASSERT_TRUE(runUntil([&] { return rooms->GetCurrentRoom() == RoomType::levelComplete; }));
}

// The next level's scene is missing: the won level stays as it was (time stopped, its window
// open), so the restart on that window still works.
TEST_F(LevelSessionWindowsTest, ARefusedNextLevelKeepsTheWonLevelAndItsRestart) {
    // Indices start at 0, so levels[3] is level 1-4, the one that follows the L1_3 played here.
    chapters->chapters[0].levels[3].levelSceneName = "NoSuchScene";
    StartLevel("L1_3");
    hub->onPellixExit().invoke();
    ASSERT_TRUE(runUntil([&] { return rooms->GetCurrentRoom() == RoomType::levelComplete; }));
    const LevelController* won = controller;
    ButtonAt("Box/Next")->Press();
    frames(30);
    EXPECT_EQ(Time::timeScale(), 0.0f);
    EXPECT_EQ(OpenWindows().size(), 1u);
    EXPECT_FALSE(hub->IsLeaving());
    // The restart needs the level not to be marked as left; after a refusal that had kept the
    // mark, it would be ignored.
    ButtonAt("Box/Restart")->Press();
    ASSERT_TRUE(runUntil([&] {
        auto* now = engine::FindObjectOfType<LevelController>();
        return now && now != won && now->Hub();
    }));
    EXPECT_EQ(engine::Scenes().activeSceneName(), "L1_3");
}

// A granted skip whose next scene is missing keeps the skip stored and the window open over the
// stopped level; closing it gives time back and the level plays on to its fail's reload.
TEST_F(LevelSessionWindowsTest, ARefusedSkipKeepsItsWindowAndTheLevelPlaysOn) {
    // Level 1-4 again gets a scene that does not exist, this time to block the skip out of 1-3.
    chapters->chapters[0].levels[3].levelSceneName = "NoSuchScene";
    StartLevel("L1_3");
    UI("LevelMenuPanel/SkipButton")->GetComponent<engine::Button>()->Press();
    ASSERT_TRUE(runUntil([&] { return rooms->GetCurrentRoom() == RoomType::skipLevelPanel; }));
    ButtonAt("Box/TimerButton")->Press();
    frames(30);
    // The skip stores 1-3 as completed before the missing scene can matter, so the player keeps it
    // although nothing was loaded.
    EXPECT_TRUE(Stored(Level(1, 3)).completed);
    EXPECT_EQ(OpenWindows().size(), 1u);
    EXPECT_EQ(Time::timeScale(), 0.0f);
    ButtonAt("Box/Close")->Press();
    ASSERT_TRUE(runUntil([&] { return OpenWindows().empty(); }));
    EXPECT_EQ(Time::timeScale(), 1.0f);
    const LevelController* failed = controller;
    // A fail start is ignored once a level is won or being left, so the reload below also shows
    // that the refused skip left the level in neither state.
    hub->onPellixFailStart().invoke(PellixFailType::pellixFalls);
    controller->SetFailEvent(PellixFailType::pellixFalls);
    ASSERT_TRUE(runUntil([&] {
        auto* now = engine::FindObjectOfType<LevelController>();
        return now && now != failed && now->Hub();
    }));
}

}  // namespace
}  // namespace sessiontest
