#pragma once
// The ad tuning record of the settings section "adSettings".
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

struct AdSettings {
    /// One per-version override of the ad setup.
    struct IronSourceSettings {
        std::string platform = "gp";
        std::string version = "1.0.0";
        /// The second ad network's app key; the default comes from the service keys file.
        std::string ID = DefaultId();
        bool showGDPR = true;
        bool use = false;
    };

    /// The platform text the overrides are matched against.
    static constexpr const char* PLATFORM = "gp";
    /// The second ad network's default app key (service keys file, "secondAdNetworkId").
    static std::string DefaultId();

    /// One entry with its defaults.
    std::vector<IronSourceSettings> ironSourceSettings;
    int startInterstitialLevel = 3;
    /// Seconds; the cool-down restarted after a completed rewarded video.
    int delayBetweenInterstitial = 120;
    bool showGDPR = true;
    bool showAdAfterPlay = false;
    bool needToShowATTIfGDPRRestrictsAll = true;
    /// Whether the attribution provider sends its ten-ad event.
    bool sendTenjin10Ads = true;

    AdSettings();

    /// A record with the defaults, overwritten from the section "adSettings" (read anew each call).
    static AdSettings GetSettings();
    /// The first override for this platform and exactly the running version text that is in use; else null.
    const IronSourceSettings* GetCurrentIronSourceSettings() const;
    bool IsUsedSpecialID() const { return GetCurrentIronSourceSettings() != nullptr; }
    bool NeedToShowGDPR() const;
    std::string GetCurrentIronSourceID() const;
    /// Compact JSON of the record: the section's default text.
    std::string ToJSON() const;
};

void fromJson(const nlohmann::ordered_json& j, AdSettings::IronSourceSettings& r);
void fromJson(const nlohmann::ordered_json& j, AdSettings& r);
