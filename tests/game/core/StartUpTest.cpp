/*
 * Loads the "Init" scene, steps frames until the "MainMenu" scene is active, and then inspects
 * what start-up left behind. The evidence is the captured log, the stored preferences, the scenes
 * and the services reached through GameManager. Log lines are compared whole and by position, so
 * rewording a start-up message breaks these tests. A test that changes the remote answer or its
 * delay does so before runToMainMenu, because the settings update is part of that run.
 */
#include <fstream>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/services/RemoteConfig.h"
#include "game/core/GameManager.h"
#include "game/core/RoomController.h"
#include "game/core/SettingsController.h"

using ::testing::ElementsAre;

namespace {

/// The shipped start-up scene run headless to the main menu, on a fresh memory store.
class StartUp : public ::testing::Test {
protected:
    StartUp() {
        engine::Prefs::SetStore(std::make_unique<engine::MemoryPrefsStore>());
        engine::RemoteConfigStandIn::ResetSettings();
    }
    ~StartUp() override {
        engine::RemoteConfigStandIn::ResetSettings();
        engine::Prefs::SetStore(nullptr);
    }
    // Returns false if the menu has not appeared within maxFrames, 1200 by default. Callers assert
    // on the result, since the later checks make no sense without the menu.
    bool runToMainMenu(int maxFrames = 60 * 20) {
        engine.scenes().LoadScene("Init");
        return engine.runUntil([&] { return engine.scenes().activeSceneName() == "MainMenu"; }, maxFrames);
    }
    int count(const std::string& text) const {
        int n = 0;
        // The comparison binds tighter than +=, so each line equal to the whole text adds one; a
        // line that merely contains it adds nothing.
        for (auto& t : log.texts()) n += t == text;
        return n;
    }
    size_t indexOf(const std::string& text) const {
        auto texts = log.texts();
        for (size_t i = 0; i < texts.size(); ++i)
            if (texts[i] == text) return i;
        // SIZE_MAX stands for "not found". It is larger than any real index, so a plain "not
        // before" comparison would accept it and callers test for it first.
        return SIZE_MAX;
    }

    // Declared before the engine, so it is constructed first and destroyed last, and lines logged
    // while the engine is being built are captured too.
    engine::LogCapture log;
    engine::Engine engine;
};

}  // namespace

TEST_F(StartUp, ReachesTheMainMenuWithTheLinesInOrderAndTheMenuAsTheOnlyRoom) {
    ASSERT_TRUE(runToMainMenu());
    const char* order[] = {"Асинхронно загружаем SoundManager...",
                           "Инициализируем GameManager...",
                           "Создаём базовые объекты игры...",
                           "Объекты игры созданы и готовы к инициализации",
                           "Запускаем обновление настроек...",
                           "Устанавливаем таймаут для обновления RemoteConfig: [3]",
                           "Забираем настройки игры из RemoteConfig, environment:googleplay",
                           "Настройки из RemoteConfig пришли успешно!",
                           "Настройки игры обновлены:True",
                           "Настройка GameManager завершена.",
                           "Разрешаем загрузку MainMenu.",
                           "Запускаем установку сервисов игры...",
                           "Завершаем настройку, инициализируем нотификации...",
                           "Загружаем майн меню..."};
    // Other lines may lie between the listed ones; what counts is that no listed line first
    // appears earlier than the one before it.
    size_t last = 0;
    for (const char* line : order) {
        size_t at = indexOf(line);
        ASSERT_NE(at, SIZE_MAX) << line;
        EXPECT_GE(at, last) << line;
        last = at;
    }
    // The sound manager loads asynchronously, so the end of its loading has no fixed place in the
    // list above and is tied just to its own start.
    EXPECT_GT(indexOf("SoundManager загружен."), indexOf("Асинхронно загружаем SoundManager..."));

    auto* gm = GameManager::Existing();
    ASSERT_NE(gm, nullptr);
    auto* rooms = dynamic_cast<PellixScripts::RoomController*>(gm->RoomController());
    ASSERT_NE(rooms, nullptr);
    EXPECT_THAT(rooms->history, ElementsAre(RoomType::mainMenu));
    // Music and Sound still hold the lower-case "true" of the defaults, whereas a value set by
    // code is stored as "True". Language is not a default, so start-up set it, and that write
    // stored the defaults along with it.
    EXPECT_EQ(engine::Prefs::GetString("Options"),
              R"({"items":[{"key":"Music","value":"true"},{"key":"Sound","value":"true"},)"
              R"({"key":"MaxHearts","value":"3"},{"key":"HeartRestoreTime","value":"30"},)"
              R"({"key":"Language","value":"English"}]})");
    EXPECT_NE(engine.persistentScene().FindRoot("GameManager"), nullptr);
    EXPECT_NE(gm->GetTransform()->Find("GameAnalytics"), nullptr) << "start-up objects move under the holder";
}

