/*
 * Gives the suit tests a working service without touching real preferences. The store is replaced
 * first, then the manager, the settings and the service are created and joined, and last two
 * listeners begin to record the events of the service in order. Tests change the settings through
 * section, act on suits and compare the two event lists.
 */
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
#include "game/core/SettingsController.h"
#include "game/menus/PellixHatsController.h"

namespace suitstest {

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
        // Both listeners capture this and are never removed, so the service must raise nothing
        // after the fixture is gone. They also count as one handler on each event, which tests of
        // the handler counts rely on.
        suits->OnCurrentSuitSet().add([this](PellixSuitName s) { setEvents.push_back(s); });
        suits->OnSuitChanged().add([this](PellixSuitName s) { changedEvents.push_back(s); });
    }
    ~SuitsTest() override { engine::Prefs::SetStore(nullptr); }

    // Can be called in the middle of a test; the next read of the settings sees the new text.
    void section(const std::string& json) { sections->suitsSettings = json; }
    // Keeps order and repeats, so a test can check both.
    static std::vector<PellixSuitName> names(const std::vector<SuitMarket>& list) {
        std::vector<PellixSuitName> out;
        for (const SuitMarket& m : list) out.push_back(m.suit.suitName);
        return out;
    }

    // Declared first, so it exists before the constructor body creates game objects, and it is
    // destroyed after the other members.
    engine::Engine engine;
    GameManager* holder = nullptr;
    GameSettings* sections = nullptr;
    PellixScripts::PellixHatsController* suits = nullptr;
    std::vector<PellixSuitName> setEvents;
    std::vector<PellixSuitName> changedEvents;
};

}  // namespace suitstest
