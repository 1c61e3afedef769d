#pragma once
// A service holder with in-memory preferences, a settings holder whose "suitsSettings" section a
// test writes, and the suits service over the shipped suit list.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefs.h"
#include "engine/render/RenderSystem.h"
#include "game/core/GameManager.h"
#include "game/core/GameSettings.h"
#include "game/core/GameStateTools.h"
#include "game/core/SettingsController.h"
#include "game/level/LevelDataStorage.h"
#include "engine/services/LinkOpener.h"
#include "game/menus/PellixHatsController.h"
#include "game/services/analytics/IAnalyticsController.h"

namespace suitstest {

/// Custom events as "name key=value ...".
class RecordingAnalytics : public IAnalyticsController {
public:
    std::vector<std::string> events;
    void AddProvider(std::shared_ptr<IAnalyticsProvider>) override {}
    void LogCustomEvent(const std::string& name, const AnalyticsDataOpt& data) override {
        std::string e = name;
        if (data)
            for (auto& [k, v] : data->entries()) e += " " + k + "=" + std::get<std::string>(v);
        events.push_back(e);
    }
    void LogProgressEvent(AnalyticsProgressionStatus, AnalyticsLevel) override {}
    void InitProviders(bool, std::function<void()>) override {}
    void UpdateProvidersPrivacy() override {}
    void ListenAndLogVideoAd(AnalyticsEventName, const AnalyticsDataOpt&) override {}
    IAnalyticsProvider* GetProviderOrNull(ProviderName) override { return nullptr; }
};


class SuitsTest : public ::testing::Test {
protected:
    SuitsTest() {
        engine::Prefs::SetStore(std::make_unique<engine::MemoryPrefsStore>());
        holder = static_cast<GameManager*>(GameManager::Instance());
        sections = holder->gameObject()->AddComponent<GameSettings>();
        auto* settings = holder->gameObject()->AddComponent<SettingsController>();
        settings->settings = engine::Ref<GameSettings>(sections);
        holder->SetGameSettings(settings);
        auto service = std::make_shared<PellixScripts::PellixHatsController>();
        suits = service.get();
        holder->SetPellixSuitsController(service);
        suits->OnCurrentSuitSet().add([this](PellixSuitName s) { setEvents.push_back(s); });
        suits->OnSuitChanged().add([this](PellixSuitName s) { changedEvents.push_back(s); });
    }
    ~SuitsTest() override { engine::Prefs::SetStore(nullptr); }

    void section(const std::string& json) { sections->suitsSettings = json; }
    static std::vector<PellixSuitName> names(const std::vector<SuitMarket>& list) {
        std::vector<PellixSuitName> out;
        for (const SuitMarket& m : list) out.push_back(m.suit.suitName);
        return out;
    }

    engine::Engine engine;
    GameManager* holder = nullptr;
    GameSettings* sections = nullptr;
    PellixScripts::PellixHatsController* suits = nullptr;
    std::vector<PellixSuitName> setEvents;
    std::vector<PellixSuitName> changedEvents;
};

/// With progress, the game-state rules and analytics in the holder; links are recorded, not opened.
class MetaTest : public SuitsTest {
protected:
    MetaTest() {
        auto store = std::make_shared<LevelDataStorage>();
        progress = store.get();
        holder->SetLevelDataStorage(store);
        holder->SetGameStateTools(holder->gameObject()->AddComponent<GameStateTools>());
        auto a = std::make_shared<RecordingAnalytics>();
        analytics = a.get();
        holder->SetAnalyticsController(a);
        engine::LinkOpener::SetOpener([this](const std::vector<std::string>& argv) {
            opened.push_back(argv.back());
            return true;
        });
    }
    ~MetaTest() override { engine::LinkOpener::SetOpener(nullptr); }
    /// Levels 1..n of chapter 1 completed.
    void Passed(int levels) {
        for (int l = 1; l <= levels; ++l) {
            LevelDataStorage::LevelSaveData d(ILevelDataStorage::Level(1, l), 1);
            d.completed = d.available = true;
            progress->SaveLevelData(d);
        }
    }

    LevelDataStorage* progress = nullptr;
    RecordingAnalytics* analytics = nullptr;
    std::vector<std::string> opened;
};

}  // namespace suitstest