// What the shipped game reaches through the holder once the main menu shows: none of it may be
// left for a test to fill, or the rate prompt and the gallery would silently stay away.
TEST_F(StartUp, TheHolderHandsOutEveryServiceOfTheMenusAndLevelsOnceTheMainMenuShows) {
    ASSERT_TRUE(runToMainMenu());
    IGameManager* gm = GameManager::Existing();
    ASSERT_NE(gm, nullptr);
    // The services have unrelated types, so they are held as const void* to share one table. Each
    // is tested even if an earlier one is null, and the label names the one that failed.
    const std::pair<const char*, const void*> services[] = {
        {"rate prompt", gm->RatePrompt()},       {"gallery store", gm->GalleryStorage()},
        {"sound manager", gm->SoundManager()},   {"window manager", gm->WindowsManager()},
        {"waiting spinner", gm->WaitingPanel()}, {"banner driver", gm->BannerDriver()},
        {"wallet", gm->Wallet()},                {"rate dialog", gm->RateWinForEditor()},
    };
    for (const auto& [name, service] : services) EXPECT_NE(service, nullptr) << name;
}

TEST_F(StartUp, ALateRemoteAnswerCompletesSetUpOnceWithFalseAndStillUpdatesTheSections) {
    // The delay of 5 outlasts the default time-out of 3, so set-up goes on with False before the
    // answer arrives.
    engine::RemoteConfigStandIn::SetDelay(5);
    std::ofstream(engine.dataDir() + "/remote-config-" + RemoteConfigController::kProductionEnvironmentId + ".json")
        << R"({"crossPromoSettings": {"late": true}})";
    ASSERT_TRUE(runToMainMenu());
    EXPECT_EQ(count("Таймаут для обновления RemoteConfig!"), 1);
    EXPECT_EQ(count("Настройки игры обновлены:False"), 1);
    EXPECT_EQ(count("Настройка GameManager завершена."), 1);
    SettingsController* settings = GameManager::Existing()->GameSettings();
    ASSERT_NE(settings, nullptr);
    // These 300 further frames let the late answer arrive. It fills the section but adds no second
    // "updated" line, so the result reported at the time-out stands.
    engine.run(60 * 5);
    EXPECT_EQ(settings->GetByName(SettName::crossPromoSettings).value_or(""), R"({"late":true})");
    EXPECT_EQ(count("Настройки игры обновлены:False"), 1);
    EXPECT_EQ(count("Настройки игры обновлены:True"), 0);
}

TEST_F(StartUp, BuildsTheLevelCompleteWindowBeforeAnyLevelSoThatTheWinOnlyCopiesIt) {
    ASSERT_TRUE(runToMainMenu());
    bool built = false;
    // The panel is looked for among the roots of the template scene, so moving it under another
    // object would fail this test.
    for (engine::GameObject* g : engine.templateScene().GetRootGameObjects()) built = built || g->name() == "levelCompletePanel";
    EXPECT_TRUE(built);
}
