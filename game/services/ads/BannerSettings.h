#pragma once
// The banner tuning of the settings section "bannerSettings": the creation parameters per kind of
// screen and the rooms and levels the banner decision would use. Enumerations are numbers.
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/core/RoomType.h"
#include "game/services/ads/BannerParameters.h"

struct BannerSettings {
    std::vector<RoomType> bannerRooms{RoomType::levelComplete, RoomType::findStarsPanel, RoomType::skipLevelPanel, RoomType::levelPause};
    std::vector<int> bannerLevels;
    std::vector<int> bannerInLevels;
    int minLevel = 3;
    bool off = false;
    bool useAdaptiveBanner = true;
    int screenPart = 1;
    bool useScreenPart = false;
    bool useSpecificWidth = false;
    int specificWidth = 320;
    bool useBannerInLevels = false;
    bool useScaleForBanner = true;
    bool useBannerScalingInMenu = true;
    BannerParameters phoneBanner = BannerParameters::PhoneDefaults();
    BannerParameters padBanner = BannerParameters::PadDefaults();

    /// The defaults overwritten from the section, read anew on every call. Room numbers that name
    /// no room are logged and dropped.
    static BannerSettings GetSettings();
    bool IsBannerAllow() const { return !off; }
    /// The section's default text.
    std::string ToJSON() const;
};

void fromJson(const nlohmann::ordered_json& j, BannerSettings& r);
