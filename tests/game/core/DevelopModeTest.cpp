// Developer mode: the stored switch and its listeners, the hero's speed button, the level-complete
// cheat button, opening levels and the developer options.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "GameCoreFixtures.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Schema.h"
#include "engine/ui/Text.h"
#include "game/core/DevelopLevel.h"
#include "game/core/DebugController.h"
#include "game/core/DevelopMode.h"
#include "game/core/GameManager.h"
#include "game/core/GameStateTools.h"
#include "game/core/Options.h"
#include "game/level/ChaptersSettings.h"
#include "game/level/ILevelActionsController.h"
#include "game/level/ILevelController.h"
#include "game/level/LevelDataStorage.h"
#include "game/level/LevelFakes.h"
#include "game/level/PellixController.h"

using engine::Prefs;
using Level = ILevelDataStorage::Level;

namespace developmodetest {

/// A level in the scene with just a hub whose exits are counted.
class FakeLevel : public engine::Behaviour, public leveltest::FakeLevel {
    // Lets the fake be added to a game object like a real level component, so code that searches
    // the scene for a level can find it.
    ENGINE_COMPONENT(FakeLevel)
public:
    int exits = 0;
    FakeLevel() { level = {1, 1}; }
    // The subscription is made in Awake, so a level is already counting when AddComponent returns
    // it from an active object.
    void Awake() override { hub.onPellixExit().add([this] { ++exits; }); }
};
// The fake has no fields to load from scene data, so its schema stays empty.
void FakeLevel::describe(engine::Schema&) {}
ENGINE_REGISTER(FakeLevel)

ChaptersSettings::Chapter MakeChapter(int num) {
    ChaptersSettings::Chapter c;
    c.chapterNum = num;
    // Every chapter gets levels 1 to 20 with scene names such as L2_5. Tests that pass a whole
    // chapter rely on this length.
    for (int l = 1; l <= 20; ++l) {
        ChaptersSettings::Level level;
        level.levelNum = l;
        level.levelSceneName = "L" + std::to_string(num) + "_" + std::to_string(l);
        c.levels.push_back(level);
    }
    return c;
}

// The base class installs empty in-memory preferences before this constructor runs, so the
// services made here start without any stored progress or options.
class DevelopModeTest : public gamecoretest::StoreTest {
protected:
    DevelopModeTest() {
        // The multiplier is static and outlives a test. It is set back to 1 here and in the
        // destructor, so neither an earlier nor a later test sees a changed speed.
        DevelopMode::pellixSpeedMult = 1;
        // Instance hands out a more general type; the cast reaches the concrete manager, whose
        // setters put the services in place.
        holder = dynamic_cast<GameManager*>(GameManager::Instance());
        options = std::make_shared<Options>();
        holder->SetOptions(options);
        auto store = std::make_shared<LevelDataStorage>();
        // The manager shares ownership of the store, so this plain pointer is just a shortcut for
        // the tests.
        progress = store.get();
        holder->SetLevelDataStorage(store);
        chapters = engine::GameObject::Create("ChaptersSettings")->AddComponent<ChaptersSettings>();
        chapters->chapters = {MakeChapter(1), MakeChapter(2)};
        holder->SetChaptersSettings(chapters);
        // Added after the other services are set, so the rules component finds them in the manager
        // from its first moment.
        tools = holder->gameObject()->AddComponent<GameStateTools>();
        holder->SetGameStateTools(tools);
    }
    ~DevelopModeTest() override { DevelopMode::pellixSpeedMult = 1; }

    engine::Text* label(const std::string& name) {
        return engine::GameObject::Create(name)->AddComponent<engine::Text>();
    }
    // Completes levels 1 up to the given number with 2 stars each, leaving the rest of the chapter
    // untouched.
    void Pass(int chapter, int levels) {
        for (int l = 1; l <= levels; ++l) progress->SetLevelComplete(Level(chapter, l), 2);
    }

