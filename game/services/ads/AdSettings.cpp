/*
 * Converts the ad tuning record to and from JSON and picks the override that applies to the
 * running version. GetSettings lays the stored section over a default record and returns it by
 * value; the GDPR and ID getters ask GetCurrentIronSourceSettings first and fall back when it
 * finds nothing. The fromJson functions and ToJSON spell the same member names, so a new field
 * must be added to both sides.
 */
#include "game/services/ads/AdSettings.h"

#include "engine/core/Json.h"
#include "engine/services/AppInfo.h"
#include "game/core/IGameManager.h"
#include "game/core/SettingsController.h"
#include "game/services/ServiceKeys.h"

std::string AdSettings::DefaultId() { return ServiceKeys::Get().secondAdNetworkId; }

// The single default entry has use set to false, so it never matches and the fallbacks apply until
// a stored entry is switched on.
AdSettings::AdSettings() : ironSourceSettings{IronSourceSettings{}} {}

void fromJson(const nlohmann::ordered_json& j, AdSettings::IronSourceSettings& r) {
    engine::json::get(j, "platform", r.platform);
    engine::json::get(j, "version", r.version);
    engine::json::get(j, "ID", r.ID);
    engine::json::get(j, "showGDPR", r.showGDPR);
    engine::json::get(j, "use", r.use);
}

void fromJson(const nlohmann::ordered_json& j, AdSettings& r) {
    engine::json::get(j, "ironSourceSettings", r.ironSourceSettings);
    engine::json::get(j, "startInterstitialLevel", r.startInterstitialLevel);
    engine::json::get(j, "delayBetweenInterstitial", r.delayBetweenInterstitial);
    engine::json::get(j, "showGDPR", r.showGDPR);
    engine::json::get(j, "showAdAfterPlay", r.showAdAfterPlay);
    engine::json::get(j, "needToShowATTIfGDPRRestrictsAll", r.needToShowATTIfGDPRRestrictsAll);
    engine::json::get(j, "sendTenjin10Ads", r.sendTenjin10Ads);
}

AdSettings AdSettings::GetSettings() {
    AdSettings r;
    SettingsController* holder = IGameManager::Instance()->GameSettings();
    if (!holder) return r;
    if (auto text = holder->GetByName(SettName::adSettings)) engine::json::overwriteFromJson(r, *text, "adSettings");
    return r;
}

const AdSettings::IronSourceSettings* AdSettings::GetCurrentIronSourceSettings() const {
    const std::string version = engine::AppInfo::version();
    // Versions compare as text, so "1.0" does not match "1.0.0". Of two entries for the same
    // version, the first with use set wins. The pointer leads into this record's vector and is
    // valid only while the record lives and the list is unchanged.
    for (const IronSourceSettings& s : ironSourceSettings)
        if (s.platform == PLATFORM && s.version == version && s.use) return &s;
    return nullptr;
}

bool AdSettings::NeedToShowGDPR() const {
    const IronSourceSettings* s = GetCurrentIronSourceSettings();
    // A matching override decides alone: its false wins over a true in the record.
    return s ? s->showGDPR : showGDPR;
}

std::string AdSettings::GetCurrentIronSourceID() const {
    const IronSourceSettings* s = GetCurrentIronSourceSettings();
    return s ? s->ID : DefaultId();
}

std::string AdSettings::ToJSON() const {
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    for (const IronSourceSettings& s : ironSourceSettings)
        list.push_back({{"platform", s.platform}, {"version", s.version}, {"ID", s.ID}, {"showGDPR", s.showGDPR}, {"use", s.use}});
    nlohmann::ordered_json j;
    j["ironSourceSettings"] = std::move(list);
    j["startInterstitialLevel"] = startInterstitialLevel;
    j["delayBetweenInterstitial"] = delayBetweenInterstitial;
    j["showGDPR"] = showGDPR;
    j["showAdAfterPlay"] = showAdAfterPlay;
    j["needToShowATTIfGDPRRestrictsAll"] = needToShowATTIfGDPRRestrictsAll;
    j["sendTenjin10Ads"] = sendTenjin10Ads;
    return engine::json::dumpCompact(j);
}
