#pragma once
// The settings sections of the settings resource: one text per section, in declaration order.
#include <string>
#include <vector>

#include "engine/core/Schema.h"
#include "game/core/SettName.h"

class GameSettings : public engine::Behaviour {
    ENGINE_COMPONENT(GameSettings)
public:
    GameSettings();

    /// A label of the settings set (plain text, not JSON).
    std::string settingsType;
    std::string adSettings;
    std::string notificationSettings;
    /// Empty by default.
    std::string notificationVariants;
    std::string languageSettings;
    std::string amplitudeSettings;
    std::string googleAnalyticsSettings;
    std::string bannerSettings;
    std::string rateUsSettings;
    std::string crossPromoSettings;
    std::string gameHintsSettings;
    std::string remoteConfigSettings;
    std::string suitsSettings;
    std::string suitOfferSettings;

    /// The public text fields in declaration order, by name.
    struct Field {
        const char* name;
        std::string GameSettings::*member;
    };
    static const std::vector<Field>& Fields();
    /// The field named like the section; null for `none` and unknown values.
    std::string* FieldOf(SettName name);
    const std::string* FieldOf(SettName name) const;
};
