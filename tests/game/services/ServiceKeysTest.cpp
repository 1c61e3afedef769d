/*
 * Reads the service keys from their settings file, then searches the text of every other .json
 * file under the assets folder and fails for each key value found there.
 */
#include <filesystem>
#include <fstream>
#include <iterator>

#include <gtest/gtest.h>

#include "game/services/ServiceKeys.h"

namespace fs = std::filesystem;

TEST(ServiceKeys, NoKeyStandsAnywhereElseInTheAssets) {
    const fs::path assets = PELLIX_ASSETS_DIR;
    const fs::path keysFile = assets / "settings" / "ServiceKeys.json";
    const ServiceKeys keys = ServiceKeys::Read(keysFile.string());
    // Holds pointers into keys, which therefore has to outlive the table. The names let a failure
    // say which key is meant without printing its value.
    const std::pair<const char*, const std::string*> all[] = {
        {"adMediationSdkKey", &keys.adMediationSdkKey},     {"interstitialAdUnitId", &keys.interstitialAdUnitId},
        {"rewardedAdUnitId", &keys.rewardedAdUnitId},       {"bannerAdUnitId", &keys.bannerAdUnitId},
        {"secondAdNetworkId", &keys.secondAdNetworkId},     {"productAnalyticsKey", &keys.productAnalyticsKey},
        {"attributionApiKey", &keys.attributionApiKey},
    };
    // An empty value must stop the test here, since find matches an empty string at position 0 of
    // any text and every file would be reported.
    for (const auto& [name, value] : all) ASSERT_FALSE(value->empty()) << name;
    for (const auto& entry : fs::recursive_directory_iterator(assets)) {
        if (!entry.is_regular_file() || entry.path() == keysFile || entry.path().extension() != ".json") continue;
        std::ifstream in(entry.path(), std::ios::binary);
        const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        for (const auto& [name, value] : all)
            EXPECT_EQ(text.find(*value), std::string::npos) << name << " stands in " << entry.path().string();
    }
}
