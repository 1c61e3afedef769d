// Skip hints: the fail count, which hint shows at level start, and the settings record.
#include <gmock/gmock.h>

#include "StarFixtures.h"
#include "game/core/GameSettings.h"
#include "game/core/SettingsController.h"
#include "game/level/GameHintsSettings.h"
#include "engine/core/Resources.h"
#include "engine/ui/Canvas.h"
#include "game/level/HintTextCanvas.h"
#include "game/level/SkipHintController.h"

namespace sessiontest {
namespace {

constexpr const char* kFirst = "Показываем первый хинт пропуска уровня через 2 секунд";
constexpr const char* kSecond = "Показываем второй хинт пропуска уровня";
constexpr const char* kFirstShownBefore = "Первый хинт для пропуска уровней уже показывали.";

class SkipHintControllerTest : public StarLevelTest {
protected:
    SkipHintControllerTest() {
        GameHintsSettings::ResetFailCount();
        RegisterLevel("L2_5", [] { engine::GameObject::Create("SkipHints")->AddComponent<SkipHintController>(); });
        auto* settingsObject = engine::GameObject::Create("GameSettings");
        engine::DontDestroyOnLoad(settingsObject);
        sections = settingsObject->AddComponent<GameSettings>();
        settings = settingsObject->AddComponent<SettingsController>();
        settings->settings = engine::Ref<GameSettings>(sections);
        holder->SetGameSettings(settings);
    }
    ~SkipHintControllerTest() override { GameHintsSettings::ResetFailCount(); }

    void SetFailCount(int n) {
        GameHintsSettings::ResetFailCount();
        for (int i = 0; i < n; ++i) GameHintsSettings::IncFailCount();
    }

