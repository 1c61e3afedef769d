#pragma once
// An engine over throw-away assets and data folders, with every process-wide stand-in setting
// put back to its default before and after each test.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "engine/core/Engine.h"
#include "engine/services/AdMediation.h"
#include "engine/services/AppEvents.h"
#include "engine/services/CloudServices.h"
#include "engine/services/LinkOpener.h"
#include "engine/services/LocalNotifications.h"
#include "engine/services/MobileAnalytics.h"
#include "engine/services/RemoteConfig.h"

namespace servicestest {

inline void resetStandInSettings() {
    engine::RemoteConfigStandIn::ResetSettings();
    engine::CloudServicesStandIn::SetFailure("");
    engine::LocalNotificationsStandIn::ResetSettings();
    engine::AdMediationStandIn::ResetSettings();
    engine::MobileAnalyticsStandIn::ResetSettings();
    engine::AppEventsStandIn::SetInitDelay(0);
    engine::LinkOpener::SetOpener(nullptr);
}

class ServiceTest : public ::testing::Test {
protected:
    void SetUp() override {
        resetStandInSettings();
        // mkdtemp overwrites the six trailing X's in place, so it needs a writable string that
        // outlives the call.
        std::string tmpl = (std::filesystem::temp_directory_path() / "pellix-services-XXXXXX").string();
        root_ = mkdtemp(tmpl.data());
        std::filesystem::create_directories(assetsDir());
        std::filesystem::copy_file(std::string(PELLIX_ASSETS_DIR) + "/ProjectSettings.json", assetsDir() + "/ProjectSettings.json");
        engine_ = std::make_unique<engine::Engine>(engine::EngineOptions{assetsDir(), dataDir()});
    }
    void TearDown() override {
        engine_.reset();
        resetStandInSettings();
        // With an error code, a failed removal is reported quietly instead of throwing out of
        // TearDown.
        std::error_code ec;
        std::filesystem::remove_all(root_, ec);
    }

    std::string assetsDir() const { return root_ + "/assets"; }
    // SetUp does not create this folder itself, unlike the assets one.
    std::string dataDir() const { return root_ + "/data"; }
    engine::Engine& engine() { return *engine_; }
    /// Runs frames of 1/60 s until `pred` holds; false after `maxFrames`.
    bool runUntil(const std::function<bool()>& pred, int maxFrames = 600) { return engine_->runUntil(pred, maxFrames); }

    // Creates the parent folders, replaces a file that is already there, and writes in binary so
    // the bytes stay as given.
    void writeFile(const std::string& path, const std::string& text) const {
        std::filesystem::create_directories(std::filesystem::path(path).parent_path());
        std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
    }
    // A missing file reads as an empty string, just like an empty one.
    static std::string readFile(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        std::ostringstream ss;
        ss << in.rdbuf();
        return ss.str();
    }

private:
    std::string root_;
    std::unique_ptr<engine::Engine> engine_;
};

}  // namespace servicestest
