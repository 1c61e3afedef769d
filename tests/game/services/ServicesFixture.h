#pragma once
// A fresh engine over the shipped assets with in-memory preferences, a service holder holding the
// options store and the run-time flags, and every process-wide stand-in and ad link put back to
// its default before and after each test.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefs.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "engine/services/AdMediation.h"
#include "engine/services/MobileAnalytics.h"
#include "game/core/GameManager.h"
#include "game/core/GameSettings.h"
#include "game/core/Options.h"
#include "game/core/SettingsController.h"
#include "game/core/TempVariables.h"
#include "game/core/windows/IWaitingPanel.h"

namespace servicestest {

class ServicesTest : public ::testing::Test {
protected:
    void SetUp() override {
        resetProcessWide();
        engine::Prefs::SetStore(std::make_unique<engine::MemoryPrefsStore>());
        engine_ = std::make_unique<engine::Engine>();
        holder = static_cast<GameManager*>(GameManager::Instance());
        options = std::make_shared<Options>();
        holder->SetOptions(options);
        temp = std::make_shared<::TempVariables>();
        holder->SetTempVariables(temp);
        recordingSpinner.turns = &spinner;
        holder->SetWaitingPanel(&recordingSpinner);
    }
    void TearDown() override {
        engine_.reset();
        engine::Prefs::SetStore(nullptr);
        resetProcessWide();
    }
    static void resetProcessWide() {
        engine::AdMediationStandIn::ResetSettings();
        engine::MobileAnalyticsStandIn::ResetSettings();
        engine::Resources::UnloadAll();
    }

    engine::Engine& engine() { return *engine_; }
    void frames(int n, float dt = 1.0f / 60.0f) { engine_->run(n, dt); }
    bool runUntil(const std::function<bool()>& pred, int maxFrames = 2000, float dt = 1.0f / 60.0f) {
        return engine_->runUntil(pred, maxFrames, dt);
    }
    /// Gives the holder a settings holder whose section `name` reads `text`.
    void setSection(SettName name, const std::string& text) {
        if (!settingsObject) {
            settingsObject = engine::GameObject::Create("GameSettings");
            auto* sections = settingsObject->AddComponent<GameSettings>();
            auto* controller = settingsObject->AddComponent<SettingsController>();
            controller->settings = sections;
            holder->SetGameSettings(controller);
        }
        *settingsObject->GetComponent<GameSettings>()->FieldOf(name) = text;
    }

    GameManager* holder = nullptr;
    std::shared_ptr<Options> options;
    std::shared_ptr<::TempVariables> temp;
    engine::GameObject* settingsObject = nullptr;
    /// A waiting spinner that writes down its turns.
    struct RecordingSpinner : WindowsSystem::IWaitingPanel {
        std::vector<std::string>* turns = nullptr;
        void Turn(bool on, float timeOut, std::function<void()>) override { Turn(on, true, timeOut, nullptr); }
        void Turn(bool on, bool, float timeOut, std::function<void()>) override {
            turns->push_back(std::string(on ? "on " : "off ") + std::to_string(int(timeOut)));
        }
    } recordingSpinner;
    /// The waiting spinner's turns, "on 5" / "off 5".
    std::vector<std::string> spinner;

private:
    std::unique_ptr<engine::Engine> engine_;
};

}  // namespace servicestest