    GameSettings* sections = nullptr;
    SettingsController* settings = nullptr;
};

TEST_F(SkipHintControllerTest, TheLevelStartShowsTheHintThatTheFailCountCallsFor) {
    struct Case {
        int fails;
        bool firstShownBefore;
        const char* expected;  // null: no hint
    };
    const Case cases[] = {
        {0, false, nullptr}, {1, false, kFirst}, {2, false, nullptr}, {3, false, kSecond}, {4, false, kSecond},
        {5, false, kSecond}, {6, false, kSecond}, {1, true, nullptr},  {2, true, nullptr},  {3, true, kSecond},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.fails << " fails, first hint shown before: " << c.firstShownBefore);
        engine::Prefs::SetInt(GameHintsSettings::FIRST_SKIP_HINT_SHOWN, c.firstShownBefore ? 1 : 0);
        SetFailCount(c.fails);
        engine::LogCapture log;
        StartLevel("L2_5");
        EXPECT_EQ(log.contains(kFirst), c.expected == kFirst);
        EXPECT_EQ(log.contains(kSecond), c.expected == kSecond);
        EXPECT_EQ(log.contains(kFirstShownBefore), c.firstShownBefore);
    }
}

TEST_F(SkipHintControllerTest, FailsCountAcrossReloadsAndTheWinResetsTheCount) {
    engine::LogCapture log;
    for (int attempt = 1; attempt <= 2; ++attempt) {
        StartLevel("L2_5");
        hub->onPellixFailStart().invoke(PellixFailType::pellixFalls);
    }
    EXPECT_TRUE(log.contains("Увеличиваем счётчик фейлов Пелликса: 1"));
    EXPECT_TRUE(log.contains("Увеличиваем счётчик фейлов Пелликса: 2"));
    EXPECT_EQ(GameHintsSettings::FailCount(), 2);
    StartLevel("L2_5");
    hub->onPellixExit().invoke();
    EXPECT_EQ(GameHintsSettings::FailCount(), 0);
}

// The session ignores a fail start during a fail and after the win; so does the count, whether the
// hints are configured before the session's hub or after it.
TEST_F(SkipHintControllerTest, OnlyTheFailsTheSessionTakesCount) {
    engine::Scenes().RegisterScene("L2_6", [] {
        engine::GameObject::Create("SkipHints")->AddComponent<SkipHintController>();
        engine::GameObject::Create("Level")->AddComponent<LevelController>();
        engine::GameObject::Create("Hero")->AddComponent<SessionHero>();
    });
    for (const char* scene : {"L2_5", "L2_6"}) {
        SCOPED_TRACE(scene);
        GameHintsSettings::ResetFailCount();
        StartLevel(scene);
        hub->onPellixFailStart().invoke(PellixFailType::pellixFalls);
        hub->onPellixFailStart().invoke(PellixFailType::pellixFalls);
        EXPECT_EQ(GameHintsSettings::FailCount(), 1) << "a fail start during a fail";
        StartLevel(scene);
        hub->onPellixExit().invoke();
        hub->onPellixFailStart().invoke(PellixFailType::pellixFalls);
        EXPECT_EQ(GameHintsSettings::FailCount(), 0) << "a fail start after the win";
    }
}

// The template's hint text rises into its place under the skip button, also when it is shown
// before its canvas has been sized to the screen, as at a level's start.
TEST_F(SkipHintControllerTest, TheHintTextShowsUnderTheSkipButton) {
    StartLevel("L2_5");
    engine::GameObject* hints = engine::Instantiate(engine::Resources::Load("Prefabs/Level/SkipHints"));
    ASSERT_NE(hints, nullptr);
    auto* text = hints->transform()->Find("HintCanvas/text")->gameObject();
    text->GetComponent<HintTextCanvas>()->Show();
    frames(70);
    engine::Vec3 corners[4];
    text->GetComponent<engine::RectTransform>()->GetWorldCorners(corners);
    EXPECT_NEAR(corners[2].x, 720 - 24, 1) << "right edge";
    EXPECT_NEAR(corners[2].y, 1280 - 214, 1) << "top edge";
    EXPECT_FLOAT_EQ(text->GetComponent<engine::CanvasGroup>()->alpha, 1.0f);
}

TEST_F(SkipHintControllerTest, TheFirstHintIsMarkedShownOncePerInstallation) {
    EXPECT_FALSE(GameHintsSettings::IsFirstSkipHintShown());
    StartLevel("L2_5");
    engine::FindObjectOfType<SkipHintController>()->SetFirstSkipHintAsShown();
    EXPECT_EQ(engine::Prefs::GetInt("FirstSkipHintShown"), 1);
    EXPECT_TRUE(GameHintsSettings::IsFirstSkipHintShown());
}

TEST_F(SkipHintControllerTest, TheSettingsRecordReadsItsSectionAtEachCallAndRefusesValuesOutOfRange) {
    EXPECT_EQ(GameHintsSettings{}.ToJSON(),
              R"({"pellixFailCountValueForShowFirstSkipHint":1,"timeAfterLevelStartBeforeShowFirstSkipHintInSeconds":2,)"
              R"("pellixFailCountIntervalForShowSecondSkipHint":3,"howLongToShowSecondSkipHintInSeconds":5,)"
              R"("skipLevelTimeInterval":30,"findStarsTimeInterval":30})");
    sections->gameHintsSettings = R"({"pellixFailCountIntervalForShowSecondSkipHint":4,"skipLevelTimeInterval":10})";
    EXPECT_EQ(GameHintsSettings::GetSettings().pellixFailCountIntervalForShowSecondSkipHint, 4);
    EXPECT_EQ(GameHintsSettings::GetSettings().skipLevelTimeInterval, 10);
    EXPECT_EQ(GameHintsSettings::GetSettings().findStarsTimeInterval, 30);

    // An interval of 0 would divide by zero at the next level start.
    sections->gameHintsSettings = R"({"pellixFailCountIntervalForShowSecondSkipHint":0,"findStarsTimeInterval":-5})";
    engine::LogCapture log;
    const GameHintsSettings read = GameHintsSettings::GetSettings();
    EXPECT_EQ(read.pellixFailCountIntervalForShowSecondSkipHint, 3);
    EXPECT_EQ(read.findStarsTimeInterval, 30);
    EXPECT_EQ(log.errorCount(), 2);
    SetFailCount(3);
    StartLevel("L2_5");
    EXPECT_TRUE(log.contains(kSecond));
}

}  // namespace
}  // namespace sessiontest