    // Declared first among the members, so the engine exists before the constructor body creates
    // objects and is destroyed after the other members.
    engine::Engine engine;
    GameManager* holder = nullptr;
    std::shared_ptr<Options> options;
    LevelDataStorage* progress = nullptr;
    ChaptersSettings* chapters = nullptr;
    GameStateTools* tools = nullptr;
};

TEST_F(DevelopModeTest, SwitchStoresTheStateAndTellsEveryListener) {
    engine::LogCapture log;
    auto* listener = engine::GameObject::Create("listener")->AddComponent<DevelopModeListener>();
    std::vector<std::string> heard;
    listener->onDevelopModeOn.AddListener([&] { heard.push_back("on"); });
    listener->onDevelopModeOff.AddListener([&] { heard.push_back("off"); });
    // The callbacks were attached after the component had been enabled, so it is switched off and
    // on to make it report the current state to them. That gives the first "off" in the list.
    listener->setEnabled(false);
    listener->setEnabled(true);  // the current state at once, and still one subscription
    EXPECT_FALSE(DevelopMode::IsDevelopMode());
    auto* mode = engine::GameObject::Create("panel")->AddComponent<DevelopMode>();
    mode->SwitchDevelopMode();
    EXPECT_EQ(Prefs::GetInt("DevelopMode", -1), 1);
    EXPECT_TRUE(DevelopMode::IsDevelopMode());
    mode->SwitchDevelopMode();
    EXPECT_EQ(Prefs::GetInt("DevelopMode", -1), 0);
    // One entry comes from enabling and one from each of the two switches. A doubled subscription
    // would show up as repeated entries.
    EXPECT_EQ(heard, (std::vector<std::string>{"off", "on", "off"}));
    EXPECT_TRUE(log.contains("DevelopMode:True"));
    EXPECT_TRUE(log.contains("DevelopMode:False"));
    // A destroyed listener has to drop its subscription: the third switch still happens, but the
    // list stays at 3 entries.
    engine.DestroyImmediate(listener->gameObject());
    mode->SwitchDevelopMode();
    EXPECT_EQ(heard.size(), 3u);
}

TEST_F(DevelopModeTest, CheatButtonShowsOnlyInDeveloperMode) {
    struct Case {
        std::optional<int> stored;
        bool on;
        int errors;
    };
    // Only a stored 1 turns the mode on. A missing entry and 0 are quietly off, while 2 is off and
    // logs an error.
    const Case cases[] = {{std::nullopt, false, 0}, {0, false, 0}, {1, true, 0}, {2, false, 1}};
    for (const Case& c : cases) {
        // Clearing the store gives the first case a truly missing entry and keeps the later ones
        // from inheriting a value.
        Prefs::DeleteAll();
        if (c.stored) Prefs::SetInt("DevelopMode", *c.stored);
        // The capture opens before the button exists, so the expected count covers both the
        // button's own start and the query that follows.
        engine::LogCapture log;
        auto* button = engine::GameObject::Create("debugButton")->AddComponent<DebugLevelCompleteButton>();
        EXPECT_EQ(DevelopMode::IsDevelopMode(), c.on) << c.stored.value_or(-1);
        EXPECT_EQ(button->gameObject()->activeSelf(), c.on) << c.stored.value_or(-1);
        EXPECT_EQ(log.errorCount(), c.errors) << c.stored.value_or(-1);
    }
    // A text entry "1" is not the integer 1, so the mode reads as off.
    Prefs::SetString("DevelopMode", "1");
    EXPECT_FALSE(DevelopMode::IsDevelopMode());
}

TEST_F(DevelopModeTest, CheatButtonWinsTheRunningLevel) {
    Prefs::SetInt("DevelopMode", 1);
    auto* button = engine::GameObject::Create("debugButton")->AddComponent<DebugLevelCompleteButton>();
    engine::LogCapture log;
    // With no level in the scene the button logs one error and does nothing else.
    button->LevelCompleteButton();
    EXPECT_EQ(log.errorCount(), 1);
    auto* level = engine::GameObject::Create("level")->AddComponent<FakeLevel>();
    // The win travels through the level's hub as the hero's exit event, which the fake counts.
    button->LevelCompleteButton();
    EXPECT_EQ(level->exits, 1);
}

TEST_F(DevelopModeTest, SpeedButtonCyclesTheHerosMultiplier) {
    Prefs::SetInt("DevelopMode", 1);
    auto* hero = engine::GameObject::Create("pellix")->AddComponent<PellixController>();
    engine::Text* text = label("speedLabel");
    auto* panelObject = engine::GameObject::Create("developLevel");
    // The object stays inactive until its label is linked, because the panel writes the text as
    // soon as it wakes.
    panelObject->SetActive(false);
    auto* panel = panelObject->AddComponent<DevelopLevel>();
    panel->speedButtonText = text;
    DevelopMode::pellixSpeedMult = 3;
    // The hero was created while the multiplier was 1, so a 3 on it now proves that the waking
    // panel passes the stored value on.
    panelObject->SetActive(true);
    EXPECT_EQ(hero->speedMult, 3);
    EXPECT_EQ(text->text, "Pellix Speed: 3");
    struct Step {
        int from, to;
    };
    // The cycle runs 1, 3, 5 and back to 1. The values 2 and 0 lie outside it and lead to 1 as
    // well.
    for (Step s : {Step{1, 3}, Step{3, 5}, Step{5, 1}, Step{2, 1}, Step{0, 1}}) {
        DevelopMode::pellixSpeedMult = s.from;
        panel->SetPellixSpeed();
        EXPECT_EQ(DevelopMode::pellixSpeedMult, s.to) << s.from;
        EXPECT_EQ(hero->speedMult, s.to) << s.from;
        EXPECT_EQ(text->text, "Pellix Speed: " + std::to_string(s.to)) << s.from;
    }
}

TEST_F(DevelopModeTest, HeroTakesTheMultiplierOnlyInDeveloperMode) {
    // A hero reads the multiplier when its component is added. Outside developer mode the 5 is
    // ignored and the hero keeps 1.
    DevelopMode::pellixSpeedMult = 5;
    EXPECT_EQ(engine::GameObject::Create("a")->AddComponent<PellixController>()->speedMult, 1);
    Prefs::SetInt("DevelopMode", 1);
    EXPECT_EQ(engine::GameObject::Create("b")->AddComponent<PellixController>()->speedMult, 5);
    // A panel outside developer mode leaves the hero alone.
    Prefs::SetInt("DevelopMode", 0);
    auto* hero = engine::GameObject::Create("c")->AddComponent<PellixController>();
    engine::Text* text = label("speedLabel");
    auto* panelObject = engine::GameObject::Create("developLevel");
    panelObject->SetActive(false);
    panelObject->AddComponent<DevelopLevel>()->speedButtonText = text;
    panelObject->SetActive(true);
    // The static multiplier is still 5 here, so a panel that skipped the mode check would have
    // changed both the hero and the label.
    EXPECT_EQ(hero->speedMult, 1);
    EXPECT_EQ(text->text, "");
}

TEST_F(DevelopModeTest, OpenLevelsCompletesTheNextLevelNotYetPassed) {
    Pass(1, 20);
    Pass(2, 7);
    engine::Text* text = label("opened");
    auto* panelObject = engine::GameObject::Create("panel");
    panelObject->SetActive(false);
    auto* mode = panelObject->AddComponent<DevelopMode>();
    mode->openedLevelsText = text;
    panelObject->SetActive(true);
    // Chapter 1 is full and chapter 2 ends at level 7, so the next level on offer is 2-8.
    EXPECT_EQ(text->text, "Открыть: 2-8");
    mode->OpenLevels();
    const auto saved = progress->GetLevelsSavedData();
    // The level is completed with 0 stars and the following one becomes available, which moves the
    // label on to 2-9.
    EXPECT_TRUE(saved.GetLevelSavedData(Level(2, 8)).completed);
    EXPECT_EQ(saved.GetLevelSavedData(Level(2, 8)).foundStars, 0);
    EXPECT_TRUE(saved.GetLevelSavedData(Level(2, 9)).available);
    EXPECT_EQ(text->text, "Открыть: 2-9");
}

TEST_F(DevelopModeTest, OpenLevelsWithEveryChapterPassedChangesNothing) {
    Pass(1, 20);
    Pass(2, 20);
    // Comparing the saved data as JSON before and after catches a change to any record, not just
    // to the last level.
    const std::string before = progress->GetLevelsSavedData().ToJSON();
    engine::Text* text = label("opened");
    auto* mode = engine::GameObject::Create("panel")->AddComponent<DevelopMode>();
    // The label is linked after the component woke, so its text has to come from the calls below.
    mode->openedLevelsText = text;
    // Level 0-0 stands for "nothing left to open"; it is no real level, as chapters and levels
    // count from 1.
    EXPECT_EQ(mode->GetNextLockedLevel(), Level(0, 0));
    mode->OpenLevels();
    EXPECT_EQ(progress->GetLevelsSavedData().ToJSON(), before);
    EXPECT_EQ(text->text, "Все уровни открыты");
}

TEST_F(DevelopModeTest, OpenLevelsAtAChaptersLastLevelPassesTheChapter) {
    Pass(1, 19);
    // No label is linked here, so opening a level must also work without one.
    auto* mode = engine::GameObject::Create("panel")->AddComponent<DevelopMode>();
    mode->OpenLevels();
    EXPECT_TRUE(progress->GetLevelsSavedData().GetLevelSavedData(Level(1, 20)).completed);
    // Completing level 20 is enough to turn the chapter's state to passed, and the search then
    // goes on at 2-1.
    EXPECT_EQ(chapters->GetChapterState(1), IChaptersSettings::ChapterState::passed);
    EXPECT_EQ(mode->GetNextLockedLevel(), Level(2, 1));
}

TEST_F(DevelopModeTest, DeveloperOptionsToggle) {
    engine::Text* text = label("applovin");
    auto* panelObject = engine::GameObject::Create("panel");
    panelObject->SetActive(false);
    auto* mode = panelObject->AddComponent<DevelopMode>();
    mode->applovinDebuggerText = text;
    panelObject->SetActive(true);
    // An option that was not stored before reads as false, and the label writes it with a capital
    // letter.
    EXPECT_EQ(text->text, "ApplovinDebugger\n(False)");
    mode->TurnApplovinDebugger();
    EXPECT_TRUE(options->GetValue<bool>("ApplovinDebugger"));
    EXPECT_EQ(text->text, "ApplovinDebugger\n(True)");

    // Opened after the first toggle, so the list compared below holds the two environment lines
    // and nothing earlier.
    engine::LogCapture log;
    mode->UseEditorEnvironMentForRemoteConfig();
    EXPECT_TRUE(options->GetValue<bool>("EditorEnvironmentForRemoteConfig"));
    mode->UseEditorEnvironMentForRemoteConfig();
    EXPECT_FALSE(options->GetValue<bool>("EditorEnvironmentForRemoteConfig"));
    EXPECT_EQ(log.texts(), (std::vector<std::string>{"RemoteConfig Environment:editor",
                                                      "RemoteConfig Environment:production(googleplay)"}));
}

TEST_F(DevelopModeTest, ResetAllErasesEveryEntryAndUnlockReadiesTheSpaceChapter) {
    // The fixture has two chapters; four are needed here because the unlock works on chapter 4.
    chapters->chapters = {MakeChapter(1), MakeChapter(2), MakeChapter(3), MakeChapter(4)};
    auto* mode = engine::GameObject::Create("panel")->AddComponent<DevelopMode>();
    mode->UnlockSpaceChapter();
    EXPECT_EQ(chapters->GetChapterState(4), IChaptersSettings::ChapterState::readyForUnlock);
    Prefs::SetInt("DevelopMode", 1);
    Prefs::SetString("Anything", "x");
    mode->ResetAll();
    // The whole store is emptied, including the unrelated entry, and developer mode goes off with
    // it because its switch is stored there too.
    EXPECT_TRUE(Prefs::Store().entries().empty());
    EXPECT_FALSE(DevelopMode::IsDevelopMode());
}

}  // namespace developmodetest

