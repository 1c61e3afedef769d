/*
 * Builds the banner parameters in layers: built-in defaults for the kind of screen, then the
 * matching member of the "bannerSettings" text on top. If the text is absent, blank or unreadable,
 * the defaults stand.
 */
#include "game/services/ads/BannerParameters.h"

#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "game/core/IGameManager.h"
#include "game/core/SettingsController.h"

void fromJson(const nlohmann::ordered_json& j, BannerParameters& r) {
    engine::json::get(j, "off", r.off);
    engine::json::get(j, "useAdaptive", r.useAdaptive);
    engine::json::get(j, "useSpecificWidth", r.useSpecificWidth);
    engine::json::get(j, "specificWidth", r.specificWidth);
    engine::json::get(j, "useScreenPartForWidth", r.useScreenPartForWidth);
    engine::json::get(j, "screenPartForWidth", r.screenPartForWidth);
    engine::json::get(j, "useScaleForBanner", r.useScaleForBanner);
}

BannerParameters BannerParameters::ForScreen(bool tablet) {
    // A tablet starts with a specific width of 728 and no scaling, a phone with 320 and scaling
    // on.
    BannerParameters p = tablet ? PadDefaults() : PhoneDefaults();
    SettingsController* holder = IGameManager::Instance()->GameSettings();
    if (!holder) return p;
    auto text = holder->GetByName(SettName::bannerSettings);
    // Blank text counts as not configured and is not logged as an error.
    if (!text || text->find_first_not_of(" \t\r\n") == std::string::npos) return p;
    nlohmann::ordered_json section;
    std::string error;
    if (!engine::json::tryParse(*text, section, &error) || !section.is_object()) {
        // Valid JSON such as [1] parses without an error text, so the message then says "not an
        // object".
        engine::Log::Error("bannerSettings: unreadable JSON ({0}); the banner keeps its default parameters", error.empty() ? "not an object" : error);
        return p;
    }
    const char* member = tablet ? "padBanner" : "phoneBanner";
    // Without this member the defaults are returned silently.
    if (auto it = section.find(member); it != section.end())
        engine::json::overwriteFromJson(p, engine::json::dumpCompact(*it), std::string("bannerSettings.") + member);
    return p;
}
