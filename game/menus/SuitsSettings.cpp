/*
 * Reads the wardrobe's settings record from its JSON section and writes it back as compact JSON.
 * GetSettings begins with the defaults and lays the section's text over them, going through the
 * fromJson overloads level by level.
 */
#include "game/menus/SuitsSettings.h"

#include "engine/core/Json.h"
#include "game/core/IGameManager.h"
#include "game/core/SettingsController.h"

void fromJson(const nlohmann::ordered_json& j, SuitsSettings::Suit& r) {
    engine::json::get(j, "suitName", r.suitName);
    engine::json::get(j, "videoPrice", r.videoPrice);
}

void fromJson(const nlohmann::ordered_json& j, SuitsSettings::SuitList& r) { engine::json::get(j, "suitsList", r.suitsList); }

void fromJson(const nlohmann::ordered_json& j, SuitsSettings& r) {
    engine::json::get(j, "suitList", r.suitList);
    engine::json::get(j, "availableSuitsIds", r.availableSuitsIds);
    engine::json::get(j, "minLevelForShowSuitsButtonInPLC", r.minLevelForShowSuitsButtonInPLC);
    engine::json::get(j, "minLevelForShowSuitsButtonInMainMenu", r.minLevelForShowSuitsButtonInMainMenu);
}

// Falls back to the plain defaults when there is no game manager or it has no settings.
SuitsSettings SuitsSettings::GetSettings() {
    IGameManager* gm = IGameManager::Existing();
    const SettingsController* holder = gm ? gm->GameSettings() : nullptr;
    return holder ? GetSettings(*holder) : SuitsSettings{};
}

SuitsSettings SuitsSettings::GetSettings(const SettingsController& holder) {
    SuitsSettings r;
    if (auto text = holder.GetByName(SettName::suitsSettings)) engine::json::overwriteFromJson(r, *text, "suitsSettings");
    return r;
}

std::string SuitsSettings::ToJSON() const {
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    for (const Suit& s : suitList.suitsList) {
        nlohmann::ordered_json e;
        // The suit is written as its number, the same numbering that availableSuitsIds uses.
        e["suitName"] = static_cast<int>(s.suitName);
        e["videoPrice"] = s.videoPrice;
        list.push_back(std::move(e));
    }
    nlohmann::ordered_json j;
    // The list sits one level deeper because SuitList is a record of its own; fromJson expects the
    // same nesting, so both sides must change together.
    j["suitList"]["suitsList"] = std::move(list);
    j["availableSuitsIds"] = availableSuitsIds;
    j["minLevelForShowSuitsButtonInPLC"] = minLevelForShowSuitsButtonInPLC;
    j["minLevelForShowSuitsButtonInMainMenu"] = minLevelForShowSuitsButtonInMainMenu;
    return engine::json::dumpCompact(j);
}
