/*
 * Moves the banner tuning between its struct and JSON text. GetSettings starts from the struct's
 * defaults and has them overwritten from the stored section, whose keys fromJson reads. ToJSON
 * goes the other way, so both functions must use the same key names for a written text to be read
 * back.
 */
#include "game/services/ads/BannerSettings.h"

#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "game/core/IGameManager.h"
#include "game/core/SettingsController.h"

namespace {

// Builds the nested phone and pad objects. Their keys differ from the outer ones: useAdaptive
// here, but useAdaptiveBanner in the section itself. The ordered type keeps the keys in the order
// they are assigned.
nlohmann::ordered_json parametersJson(const BannerParameters& p) {
    nlohmann::ordered_json j;
    j["off"] = p.off;
    j["useAdaptive"] = p.useAdaptive;
    j["useSpecificWidth"] = p.useSpecificWidth;
    j["specificWidth"] = p.specificWidth;
    j["useScreenPartForWidth"] = p.useScreenPartForWidth;
    j["screenPartForWidth"] = p.screenPartForWidth;
    j["useScaleForBanner"] = p.useScaleForBanner;
    return j;
}

}  // namespace

void fromJson(const nlohmann::ordered_json& j, BannerSettings& r) {
    std::vector<int> rooms;
    // Without a readable list the default rooms stay; a list that is read replaces them entirely,
    // even when it is empty. Three numbers of which one names no room leave two rooms, in their
    // given order.
    if (engine::json::get(j, "bannerRooms", rooms)) {
        r.bannerRooms.clear();
        for (int n : rooms) {
            const auto room = static_cast<RoomType>(n);
            if (enumName(room).empty()) engine::Log::Error("bannerSettings: room {0} names no room; dropped", n);
            else r.bannerRooms.push_back(room);
        }
    }
    engine::json::get(j, "bannerLevels", r.bannerLevels);
    engine::json::get(j, "bannerInLevels", r.bannerInLevels);
    engine::json::get(j, "minLevel", r.minLevel);
    engine::json::get(j, "off", r.off);
    engine::json::get(j, "useAdaptiveBanner", r.useAdaptiveBanner);
    engine::json::get(j, "screenPart", r.screenPart);
    engine::json::get(j, "useScreenPart", r.useScreenPart);
    engine::json::get(j, "useSpecificWidth", r.useSpecificWidth);
    engine::json::get(j, "specificWidth", r.specificWidth);
    engine::json::get(j, "useBannerInLevels", r.useBannerInLevels);
    engine::json::get(j, "useScaleForBanner", r.useScaleForBanner);
    engine::json::get(j, "useBannerScalingInMenu", r.useBannerScalingInMenu);
    engine::json::get(j, "phoneBanner", r.phoneBanner);
    engine::json::get(j, "padBanner", r.padBanner);
}

BannerSettings BannerSettings::GetSettings() {
    BannerSettings r;
    IGameManager* gm = IGameManager::Existing();
    SettingsController* settings = gm ? gm->GameSettings() : nullptr;
    // Without a game manager or its settings the caller gets the plain defaults. The result is the
    // caller's own copy, so changing it does not alter the stored section.
    if (!settings) return r;
    if (auto text = settings->GetByName(SettName::bannerSettings)) engine::json::overwriteFromJson(r, *text, "bannerSettings");
    return r;
}

std::string BannerSettings::ToJSON() const {
    nlohmann::ordered_json j;
    // Rooms are written as numbers because fromJson reads the list as integers.
    std::vector<int> rooms;
    for (RoomType room : bannerRooms) rooms.push_back(static_cast<int>(room));
    j["bannerRooms"] = rooms;
    j["bannerLevels"] = bannerLevels;
    j["bannerInLevels"] = bannerInLevels;
    j["minLevel"] = minLevel;
    j["off"] = off;
    j["useAdaptiveBanner"] = useAdaptiveBanner;
    j["screenPart"] = screenPart;
    j["useScreenPart"] = useScreenPart;
    j["useSpecificWidth"] = useSpecificWidth;
    j["specificWidth"] = specificWidth;
    j["useBannerInLevels"] = useBannerInLevels;
    j["useScaleForBanner"] = useScaleForBanner;
    j["useBannerScalingInMenu"] = useBannerScalingInMenu;
    j["phoneBanner"] = parametersJson(phoneBanner);
    j["padBanner"] = parametersJson(padBanner);
    return engine::json::dumpCompact(j);
}
