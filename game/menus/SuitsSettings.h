#pragma once
// The record of the section "suitsSettings": the suits the wardrobe offers, their video prices,
// and when the wardrobe buttons show.
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/menus/PellixSuitName.h"

class SettingsController;

struct SuitsSettings {
    struct Suit {
        PellixSuitName suitName = PellixSuitName::none;
        int videoPrice = 0;
    };
    struct SuitList {
        std::vector<Suit> suitsList;
    };

    /// Per-suit values that the suits service copies onto the suit list.
    SuitList suitList;
    /// The suits offered in the wardrobe, as positions in the suit list (= suit values).
    std::vector<int> availableSuitsIds = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    /// Levels passed before the level-complete window shows its wardrobe button.
    int minLevelForShowSuitsButtonInPLC = 3;
    /// Levels passed before the main menu shows its wardrobe button.
    int minLevelForShowSuitsButtonInMainMenu = 0;

    /// A fresh record with the defaults, overwritten from the section held by the service holder's
    /// settings (the defaults alone when there are none).
    static SuitsSettings GetSettings();
    static SuitsSettings GetSettings(const SettingsController& holder);
    /// Compact JSON of the record (the section's default text).
    std::string ToJSON() const;
};

void fromJson(const nlohmann::ordered_json& j, SuitsSettings::Suit& r);
void fromJson(const nlohmann::ordered_json& j, SuitsSettings::SuitList& r);
void fromJson(const nlohmann::ordered_json& j, SuitsSettings& r);