namespace developmodetest {

TEST_F(DevelopModeTest, DebugControllerShowsTheLevelUiOfEachLoadedScene) {
    // Both objects start inactive, so the scene shows whether the controller wakes the level UI by
    // itself.
    engine::Scenes().RegisterScene("WithUi", [] {
        engine::GameObject::Create("Other")->SetActive(false);
        engine::GameObject::Create("UILevel")->SetActive(false);
    });
    engine::Scenes().RegisterScene("WithoutUi", [] { engine::GameObject::Create("Other"); });
    // The first call creates the controller on an object named "Debug"; later calls return the
    // same one.
    DebugController* debug = DebugController::instance();
    ASSERT_NE(debug, nullptr);
    EXPECT_EQ(DebugController::instance(), debug);
    EXPECT_EQ(debug->gameObject()->name(), "Debug");
    // The scene without the UI comes first: the controller has to pass over it and still act on
    // the next load.
    for (const char* scene : {"WithoutUi", "WithUi"}) {
        engine::Scenes().LoadScene(scene);
        engine.run(2);
    }
    engine::GameObject* ui = nullptr;
    // Root objects are listed even when inactive, so a UI left hidden is found here and fails the
    // later check instead of going missing.
    for (engine::GameObject* root : engine::Scenes().GetActiveScene().GetRootGameObjects())
        if (root->name() == "UILevel") ui = root;
    ASSERT_NE(ui, nullptr);
    EXPECT_TRUE(ui->activeSelf());
    // The same instance after two scene changes shows that the controller outlives the scenes.
    EXPECT_EQ(DebugController::instance(), debug);
}

}  // namespace developmodetest
