/*
 * Drives a level through its hub's events and its UI buttons, then checks what the level did in
 * reply. Most tests start a registered scene, invoke an event or press a button, and compare the
 * shared journal, the captured log, the time scale, the stored progress or the open windows with
 * what is expected. The loader used here writes its requests into the journal instead of being
 * watched through a real scene change. Journal and log collect lines from the moment they are
 * cleared or created, so where a test does that decides which lines it can see.
 */
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Prefs.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/level/ButtonNextLevel.h"
#include "game/level/ButtonPause.h"
#include "game/level/ButtonRestart.h"
#include "game/level/LevelMenuPanel.h"
#include "game/level/LevelNumber.h"
#include "game/level/GameHintsSettings.h"
#include "game/level/SendFailEventToLevelController.h"
#include "game/level/SendPellixFailEvent.h"
#include "LevelSessionFixtures.h"

namespace sessiontest {

// The probes add nothing to their schemas; what they contribute to the tests is the lines they
// write to the journal.
void SessionHero::describe(engine::Schema&) {}
ENGINE_REGISTER(SessionHero)
void SessionProbe::describe(engine::Schema&) {}
ENGINE_REGISTER(SessionProbe)
void SessionPausable::describe(engine::Schema&) {}
ENGINE_REGISTER(SessionPausable)

namespace {

using engine::Time;

// Compares whole lines, so "progress Start" finds nothing even when the journal holds "progress
// Start 1-3".
bool Contains(const std::string& line) {
    for (const auto& l : Journal())
        if (l == line) return true;
    return false;
}

// ---- level start ------------------------------------------------------------------------------

TEST_F(LevelSessionTest, TheConfigurePassReachesTheObjectsActiveAtStartInSceneOrder) {
    // A carries two probes, one of them disabled, and Hidden is switched off as a whole object, so
    // the scene separates a disabled component from an inactive object.
    RegisterLevel("Probes", [] {
        auto* a = engine::GameObject::Create("A");
        a->AddComponent<SessionProbe>();
        a->AddComponent<SessionProbe>()->setEnabled(false);  // disabled components are configured too
        auto* child = engine::GameObject::Create("A.child", a->transform());
        child->AddComponent<SessionProbe>();
        auto* hidden = engine::GameObject::Create("Hidden");
        hidden->AddComponent<SessionProbe>();
        hidden->SetActive(false);
        engine::GameObject::Create("B")->AddComponent<SessionProbe>();
    });
    StartLevel("Probes");
    // Every "configured" line comes before the first "level start" line, which shows two full
    // passes over the scene rather than both steps done object by object. A appears twice in each
    // pass for its two probes, the child follows its parent, and Hidden appears in neither.
    EXPECT_EQ(Journal(), (std::vector<std::string>{"Hero configured", "A configured", "A configured",
                                                   "A.child configured", "B configured", "A level start",
                                                   "A level start", "A.child level start", "B level start"}));
    // Compares addresses: the controller must hold the very hero found in the scene, not merely
    // one of the same type.
    EXPECT_EQ(controller->GetPellixController(), engine::FindObjectOfType<SessionHero>());

    // Emptying the journal drops the start's lines, and the two frames give a late pass the chance
    // to run, so an empty journal afterwards says something about Late alone.
    Journal().clear();
    engine::GameObject::Create("Late")->AddComponent<SessionProbe>();
    frames(2);
    EXPECT_TRUE(Journal().empty()) << "objects inactive at start or made later are not configured";
}

TEST_F(LevelSessionTest, TheLevelRunsFromTheConfigurePassUnlessTheCurtainsAreUp) {
    // Starting from 0 matters: with the scale already at 1, the check below would pass even if the
    // level start never touched it.
    Time::setTimeScale(0);  // as a won level leaves it
    StartLevel("L1_3");
    EXPECT_EQ(Time::timeScale(), 1.0f);
    EXPECT_FALSE(controller->WaitsForCurtains());
}

TEST_F(LevelSessionTest, BehindTheCurtainsGameTimeIsHeldUntilTheyHaveOpened) {
    loader.curtains = true;
    StartLevel("L1_3");
    EXPECT_EQ(Time::timeScale(), 0.0f) << "held, though the hub's configure started time";
    // With the scale at 0 a frame adds nothing to game time, so the two readings can be compared
    // for exact equality after 30 frames.
    const double before = Time::time();
    frames(30);
    EXPECT_EQ(Time::time(), before);
    loader.OpenCurtains();
    EXPECT_EQ(Time::timeScale(), 1.0f);
    EXPECT_FALSE(controller->WaitsForCurtains());
    // Opening the curtains changes only the scale; game time itself moves on with the next frame.
    frames(1);
    EXPECT_GT(Time::time(), before);
}

TEST_F(LevelSessionTest, APauseUnderTheCurtainsKeepsTheLevelStoppedUntilItsContinue) {
    loader.curtains = true;
    StartLevel("L1_3");
    // Losing the focus serves as the pause here, and it arrives while the curtains already hold
    // the scale at 0.
    engine.SetApplicationFocus(false);
    ASSERT_TRUE(hub->IsPaused());
    loader.OpenCurtains();
    EXPECT_EQ(Time::timeScale(), 0.0f) << "the pause window is still open";
    // Invoking with false is the continue. The pause began at scale 0, yet the continue must give
    // 1: the zero held for the curtains is not a scale to go back to, or the level would stay
    // frozen.
    hub->onPauseButton().invoke(false);
    EXPECT_EQ(Time::timeScale(), 1.0f);
}

TEST_F(LevelSessionTest, AWinUnderTheCurtainsKeepsTimeStoppedWhenTheyOpen) {
    loader.curtains = true;
    StartLevel("L1_3");
    // The win comes first, so two holds on time overlap. Opening the curtains may release only its
    // own, and the scale stays 0 for the level complete window.
    hub->onPellixExit().invoke();
    loader.OpenCurtains();
    EXPECT_EQ(Time::timeScale(), 0.0f);
}

// Level 1 of a chapter asks for no music, as L1_1 and L2_1 show. Later levels ask for a track
// named after their chapter, so L3_17 gives "chapter3_level".
TEST_F(LevelSessionTest, TheChapterMusicStartsFromTheSecondLevelOfAChapter) {
    struct Case {
        const char* scene;
        const char* music;  // null: none asked for
    } cases[] = {{"L1_1", nullptr}, {"L1_2", "chapter1_level"}, {"L2_1", nullptr}, {"L3_17", "chapter3_level"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.scene);
        // Created anew for each case and before the start, so a music line from the previous scene
        // cannot satisfy or spoil this one.
        engine::LogCapture log;
        StartLevel(c.scene);
        EXPECT_TRUE(log.contains("Инициализируем SoundManager..."));
        // One comparison covers both directions: the line must be there when a track is expected
        // and absent when the case holds null.
        EXPECT_EQ(log.contains("Try to play music"), c.music != nullptr);
        if (c.music) { EXPECT_TRUE(log.contains(std::string("Try to play music [") + c.music + "]")); }
    }
}

// Reporting depends on the furthest level started so far, not on a list of the levels seen. L1_3
// is reported and its repeat is not, and L1_2 stays silent although it was never started before,
// because it lies below 1-3.
TEST_F(LevelSessionTest, TheFirstStartOfALevelIsReportedOnce) {
    StartLevel("L1_3");
    StartLevel("L1_3");
    StartLevel("L1_2");  // below the furthest level started
    EXPECT_EQ(Count("progress Start 1-3"), 1);
    EXPECT_EQ(Count("progress Start 1-2"), 0);
    EXPECT_FALSE(Contains("custom first_level_start_38"));

    // The progress number counts on through the chapters: the 20 levels of chapter 1 plus 18 give
    // 38, the number in the custom event's name.
    StartLevel("L2_18");  // progress number 38
    EXPECT_EQ(Count("progress Start 2-18"), 1);
    EXPECT_EQ(Count("custom first_level_start_38"), 1);
}

TEST_F(LevelSessionTest, TheCurrentLevelIsTheDescriptionsLevelOfTheScene) {
    // The capture has to exist before the start, because the scene name and the level number are
    // logged while the level starts.
    engine::LogCapture log;
    StartLevel("L2_7");
    EXPECT_EQ(controller->GetCurrentLevel(), Level(2, 7));
    EXPECT_TRUE(log.contains("L2_7"));
    EXPECT_TRUE(log.contains("2-7"));
}

// ---- win --------------------------------------------------------------------------------------

TEST_F(LevelSessionTest, TheWinStoresTheLevelOpensTheNextAndShowsTheLevelCompleteWindow) {
    // The hook's result is what the win stores in rateShownAfterLevel, so returning true here
    // leads to the true expected below.
    LevelActionsController::Hooks().showRateWindow = [] { return true; };
    // Raises the count above 0 first; otherwise the zero expected after the win would prove no
    // reset.
    GameHintsSettings::IncFailCount();
    StartLevel("L1_3");
    hub->onStarFound().invoke(1);
    hub->onStarFound().invoke(2);
    // Drops the lines of the start and the stars, so that the exact list below holds only what the
    // win itself writes.
    Journal().clear();
    engine::LogCapture log;
    hub->onPellixExit().invoke();

    EXPECT_EQ(Time::timeScale(), 0.0f);
    EXPECT_EQ(Journal(), (std::vector<std::string>{"hero motion False", "progress Complete 1-3"}));
    // The stored value is the number of stars found, not their indices: stars 1 and 2 give 2.
    EXPECT_EQ(Stored({1, 3}).foundStars, 2);
    EXPECT_TRUE(Stored({1, 3}).completed);
    EXPECT_TRUE(Stored({1, 4}).available);
    EXPECT_TRUE(controller->LevelCompleteFlag());
    EXPECT_TRUE(controller->NewRecord());
    EXPECT_EQ(tempVariables->sessionPassedLevelsCounter, 1);
    EXPECT_TRUE(tempVariables->rateShownAfterLevel);
    EXPECT_EQ(GameHintsSettings::FailCount(), 0) << "the skip hints count afresh";
    EXPECT_TRUE(log.containsError("No sound for pellix_yahoo")) << "the win's sound is asked for";
    EXPECT_FALSE(log.contains("Глава кончилась!"));
    // The window is not looked for right after the event; it gets two frames to open.
    frames(2);
    EXPECT_EQ(OpenWindows().size(), 1u);
    EXPECT_EQ(WindowsMade("levelCompletePanel"), 1);
    frames(60);
    EXPECT_EQ(Time::timeScale(), 0.0f) << "time stays stopped until the next level starts";
}

TEST_F(LevelSessionTest, WithoutTheRatePromptTheWinRemembersItWasNotShown) {
    // The stale true makes the check meaningful: a win without the prompt has to write false, not
    // just leave the flag alone.
    tempVariables->rateShownAfterLevel = true;  // from an earlier level
    StartLevel("L1_3");
    hub->onPellixExit().invoke();
    EXPECT_FALSE(tempVariables->rateShownAfterLevel);
}

TEST_F(LevelSessionTest, StarRecordsKeepTheBest) {
    // A record needs more stars than the stored best, so 2 over 2 is none, and neither is a first
    // win with 0 stars. Completion is reported on the first win only: with 1 stored and 3 found, 3
    // is kept as a new record, but nothing is reported.
    struct Case {
        std::optional<int> stored;  // completed before with these stars
        int found;
        int kept;
        bool newRecord;
        bool reportsComplete;
    } cases[] = {
        {std::nullopt, 0, 0, false, true}, {std::nullopt, 2, 2, true, true}, {1, 3, 3, true, false},
        {3, 1, 3, false, false},           {2, 2, 2, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "stored " << c.stored.value_or(-1) << ", found " << c.found);
        // Without this, the result of one case would be the stored best of the next.
        progress->ClearLevelData();
        if (c.stored) Store({1, 5}, *c.stored, true);
        Journal().clear();
        StartLevel("L1_5");
        // Star indices start at 1 here, so c.found gives both the last index and the number of
        // stars; with 0 the loop does not run.
        for (int i = 1; i <= c.found; ++i) hub->onStarFound().invoke(i);
        hub->onPellixExit().invoke();
        EXPECT_EQ(Stored({1, 5}).foundStars, c.kept);
        EXPECT_EQ(controller->NewRecord(), c.newRecord);
        EXPECT_EQ(Contains("progress Complete 1-5"), c.reportsComplete);
    }
}

TEST_F(LevelSessionTest, TheLastLevelPassesTheChapterAndItsNextButtonPlaysTheComic) {
    // Levels 1 to 19 are stored as completed, so the win of level 20 is the one that finishes the
    // chapter.
    for (int l = 1; l <= 19; ++l) Store({1, l}, 1, true);
    engine::LogCapture log;
    StartLevel("L1_20");
    hub->onPellixExit().invoke();
    EXPECT_TRUE(log.contains("Глава кончилась!"));
    // Passing chapter 1 makes chapter 2 ready for unlocking and does not open it outright.
    EXPECT_EQ(chapters->GetChapterState(1), IChaptersSettings::ChapterState::passed);
    EXPECT_EQ(chapters->GetChapterState(2), IChaptersSettings::ChapterState::readyForUnlock);
    EXPECT_FALSE(log.contains("Пройдены все уровни")) << "chapters 2 and 3 are still to play";
    frames(2);
    EXPECT_EQ(WindowsMade("levelCompletePanel"), 1);

    Journal().clear();
    // The button is made after the level has started, so it has to find the won level without the
    // configure pass. It saves chapter 1, level 20 for the comic before the comic's scene is asked
    // for.
    engine::GameObject::Create("Next")->AddComponent<ButtonNextLevel>()->NextLevelButton();
    EXPECT_EQ(engine::Prefs::GetString("ComicsLevel"), R"({"chapterNum":1,"levelNum":20})");
    EXPECT_EQ(Journal(), (std::vector<std::string>{"black ComicBook comicBook 1 1"}));
}

TEST_F(LevelSessionTest, WinningTheLastOpenLevelOfTheGameCancelsTheNotifications) {
    // None of the second chapter's levels is stored here, yet the win must count as passing all
    // levels. The difference from the test above lies in this chapter list and its extra flag.
    chapters->chapters = {MakeChapter(1), MakeChapter(2, 20, true)};
    for (int l = 1; l <= 19; ++l) Store({1, l}, 3, true);
    engine::LogCapture log;
    StartLevel("L1_20");
    hub->onPellixExit().invoke();
    EXPECT_TRUE(log.contains("Пройдены все уровни, сбрасываем уведомления"));
    EXPECT_EQ(Count("cancel notifications"), 1);
}

TEST_F(LevelSessionTest, ALevelSceneTheDescriptionDoesNotListPlaysButStoresNothing) {
    RegisterLevel("Sandbox");
    engine::LogCapture log;
    StartLevel("Sandbox");
    EXPECT_TRUE(log.containsError("Sandbox"));
    // An unlisted scene leaves the current level equal to a default Level, and this is the value
    // that the next-level choice further down has to cope with.
    EXPECT_EQ(controller->GetCurrentLevel(), Level());
    hub->onPellixExit().invoke();
    EXPECT_TRUE(progress->GetLevelsSavedData().saveData.empty());
    // The win still takes effect in the running level; only the storing is skipped, because there
    // is no level to store it under.
    EXPECT_TRUE(controller->LevelCompleteFlag());
    Journal().clear();
    // With no known level there is no next one and no chapter grid to choose, so the way on falls
    // back to the chapter selection.
    ButtonNextLevel::LoadNextLevel(controller->GetCurrentLevel(), true);
    EXPECT_EQ(Journal(), (std::vector<std::string>{"load ChapterSelect chapterSelect"}));
}

// ---- fail ---------------------------------------------------------------------------------------

TEST_F(LevelSessionTest, AFailEndReloadsTheLevelBehindTheBlackScreen) {
    RegisterLevel("Fails", [] { engine::GameObject::Create("Listener")->AddComponent<SessionProbe>(); });
    StartLevel("Fails");
    // A scale of 0.5 is neither the stopped 0 nor the normal 1, so if the fail set either of them,
    // the check at the end would show it.
    Time::setTimeScale(0.5f);
    Journal().clear();
    engine::LogCapture log;
    hub->onPellixFailStart().invoke(PellixFailType::pellixFalls);
    EXPECT_TRUE(log.contains("OnPellixFailStart:pellixFalls"));
    EXPECT_TRUE(hub->IsFailing());
    // The start only marks the level as failing; the end sent through the controller is what
    // pauses the listeners, stops the hero and asks for the reload, in the order listed below.
    controller->SetFailEvent(PellixFailType::pellixFalls);
    EXPECT_TRUE(log.contains("OnPellixFailEnd:pellixFalls"));
    EXPECT_EQ(Journal(), (std::vector<std::string>{"Listener fail start pellixFalls", "Listener onPause True",
                                                   "hero motion False", "black Fails level 0.5 1"}));
    EXPECT_EQ(Time::timeScale(), 0.5f) << "the fail end's pause is the event only";
    EXPECT_TRUE(OpenWindows().empty());
}

TEST_F(LevelSessionTest, TheFailSendersStartAndEndAFailOfTheirKind) {
    RegisterLevel("Senders", [] {
        // The two senders split one fail: this one sends only the start, and the kind it reports
        // comes from its failType field.
        engine::GameObject::Create("Starter")->AddComponent<SendPellixFailEvent>()->failType = PellixFailType::pellixSpider;
    });
    StartLevel("Senders");
    engine::LogCapture log;
    engine::FindObjectOfType<SendPellixFailEvent>()->SendFailEvent();
    EXPECT_TRUE(log.contains("OnPellixFailStart:pellixSpider"));

    // Made after the configure pass: it finds the level itself.
    auto* ender = engine::GameObject::Create("Ender")->AddComponent<SendFailEventToLevelController>();
    ender->failType = PellixFailType::pellixSpider;
    ender->SendFailEvent();
    EXPECT_TRUE(log.contains("OnPellixFailEnd:pellixSpider"));
    EXPECT_EQ(Count("black Senders level 0.5 1"), 1);
}

TEST_F(LevelSessionTest, AFailEndWithoutListenersDoesNothing) {
    StartLevel("L1_3");
    // Clearing comes after the level start, so that listeners added during the start are removed
    // too.
    hub->onPellixFailEnd().clear();
    engine::LogCapture log;
    controller->SetFailEvent(PellixFailType::pellixFalls);
    EXPECT_FALSE(log.contains("OnPellixFailEnd"));
    EXPECT_FALSE(hub->IsLeaving());
}

// ---- each flow runs once ------------------------------------------------------------------------

TEST_F(LevelSessionTest, EachFlowRunsOnceAndTheFirstOneWins) {
    // Each case puts the level into a state with its first flow (won, failing, paused or being
    // left), then tries a second flow which that state must refuse. The refusal has to log its
    // reason and change nothing else, so every line names both the flow and the state that blocked
    // it.
    struct Case {
        const char* name;
        std::function<void(LevelActionsController&)> first;
        std::function<void(LevelActionsController&)> second;
        const char* ignoredLine;
    } cases[] = {
        {"second exit", [](auto& h) { h.onPellixExit().invoke(); }, [](auto& h) { h.onPellixExit().invoke(); },
         "OnPellixExit ignored: the level is already won"},
        {"fail start after the win", [](auto& h) { h.onPellixExit().invoke(); },
         [](auto& h) { h.onPellixFailStart().invoke(PellixFailType::pellixBurn); },
         "OnPellixFailStart:pellixBurn ignored: the level is won"},
        {"fail start during a fail", [](auto& h) { h.onPellixFailStart().invoke(PellixFailType::pellixFalls); },
         [](auto& h) { h.onPellixFailStart().invoke(PellixFailType::pellixBurn); },
         "OnPellixFailStart:pellixBurn ignored: a fail is already running"},
        {"second fail end", [](auto& h) { h.onPellixFailEnd().invoke(PellixFailType::pellixFalls); },
         [](auto& h) { h.onPellixFailEnd().invoke(PellixFailType::pellixFalls); },
         "OnPellixFailEnd:pellixFalls ignored: the level is already being left"},
        {"fail end after the win", [](auto& h) { h.onPellixExit().invoke(); },
         [](auto& h) { h.onPellixFailEnd().invoke(PellixFailType::pellixUFO); },
         "OnPellixFailEnd:pellixUFO ignored: the level is won"},
        {"exit during a fail", [](auto& h) { h.onPellixFailStart().invoke(PellixFailType::pellixFalls); },
         [](auto& h) { h.onPellixExit().invoke(); }, "OnPellixExit ignored: a fail is running"},
        {"second pause", [](auto& h) { h.onPauseButton().invoke(true); }, [](auto& h) { h.onPauseButton().invoke(true); },
         "Pause ignored: the pause window is already open"},
        {"pause after the win", [](auto& h) { h.onPellixExit().invoke(); }, [](auto& h) { h.onPauseButton().invoke(true); },
         "Pause ignored: the level is won"},
        {"second restart", [](auto& h) { h.onRestartButton().invoke(); }, [](auto& h) { h.onRestartButton().invoke(); },
         "OnRestartButton ignored: the level is already being left"},
        {"restart after a fail end", [](auto& h) { h.onPellixFailEnd().invoke(PellixFailType::pellixFalls); },
         [](auto& h) { h.onRestartButton().invoke(); }, "OnRestartButton ignored: the level is already being left"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Several cases win 1-3, so the stored progress is emptied to give each case the same
        // start.
        progress->ClearLevelData();
        StartLevel("L1_3");
        frames(30);  // windows of the case before have gone with their scene
        c.first(*hub);
        frames(2);
        // The snapshots are taken two frames after the first flow, so that the window it opens
        // already belongs to the "before" state and is not blamed on the second flow.
        const auto journalBefore = Journal();
        const auto windowsBefore = OpenWindows();
        // The whole saved state as one string, so a change to any level in it would show, not only
        // one to 1-3.
        const auto storedBefore = progress->GetLevelsSavedData().ToJSON();
        const float timeBefore = Time::timeScale();
        // Starts after the first flow, so the ignored line can only come from the second.
        engine::LogCapture log;
        c.second(*hub);
        // Gives a flow that was wrongly let through the time to open a window before the
        // comparison.
        frames(2);
        EXPECT_TRUE(log.contains(c.ignoredLine)) << (log.texts().empty() ? "" : log.texts().back());
        EXPECT_EQ(Journal(), journalBefore);
        EXPECT_EQ(OpenWindows(), windowsBefore);
        EXPECT_EQ(progress->GetLevelsSavedData().ToJSON(), storedBefore);
        EXPECT_EQ(Time::timeScale(), timeBefore);
    }
}

// ---- pause ----------------------------------------------------------------------------------------

TEST_F(LevelSessionTest, PauseStopsTimeTellsThePausableObjectsAndContinueGivesBackTheScaleItFound) {
    RegisterLevel("Pausing", [] {
        auto* touch = engine::GameObject::Create("Touch");
        touch->AddComponent<SessionPausable>();
        touch->AddComponent<SessionProbe>();  // a second behaviour: the object is told twice
        // The inactive Idle must not appear in the journal at all; the exact lists below would
        // show it if it were told.
        engine::GameObject::Create("Idle")->AddComponent<SessionPausable>()->gameObject()->SetActive(false);
    });
    StartLevel("Pausing");
    EXPECT_EQ(Count("Touch paused False"), 2) << "the configure pass starts the pausable objects";
    // An unusual scale tells restoring from resetting: the continue has to bring back 0.5, where a
    // fixed 1 would fail.
    Time::setTimeScale(0.5f);
    Journal().clear();
    engine::GameObject::Create("PauseButton")->AddComponent<ButtonPause>()->Pause();
    EXPECT_EQ(Time::timeScale(), 0.0f);
    // The pausable objects are told before the hub's onPause event goes out, and Touch is told
    // once for each of its two behaviours. The continue below keeps the same order.
    EXPECT_EQ(Journal(), (std::vector<std::string>{"Touch paused True", "Touch paused True", "Touch onPause True"}));
    frames(2);
    ASSERT_EQ(OpenWindows().size(), 1u);
    // Finding the text at position 0 makes this a prefix test, so whatever follows the panel's
    // name does not matter.
    EXPECT_EQ(OpenWindows()[0].rfind("levelPausePanel", 0), 0u);

    // The pause window's continue button.
    Journal().clear();
    auto* window = WindowsSystem::WindowsManager::instance()->Top();
    auto* button = window->GetContent()->transform()->Find("Box/Continue")->gameObject()->GetComponent<engine::Button>();
    button->Press();
    EXPECT_EQ(Time::timeScale(), 0.0f) << "the level waits for the window to hide";
    // Time returns only once the window has gone, so the test runs frames until then, within a
    // limit, before it reads the scale and the journal.
    ASSERT_TRUE(runUntil([&] { return OpenWindows().empty(); }, 120));
    EXPECT_EQ(Time::timeScale(), 0.5f);
    EXPECT_EQ(Journal(), (std::vector<std::string>{"Touch paused False", "Touch paused False", "Touch onPause False"}));
}

// While the scale is 0 the button asks for a continue rather than a pause. The hub refuses it
// because no pause is open; otherwise a press under the curtains would set the level running
// behind them.
TEST_F(LevelSessionTest, ThePauseButtonWhileTimeIsHeldElsewhereDoesNotStartIt) {
    loader.curtains = true;
    StartLevel("L1_3");
    engine::LogCapture log;
    engine::GameObject::Create("PauseButton")->AddComponent<ButtonPause>()->Pause();
    EXPECT_TRUE(log.contains("Continue ignored: nothing is paused"));
    EXPECT_EQ(Time::timeScale(), 0.0f);
    frames(2);
    EXPECT_TRUE(OpenWindows().empty());
}

TEST_F(LevelSessionTest, LosingTheFocusPausesDuringPlayButNotAfterTheWin) {
    StartLevel("L1_3");
    engine.SetApplicationFocus(false);
    EXPECT_TRUE(hub->IsPaused());
    engine.SetApplicationFocus(true);
    EXPECT_TRUE(hub->IsPaused()) << "regaining the focus does nothing";
    frames(2);
    EXPECT_EQ(OpenWindows().size(), 1u);

    // Starting again gives a level that is neither paused nor won, so the second half does not
    // inherit the pause above.
    StartLevel("L1_3");
    hub->onPellixExit().invoke();
    engine::LogCapture log;
    engine.SetApplicationFocus(false);
    EXPECT_FALSE(hub->IsPaused());
    // Not even "Pause ignored" may be logged. A pause asked for through the button after a win
    // does log that line, so the loss of focus must stop before it reaches the pause flow.
    EXPECT_FALSE(log.contains("Pause"));
}

// ---- restart and next level ------------------------------------------------------------------------

TEST_F(LevelSessionTest, RestartReloadsTheLevelPlainlyThroughTheHubOrBehindTheBlackScreen) {
    // Without the fade the request is a plain load through the hub; with it, the same scene is
    // asked for behind the black screen.
    struct Case {
        bool withFadeToBlack;
        const char* load;
    } cases[] = {{false, "load L1_3 level"}, {true, "black L1_3 level 0.5 1"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.withFadeToBlack);
        StartLevel("L1_3");
        Journal().clear();
        auto* restart = engine::GameObject::Create("Restart")->AddComponent<ButtonRestart>();
        restart->withFadeToBlack = c.withFadeToBlack;
        restart->RestartButton();
        // The second press must add nothing: the list below holds exactly one request, in both
        // variants.
        restart->RestartButton();
        EXPECT_EQ(Journal(), (std::vector<std::string>{c.load}));
    }
}

// A way out whose scene the loader refuses leaves the level as it was: the same way, tried again
// once the scene is there, goes through.
TEST_F(LevelSessionTest, AWayOutTheLoaderRefusesCanBeTakenAgain) {
    struct Case {
        const char* name;
        // Takes the controller as well as the hub, because a fail end is sent through the
        // controller.
        std::function<void(LevelActionsController&, LevelController&)> leave;
        const char* load;
    } cases[] = {
        {"fail end",
         [](LevelActionsController& h, LevelController& c) {
             h.onPellixFailStart().invoke(PellixFailType::pellixFalls);
             c.SetFailEvent(PellixFailType::pellixFalls);
         },
         "black L1_3 level 0.5 1"},
        {"restart", [](LevelActionsController& h, LevelController&) { h.onRestartButton().invoke(); }, "load L1_3 level"},
        {"restart behind the black screen",
         [](LevelActionsController&, LevelController&) {
             auto* restart = engine::GameObject::Create("Restart")->AddComponent<ButtonRestart>();
             restart->withFadeToBlack = true;
             restart->RestartButton();
         },
         "black L1_3 level 0.5 1"},
        {"next level",
         [](LevelActionsController& h, LevelController&) {
             h.onPellixExit().invoke();
             engine::GameObject::Create("Next")->AddComponent<ButtonNextLevel>()->NextLevelButton();
         },
         "load L1_4 level"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        StartLevel("L1_3");
        // Both the level's own scene and the next one are missing, so this one setting refuses the
        // reloads as well as the step to L1_4.
        loader.missing = {"L1_3", "L1_4"};
        c.leave(*hub, *controller);
        // A refused way out must not leave the level marked as being left, since that mark makes
        // the hub ignore further tries.
        EXPECT_FALSE(hub->IsLeaving());
        loader.missing.clear();
        Journal().clear();
        // Runs the same steps on the same level again. For "next level" the repeated exit is
        // ignored because the level is already won, and the new button does the leaving.
        c.leave(*hub, *controller);
        EXPECT_TRUE(hub->IsLeaving());
        // Counts one line instead of comparing the whole journal, because a way out may write
        // other lines, such as the hero's stop.
        EXPECT_EQ(Count(c.load), 1) << (Journal().empty() ? "" : Journal().back());
    }
}

TEST_F(LevelSessionTest, ARefusedNextLevelLeavesTimeStoppedAfterTheWin) {
    StartLevel("L1_3");
    hub->onPellixExit().invoke();
    // Set after the win, so only the next-level request meets the missing scene.
    loader.missing = {"L1_4"};
    engine::GameObject::Create("Next")->AddComponent<ButtonNextLevel>()->NextLevelButton();
    EXPECT_EQ(Count("refused L1_4"), 1);
    // A next level that does load sets the scale back to 1. After a refusal the won level is still
    // on screen and must not start running under its window.
    EXPECT_EQ(Time::timeScale(), 0.0f);
}

TEST_F(LevelSessionTest, TheNextLevelButtonLeavesForTheNextLevelOrTheLevelGrid) {
    // The way on depends on the level and on the win: L1_3 leads to L1_4, while L1_20 without a
    // win goes to the level grid instead of the comic.
    struct Case {
        const char* scene;
        bool win;
        bool rateShown;
        const char* load;
        float timeScale;
    } cases[] = {
        {"L1_3", true, false, "load L1_4 level", 1},
        {"L1_3", true, true, "load L1_4 level", 0},  // the rate prompt holds time
        {"L2_19", true, false, "load L2_20 level", 1},
        {"L1_20", false, false, "load LevelSelectChapter1 levelSelect", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.scene << (c.rateShown ? " after the rate prompt" : ""));
        StartLevel(c.scene);
        // The case without a win stops time by hand, so the 1 expected after the press has to come
        // from the button.
        if (c.win) hub->onPellixExit().invoke();
        else Time::setTimeScale(0);
        // Has to follow the win, because the win overwrites this flag with its own result.
        tempVariables->rateShownAfterLevel = c.rateShown;
        Journal().clear();
        engine::LogCapture log;
        auto* next = engine::GameObject::Create("Next")->AddComponent<ButtonNextLevel>();
        next->NextLevelButton();
        next->NextLevelButton();
        EXPECT_EQ(Journal(), (std::vector<std::string>{c.load}));
        EXPECT_EQ(Time::timeScale(), c.timeScale);
        // The log line about skipping the ad must appear exactly in the case where the rate prompt
        // was shown.
        EXPECT_EQ(log.contains("Было показано окно рейтинга, не показываем интерстишиал"), c.rateShown);
    }
}

// ---- panel and number --------------------------------------------------------------------------------

TEST_F(LevelSessionTest, AStarInThePanelLightsItsSlot) {
    // Each slot has its lit picture as first child, switched off at first; lighting a star means
    // switching that child on.
    RegisterLevel("Panel", [] {
        auto* panel = engine::GameObject::Create("Panel");
        auto* stars = engine::GameObject::Create("Stars", panel->transform());
        for (int i = 0; i < 3; ++i) {
            auto* slot = engine::GameObject::Create("Slot" + std::to_string(i), stars->transform());
            engine::GameObject::Create("Lit", slot->transform())->SetActive(false);
        }
        panel->AddComponent<LevelMenuPanel>()->starsRoot.reset(stars);
    });
    StartLevel("Panel");
    auto* panel = engine::FindObjectOfType<LevelMenuPanel>();
    auto lit = [&](int i) { return panel->GetStar(i)->GetChild(0)->gameObject()->activeSelf(); };
    // Panel slots count from 0, so 1 is the middle one, and a dark slot on either side shows that
    // only the named slot changes.
    hub->onStarInPanel().invoke(1);
    EXPECT_FALSE(lit(0));
    EXPECT_TRUE(lit(1));
    EXPECT_FALSE(lit(2));
    EXPECT_EQ(panel->GetStar(2)->gameObject()->name(), "Slot2");

    engine::LogCapture log;
    // Three slots allow 0 to 2, so 3 and -1 lie just outside at either end. Each logs one error
    // and does no more harm than that.
    hub->onStarInPanel().invoke(3);
    hub->onStarInPanel().invoke(-1);
    EXPECT_EQ(log.errorCount(), 2);
    EXPECT_EQ(panel->GetStar(3), nullptr);
}

TEST_F(LevelSessionTest, TheLevelNumberShowsOneDigitPicturePerDigit) {
    // No level is started: the component is built by hand and asked directly, so only the
    // splitting into digits is tested.
    auto* go = engine::GameObject::Create("Number");
    auto* number = go->AddComponent<LevelNumber>();
    for (int i = 0; i < 3; ++i)
        number->digits.emplace_back(engine::GameObject::Create("D" + std::to_string(i), go->transform())->AddComponent<engine::Image>());
    // The sprite for a digit sits at the index equal to that digit, and the comparison in the loop
    // below relies on it.
    for (int d = 0; d < 10; ++d) number->digitSprites.push_back(engine::Sprite::Load("level/digit_" + std::to_string(d)));
    // Places fill from the left and the unused ones are hidden: 7 shows one picture, 20 shows a 2
    // and a 0, and 105 shows all three with the zero in the middle.
    struct Case {
        int number;
        std::vector<int> shown;  // digit per shown place
    } cases[] = {{7, {7}}, {12, {1, 2}}, {20, {2, 0}}, {105, {1, 0, 5}}};
    // The same component goes through all the numbers, so the growing lengths also check that a
    // place hidden for 7 comes back for 12 and 105.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.number);
        number->SetNumber(c.number);
        for (size_t i = 0; i < 3; ++i) {
            engine::Image* image = number->digits[i].get();
            EXPECT_EQ(image->gameObject()->activeSelf(), i < c.shown.size());
            // The sprite of a hidden place is not checked, since nobody sees it and it may still
            // be an old one.
            if (i < c.shown.size()) { EXPECT_EQ(image->sprite, number->digitSprites[size_t(c.shown[i])]); }
        }
    }
}

}  // namespace
}  // namespace sessiontest
