/*
 * Tests the changes between scenes behind a black screen or curtains, the room history and the
 * back key. The loader tests subscribe to the loader's events and record, at the moment of each,
 * the active scene, the back key lock, the curtains flag and the time, then compare that record
 * with the expected order. Time moves only as the tests run frames, through frames, seconds or
 * runUntil, so a request is made first and its outcome is read after stepping. The room tests use
 * the plain window fixture and look at the history, the key events and the quit request directly.
 * The last test reads rendered pixels to see that the covers really hide the scene.
 */
#include "WindowsFixture.h"

#include <cstdlib>
#include <filesystem>
#include <vector>

#include "engine/input/Input.h"
#include "engine/render/RenderSystem.h"
#include "game/core/RoomListener.h"
#include "game/core/windows/Win_Basic.h"

using namespace engine;
using namespace WindowsSystem;

namespace windowstest {
namespace {

/// Records the loader's events with the state the game sees at each.
class LoaderTest : public WindowsTest {
protected:
    // The base SetUp comes first because the rooms and the loader used below belong to it. The
    // history is then brought to a single mainMenu entry, so a test can tell a reset history from
    // one that merely grew.
    void SetUp() override {
        WindowsTest::SetUp();
        rooms->ClearHistory();
        rooms->SetCurrentRoom(RoomType::mainMenu);
        loader->OnStartNewLoadingProcess().add([this](RoomType r) { note("start " + std::string(enumName(r))); });
        loader->OnCurtainsClosed().add([this] { note("closed"); });
        loader->OnSceneChanged().add([this](RoomType r) { note("scene " + std::string(enumName(r))); });
        loader->OnCurtainsOpened().add([this] { note("opened"); });
    }
    struct Seen {
        std::string what;
        std::string scene;
        bool locked;
        bool curtains;
        double at;
    };
    // State is sampled inside the event handler because it may have changed by the time runUntil
    // returns; the lock, for instance, is set at the start of a change and released before its
    // end.
    void note(const std::string& what) {
        events.push_back({what, Scenes().activeSceneName(), rooms->backButtonIsLocked, loader->IsCurtainsActive(), now()});
    }
    std::vector<std::string> names() const {
        std::vector<std::string> r;
        for (auto& e : events) r.push_back(e.what);
        return r;
    }
    // Gives the first event of that name, so after two changes it still describes the earlier one.
    // A missing event fails the test but returns an empty static record, which keeps the reference
    // valid for the checks that follow.
    const Seen& seen(const std::string& what) const {
        for (auto& e : events)
            if (e.what == what) return e;
        static Seen none{};
        ADD_FAILURE() << "no event " << what;
        return none;
    }
    bool has(const std::string& what) const {
        for (auto& e : events)
            if (e.what == what) return true;
        return false;
    }
    // The frame between key down and key up lets the game see the press.
    void pressBack() {
        Input::InjectKeyDown(KeyCode::Escape);
        frames(1);
        Input::InjectKeyUp(KeyCode::Escape);
    }

