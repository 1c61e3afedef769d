#include <fstream>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "GameCoreFixtures.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/services/RemoteConfig.h"
#include "game/core/Options.h"
#include "game/core/RemoteConfigSettings.h"
#include "game/core/SettingsController.h"

using ::testing::ElementsAre;
using ::testing::HasSubstr;

namespace {

class SettingsUpdate : public gamecoretest::StoreTest {
protected:
    SettingsUpdate() {
        engine::RemoteConfigStandIn::ResetSettings();
        engine::GameObject* go = engine::GameObject::Create("GameSettings");
        sections = go->AddComponent<GameSettings>();
        holder = go->AddComponent<SettingsController>();
        // The link to the sections and the options are set before any test calls Init through
        // runUpdate.
        holder->settings = engine::Ref<GameSettings>(sections);
        holder->SetOptions(&options);
        holder->onUpdateCompleted.add([this](bool ok) { results.push_back(ok); });
    }
    ~SettingsUpdate() override { engine::RemoteConfigStandIn::ResetSettings(); }

    /// The remote answer for an environment, as a file in the data directory.
    void remote(const char* environment, const std::string& json) {
        // The temporary stream closes at the end of this statement, so the JSON is on disk before
        // an update reads it. A second call for the same environment replaces the file.
        std::ofstream(engine.dataDir() + "/remote-config-" + environment + ".json") << json;
    }
    void runUpdate() {
        // Init starts the update and the frames after it let it finish. A test may run this twice,
        // and results then gains a second entry unless it is cleared in between.
        holder->Init();
        engine.run(5);
    }

    engine::Engine engine;
    Options options;
    GameSettings* sections = nullptr;
    SettingsController* holder = nullptr;
    std::vector<bool> results;
};

constexpr const char* kProduction = RemoteConfigController::kProductionEnvironmentId;

}  // namespace

TEST_F(SettingsUpdate, JsonSectionsAreStoredCompactWithBlanksInsideStringsKeptAndTextsAsSent) {
    sections->crossPromoSettings = "{\"old\":1}";
    // The blanks around the colon and after the comma go, while the two spaces inside the title
    // stay. The settingsType value is a JSON string and not an object, so its text is stored
    // without quotes and otherwise untouched.
    remote(kProduction, R"({
        "adSettings": {"interval" : 30,  "title": "two  words"},
        "settingsType": "spring  set",
        "unknownKey": {"ignored": true}
    })");
    engine::LogCapture log;
    runUpdate();
    EXPECT_THAT(results, ElementsAre(true));
    EXPECT_EQ(sections->adSettings, R"({"interval":30,"title":"two  words"})");
    EXPECT_EQ(sections->settingsType, "spring  set");
    EXPECT_EQ(sections->crossPromoSettings, "{\"old\":1}") << "an absent key keeps the resource's text";
    EXPECT_TRUE(log.contains("Забираем настройки игры из RemoteConfig, environment:googleplay"));
    EXPECT_TRUE(log.contains("Настройки из RemoteConfig пришли успешно!"));
    EXPECT_TRUE(log.contains("Обновление настроек из RemoteConfig успешно!"));
    EXPECT_TRUE(log.contains("RemoteConfig settingsType field value:spring  set"));
}

TEST_F(SettingsUpdate, AnAnswerWithoutSectionsSucceedsAndChangesNothing) {
    const GameSettings before = GameSettings();
    remote(kProduction, R"({"somethingElse": 1})");
    runUpdate();
    EXPECT_THAT(results, ElementsAre(true));
    EXPECT_EQ(sections->remoteConfigSettings, before.remoteConfigSettings);
    EXPECT_EQ(RemoteConfigSettings::GetSettings(*holder).timeOutInSec, 3);
}

TEST_F(SettingsUpdate, AFailedFetchLeavesTheSectionsAndReportsFalse) {
    engine::RemoteConfigStandIn::SetFail(true);
    // A usable answer is on disk, so the unchanged section shows that the failure keeps it from
    // being applied.
    remote(kProduction, R"({"adSettings": {"a": 1}})");
    std::string before = sections->adSettings;
    engine::LogCapture log;
    runUpdate();
    EXPECT_THAT(results, ElementsAre(false));
    EXPECT_EQ(sections->adSettings, before);
    EXPECT_TRUE(log.contains("Не получилось принять настройки из RemoteConfig."));
    EXPECT_TRUE(log.contains("Default values will be returned"));
}

TEST_F(SettingsUpdate, AnOfflineAnswerFromTheCacheStillCountsAsSuccess) {
    remote(kProduction, R"({"rateUsSettings": {"levels": [3, 7]}})");
    runUpdate();
    // Overwriting the section the first run filled means that the later match has to come from the
    // cached answer.
    sections->rateUsSettings = "{}";
    results.clear();
    engine::RemoteConfigStandIn::SetOffline(true);
    engine::LogCapture log;
    runUpdate();
    EXPECT_TRUE(log.contains("Cached values loaded"));
    EXPECT_THAT(results, ElementsAre(true));
    EXPECT_EQ(sections->rateUsSettings, R"({"levels":[3,7]})");
}

TEST_F(SettingsUpdate, TheEditorOptionChoosesTheTestEnvironment) {
    options.SetValue("EditorEnvironmentForRemoteConfig", true);
    // The answer exists under the test environment alone, so a fetch from production could not
    // fill suitsSettings.
    remote(RemoteConfigController::kTestEnvironmentId, R"({"suitsSettings": {"test": true}})");
    engine::LogCapture log;
    runUpdate();
    EXPECT_TRUE(log.contains("environment:editor"));
    EXPECT_EQ(engine::RemoteConfigStandIn::Get().environmentID(), RemoteConfigController::kTestEnvironmentId);
    EXPECT_EQ(sections->suitsSettings, R"({"test":true})");
}

TEST_F(SettingsUpdate, RecordsReadTheirSectionOverTheirDefaults) {
    sections->remoteConfigSettings = R"({"timeOutInSec": 7})";
    EXPECT_EQ(RemoteConfigSettings::GetSettings(*holder).timeOutInSec, 7);
    // The section is read again on each call. A field it lacks takes the record's default of 3,
    // and so does text that cannot be parsed, which also logs an error.
    sections->remoteConfigSettings = R"({"other": 1})";
    EXPECT_EQ(RemoteConfigSettings::GetSettings(*holder).timeOutInSec, 3);
    sections->remoteConfigSettings = "not json";
    engine::LogCapture log;
    EXPECT_EQ(RemoteConfigSettings::GetSettings(*holder).timeOutInSec, 3);
    EXPECT_GE(log.errorCount(), 1);
    EXPECT_EQ(RemoteConfigSettings{}.ToJSON(), R"({"timeOutInSec":3})");
}

TEST_F(SettingsUpdate, PrintSettingsListsEverySectionInDeclarationOrder) {
    remote(kProduction, R"({"adSettings": {"x": 1}})");
    runUpdate();
    // Capture starts after the update so that the update's own lines are not counted. What remains
    // is a header, one line per field and a footer, hence the + 2 below.
    engine::LogCapture log;
    holder->PrintSettings();
    auto lines = log.texts();
    ASSERT_EQ(lines.size(), GameSettings::Fields().size() + 2);
    EXPECT_EQ(lines.front(), ">>>>>> Settings <<<<<<<");
    EXPECT_EQ(lines[1], "settingsType:[{}]") << "an absent key reads as the empty JSON object";
    EXPECT_EQ(lines[2], R"(adSettings:[{"x":1}])");
    EXPECT_EQ(lines.back(), ">>>>>>>>>><<<<<<<<<<<<<");
}