    std::vector<Seen> events;
};

TEST_F(LoaderTest, ABlackScreenChangeFadesInThenLoadsThenFadesOut) {
    Time::setTimeScale(0);  // covers run on unscaled time
    LogCapture log;
    double maxBlack = -1;
    const double start = now();
    loader->LoadSceneWithBlackScreen("SceneB", RoomType::level, 0.5f, 1.0f, [&] {
        maxBlack = now();
        note("max black");
    });
    ASSERT_TRUE(runUntil([&] { return has("opened"); }));
    EXPECT_EQ(names(), (std::vector<std::string>{"start level", "max black", "closed", "scene level", "opened"}));
    // Both fades are measured from recorded times, with three frames of tolerance since events can
    // only fall on a frame.
    EXPECT_NEAR(maxBlack - start, 0.5, 3 * kDt);
    EXPECT_NEAR(seen("opened").at - seen("scene level").at, 1.0, 3 * kDt);
    EXPECT_EQ(seen("closed").scene, "SceneA");
    EXPECT_EQ(seen("scene level").scene, "SceneB");
    EXPECT_TRUE(seen("start level").locked);
    EXPECT_FALSE(rooms->backButtonIsLocked);
    // The history holds only the new room: the mainMenu entry from SetUp is dropped by the change,
    // not buried under level.
    EXPECT_EQ(rooms->history, std::vector<RoomType>{RoomType::level});
    EXPECT_TRUE(log.contains("Запускаем темный экран..."));
    EXPECT_TRUE(log.contains("Запускаем загрузку сцены:SceneB"));
    EXPECT_FALSE(loader->IsBusy());
}

// Unlike the curtains, which hold the lock until they have opened, the black screen releases it
// with the scene change. The fade-out lasts 1 second, so a press one frame later still falls
// inside it and must be reported for the new room.
TEST_F(LoaderTest, TheBackKeyIsUnlockedAsSoonAsTheBlackScreenSceneIsActive) {
    loader->LoadSceneWithBlackScreen("SceneB", RoomType::level, 0.5f, 1.0f, nullptr);
    ASSERT_TRUE(runUntil([&] { return has("scene level"); }));
    EXPECT_FALSE(rooms->backButtonIsLocked);
    std::vector<RoomType> backs;
    rooms->OnBackButton().add([&](RoomType r) { backs.push_back(r); });
    pressBack();  // while the black still fades out
    EXPECT_FALSE(has("opened"));
    EXPECT_EQ(backs, std::vector<RoomType>{RoomType::level});
}

TEST_F(LoaderTest, ACurtainsChangeLocksTheBackKeyUntilTheCurtainsHaveOpened) {
    rooms->SetCurrentRoom(RoomType::levelSelect);  // in the main menu the back key would quit
    std::vector<RoomType> backs;
    rooms->OnBackButton().add([&](RoomType r) { backs.push_back(r); });
    // The check sits in the handler because the cover must already be out of the history when the
    // event is raised, not just some frames later.
    loader->OnCurtainsOpened().add([this] { EXPECT_FALSE(inHistory(loader->loadingWin.get())) << "the cover has left the window history"; });
    loader->LoadSceneWithCurtains("SceneB", RoomType::chapterSelect);
    EXPECT_TRUE(loader->IsCurtainsActive());
    frames(3);
    // One press falls while the curtains close and one after the scene has changed. Neither may be
    // reported, nor kept for later: the press after opening must be the only entry in backs.
    pressBack();
    ASSERT_TRUE(runUntil([&] { return has("scene chapterSelect"); }));
    pressBack();
    EXPECT_TRUE(backs.empty()) << "locked through the change";
    ASSERT_TRUE(runUntil([&] { return has("opened"); }));
    EXPECT_EQ(names(), (std::vector<std::string>{"start chapterSelect", "closed", "scene chapterSelect", "opened"}));
    for (const char* e : {"start chapterSelect", "closed", "scene chapterSelect", "opened"}) EXPECT_TRUE(seen(e).curtains) << e;
    EXPECT_TRUE(seen("scene chapterSelect").locked);
    EXPECT_NEAR(seen("opened").at - seen("scene chapterSelect").at, 0.9, 3 * kDt);
    EXPECT_FALSE(loader->IsCurtainsActive());
    pressBack();
    EXPECT_EQ(backs, std::vector<RoomType>{RoomType::chapterSelect});
}

// The first callback runs with the curtains closed and still active, the second after they have
// opened. The active flag drops as soon as opening starts, whereas in a scene change it still
// holds when the opened event is raised.
TEST_F(LoaderTest, CurtainsWithoutAChangeRaiseNoLoaderEventAndLockNothing) {
    std::vector<std::string> steps;
    loader->ShowCurtains([&] { steps.push_back(loader->IsCurtainsActive() ? "closed, active" : "closed"); },
                         [&] { steps.push_back(loader->IsCurtainsActive() ? "end, active" : "end"); });
    EXPECT_TRUE(loader->IsCurtainsActive());
    EXPECT_FALSE(rooms->backButtonIsLocked);
    ASSERT_TRUE(runUntil([&] { return steps.size() == 1; }));
    EXPECT_FALSE(loader->IsCurtainsActive()) << "no longer active once the curtains start to open";
    ASSERT_TRUE(runUntil([&] { return steps.size() == 2; }));
    EXPECT_EQ(steps, (std::vector<std::string>{"closed, active", "end"}));
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(Scenes().activeSceneName(), "SceneA");
}

TEST_F(LoaderTest, APlainChangeResetsTheHistoryAndRaisesOnlySceneChanged) {
    // The history is now mainMenu, options, so ending with levelSelect alone shows that LoadScene
    // replaces it.
    rooms->SetCurrentRoom(RoomType::options);
    loader->LoadScene("SceneB", RoomType::levelSelect);
    EXPECT_EQ(Scenes().activeSceneName(), "SceneA") << "the change takes effect at the end of the frame";
    frames(1);
    EXPECT_EQ(names(), std::vector<std::string>{"scene levelSelect"});
    EXPECT_EQ(rooms->history, std::vector<RoomType>{RoomType::levelSelect});
    loader->LoadScene("SceneA", RoomType::level);
    frames(1);
    // Had the first change's handler stayed subscribed, the second change would have raised an
    // extra scene event and the count would be 3.
    EXPECT_EQ(names().size(), 2u) << "the first change's handler is gone";
}

TEST_F(LoaderTest, WindowsThatDoNotKeepVanishOnceTheScreenIsCovered) {
    auto* go = GameObject::Create("Options");
    go->AddComponent<RectTransform>()->StretchToParent();
    go->AddComponent<Win_Basic>();
    WindowContainer* options = manager().CreateWindow(go);
    options->Show();
    // Lets the window finish showing before the change starts.
    frames(30);
    bool goneWhenClosed = false;
    // Together with the callback below, this pins down the order: at full black the window is
    // still in the history, and by the closed event it has been taken out.
    loader->OnCurtainsClosed().add([&] { goneWhenClosed = !inHistory(options); });
    loader->LoadSceneWithBlackScreen("SceneB", RoomType::level, 0.2f, 0.2f, [&] { EXPECT_TRUE(inHistory(options)); });
    ASSERT_TRUE(runUntil([&] { return has("opened"); }));
    EXPECT_TRUE(goneWhenClosed);
}

TEST_F(LoaderTest, AChangeAskedForDuringAnotherWaitsForItsCoverToGo) {
    loader->LoadSceneWithBlackScreen("SceneB", RoomType::level, 0.2f, 0.5f, nullptr);
    ASSERT_TRUE(runUntil([&] { return has("scene level"); }));
    loader->LoadSceneWithBlackScreen("SceneA", RoomType::level, 0.2f, 0.5f, nullptr);  // during the fade-out
    // Each change raises four events, as no full-black callback is passed to add a fifth. Index 3
    // is therefore the first change's opened, 4 the second's start and 6 the second's scene.
    ASSERT_TRUE(runUntil([&] { return events.size() == 8; }));
    EXPECT_EQ(names(), (std::vector<std::string>{"start level", "closed", "scene level", "opened", "start level", "closed",
                                                 "scene level", "opened"}));
    EXPECT_GE(events[4].at, events[3].at) << "the second starts once the first cover has gone";
    EXPECT_EQ(events[6].scene, "SceneA");
}

TEST_F(LoaderTest, AMissingSceneChangesNothing) {
    LogCapture log;
    loader->LoadSceneWithCurtains("NoSuchScene", RoomType::level);
    loader->LoadScene("NoSuchScene", RoomType::level);
    // Sixty frames give a change that had wrongly begun time to raise its events.
    frames(60);
    EXPECT_TRUE(events.empty());
    EXPECT_FALSE(loader->IsCurtainsActive());
    EXPECT_TRUE(log.containsError("there is no scene \"NoSuchScene\""));
}

// ---- the room history and the back key --------------------------------------------------

using RoomsTest = WindowsTest;

// CloseRoom removes the top entry whatever room it is given: passing gallery takes options off.
// The argument only appears as the old room in the change event, hence gallery to mainMenu. The
// last remaining room is never popped; that call logs an error, yet still raises a change from
// mainMenu to mainMenu.
TEST_F(RoomsTest, CloseRoomPopsTheTopAndReportsThePassedRoom) {
    rooms->ClearHistory();
    std::vector<std::pair<RoomType, RoomType>> changes;
    rooms->onChangeCurrentRoom().add([&](RoomType o, RoomType n) { changes.push_back({o, n}); });
    EXPECT_EQ(rooms->GetCurrentRoom(), RoomType::none);
    EXPECT_EQ(rooms->GetRootRoom(), RoomType::none);
    rooms->SetCurrentRoom(RoomType::mainMenu);
    rooms->SetCurrentRoom(RoomType::options);
    rooms->CloseRoom(RoomType::gallery);
    EXPECT_EQ(rooms->history, std::vector<RoomType>{RoomType::mainMenu});
    LogCapture log;
    rooms->CloseRoom(RoomType::mainMenu);
    EXPECT_TRUE(log.containsError("Error at RoomManager.CloseRoom!"));
    EXPECT_EQ(rooms->history, std::vector<RoomType>{RoomType::mainMenu});
    using P = std::pair<RoomType, RoomType>;
    EXPECT_EQ(changes, (std::vector<P>{{RoomType::none, RoomType::mainMenu},
                                        {RoomType::mainMenu, RoomType::options},
                                        {RoomType::gallery, RoomType::mainMenu},
                                        {RoomType::mainMenu, RoomType::mainMenu}}));
    EXPECT_EQ(rooms->GetRootRoom(), RoomType::mainMenu);
}

TEST_F(RoomsTest, TheBackKeyInTheMainMenuQuitsEvenWhenLocked) {
    // The room on top of the history decides: with options above mainMenu the key only reports
    // options. A lock silences the event but does not stop the quit, so the second case expects no
    // backs and still a quit.
    struct Case {
        std::vector<RoomType> history;
        bool locked;
        std::vector<RoomType> backs;
        bool quits;
    } cases[] = {
        {{RoomType::mainMenu}, false, {RoomType::mainMenu}, true},
        {{RoomType::mainMenu}, true, {}, true},
        {{RoomType::mainMenu, RoomType::options}, false, {RoomType::options}, false},
        {{RoomType::level}, false, {RoomType::level}, false},
    };
    for (const Case& k : cases) {
        // The framework has already called SetUp once and will call TearDown once more at the end,
        // so tearing down first and setting up second keeps the calls paired.
        TearDown();  // a fresh engine per case: a quit ends the run
        SetUp();
        rooms->ClearHistory();
        for (RoomType r : k.history) rooms->SetCurrentRoom(r);
        // The argument says whether the key works, so it is the opposite of locked.
        rooms->TurnBackButton(!k.locked);
        std::vector<RoomType> backs;
        // Starts as true so that only a handler that really ran before the quit can turn it false.
        bool quitSeenByHandler = true;
        rooms->OnBackButton().add([&](RoomType r) {
            backs.push_back(r);
            quitSeenByHandler = engine().quitRequested();
        });
        LogCapture log;
        Input::InjectKeyDown(KeyCode::Escape);
        frames(1);
        Input::InjectKeyUp(KeyCode::Escape);
        EXPECT_EQ(backs, k.backs);
        EXPECT_EQ(engine().quitRequested(), k.quits);
        EXPECT_EQ(log.contains("Выходим из игры..."), k.quits);
        if (!backs.empty()) { EXPECT_FALSE(quitSeenByHandler) << "handlers run before the quit"; }
    }
}

TEST_F(RoomsTest, ABackButtonListenerAnswersItsRoomAndLocksTheKey) {
    rooms->ClearHistory();
    rooms->SetCurrentRoom(RoomType::level);
    auto* go = GameObject::Create("Back");
    auto* listener = go->AddComponent<BackButtonListener>();
    // The current room is level, so the first press must neither raise the listener's event nor
    // lock the key; the second comes after levelPause has been put on top.
    listener->mainRoom = RoomType::levelPause;
    int answered = 0;
    listener->onBackButton.AddListener([&] { ++answered; });
    Input::InjectKeyDown(KeyCode::Escape);
    frames(1);
    Input::InjectKeyUp(KeyCode::Escape);
    EXPECT_EQ(answered, 0);
    EXPECT_FALSE(rooms->backButtonIsLocked);
    rooms->SetCurrentRoom(RoomType::levelPause);
    Input::InjectKeyDown(KeyCode::Escape);
    frames(1);
    Input::InjectKeyUp(KeyCode::Escape);
    EXPECT_EQ(answered, 1);
    EXPECT_TRUE(rooms->backButtonIsLocked);
    rooms->CloseRoom(RoomType::levelPause);
    EXPECT_FALSE(rooms->backButtonIsLocked) << "the next pop unlocks it";
}

TEST_F(RoomsTest, AWindowsRoomIsCurrentFromTheStartOfItsShowToTheEndOfItsHide) {
    rooms->ClearHistory();
    rooms->SetCurrentRoom(RoomType::mainMenu);
    auto* go = GameObject::Create("Options");
    go->AddComponent<RectTransform>()->StretchToParent();
    go->AddComponent<Win_Basic>();
    go->AddComponent<RoomListener>()->room = RoomType::options;
    WindowContainer* c = manager().CreateWindow(go);
    c->Show();
    // Show does not change the room by itself; the listener's room becomes current in the next
    // frame.
    EXPECT_EQ(rooms->GetCurrentRoom(), RoomType::mainMenu);
    frames(1);
    EXPECT_EQ(rooms->GetCurrentRoom(), RoomType::options);
    frames(30);
    manager().CloseWindow(c, nullptr);
    // Five frames are too few for the hide to finish, so options must still be current; the
    // further 0.2 seconds carry it to its end, and only then is the room popped.
    frames(5);
    EXPECT_EQ(rooms->GetCurrentRoom(), RoomType::options) << "still current while it hides";
    seconds(0.2f);
    EXPECT_EQ(rooms->GetCurrentRoom(), RoomType::mainMenu);
}

// ---- pictures of the covers midway ------------------------------------------------------

TEST_F(LoaderTest, TheCoversMidwayCoverTheScene) {
    auto& render = engine().system<RenderSystem>();
    const char* dir = std::getenv("PELLIX_SHOT_DIR");
    auto save = [&](const char* file) {
        // Pictures are written only when the environment variable names a directory; the pixel
        // checks run either way.
        if (!dir) return;
        std::filesystem::create_directories(dir);
        render.SaveScreenshot(std::string(dir) + "/" + file);
    };
    frames(1);
    const Color scene = render.ReadPixel(360, 640);
    EXPECT_GT(scene.b, 0.8f) << "scene A is blue";

    loader->LoadSceneWithBlackScreen("SceneB", RoomType::level, 1.0f, 1.0f, nullptr);
    seconds(0.5f);
    save("black-screen-fading-in.png");
    // Half of the 1 second fade has passed, so the blue must be clearly weaker than the bare
    // scene's but not yet gone. The wide bounds leave room for the shape of the fade.
    Color half = render.ReadPixel(360, 640);
    EXPECT_LT(half.b, scene.b - 0.2f);
    EXPECT_GT(half.b, 0.15f);
    ASSERT_TRUE(runUntil([&] { return has("closed"); }));
    frames(1);
    save("black-screen-full.png");
    EXPECT_LT(render.ReadPixel(360, 640).b, 0.05f);
    ASSERT_TRUE(runUntil([&] { return has("opened"); }));
    frames(1);
    EXPECT_GT(render.ReadPixel(360, 200).g, 0.7f) << "scene B is green";

    loader->LoadSceneWithCurtains("SceneA", RoomType::mainMenu);
    // The first change already left events named closed and opened, so has would find those at
    // once. Only the start carries a new name; the later steps are awaited by count: four events
    // from the first change, then start as the fifth, closed as the sixth and scene as the
    // seventh.
    ASSERT_TRUE(runUntil([&] { return has("start mainMenu"); }));
    seconds(0.5f);  // the curtains are down, the platform rises
    save("curtains-closing.png");
    ASSERT_TRUE(runUntil([&] { return events.size() >= 6; }));  // closed
    frames(1);
    save("curtains-closed.png");
    // This point lies near the left edge, where the curtain's red must show: plenty of red and
    // little green, unlike the green scene B behind it.
    Color curtain = render.ReadPixel(60, 640);
    EXPECT_GT(curtain.r, 0.2f);
    EXPECT_LT(curtain.g, 0.2f);
    ASSERT_TRUE(runUntil([&] { return events.size() >= 7; }));  // scene changed
    // Half of the 0.9 seconds that pass between the scene change and the opened event. Scene A is
    // blue by now, so little blue at the edge means the curtain still covers it.
    seconds(0.45f);
    save("curtains-opening.png");
    EXPECT_LT(render.ReadPixel(60, 640).b, 0.2f) << "the curtains are still down while the hero and platform leave";
}

}  // namespace
}  // namespace windowstest
