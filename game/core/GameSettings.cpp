/*
 * Holds one text per settings section and gives access to it by section name. One table,
 * `Fields()`, drives everything else: the constructor walks it to set defaults, `FieldOf` searches
 * it, and `describe` hands its entries to the schema. A member missing from that table would get
 * no default text, could not be looked up and would not be described.
 */
#include "game/core/GameSettings.h"

#include "game/core/RemoteConfigSettings.h"
#include "game/menus/LanguageSettings.h"
#include "game/services/ads/AdSettings.h"

GameSettings::GameSettings() {
    // Each JSON section starts as its record's defaults; the resource's texts replace them. The
    // records of sections whose readers are not built yet start as an empty object, which reads
    // as those records' defaults.
    for (const Field& f : Fields()) this->*f.member = "{}";
    settingsType.clear();
    notificationVariants.clear();
    remoteConfigSettings = RemoteConfigSettings{}.ToJSON();
    languageSettings = LanguageSettings{}.ToJSON();
    adSettings = AdSettings{}.ToJSON();
}

// Built on the first call and shared by all instances, since it holds member pointers rather than
// texts.
const std::vector<GameSettings::Field>& GameSettings::Fields() {
    static const std::vector<Field> fields = {
        {"settingsType", &GameSettings::settingsType},
        {"adSettings", &GameSettings::adSettings},
        {"notificationSettings", &GameSettings::notificationSettings},
        {"notificationVariants", &GameSettings::notificationVariants},
        {"languageSettings", &GameSettings::languageSettings},
        {"amplitudeSettings", &GameSettings::amplitudeSettings},
        {"googleAnalyticsSettings", &GameSettings::googleAnalyticsSettings},
        {"bannerSettings", &GameSettings::bannerSettings},
        {"rateUsSettings", &GameSettings::rateUsSettings},
        {"crossPromoSettings", &GameSettings::crossPromoSettings},
        {"gameHintsSettings", &GameSettings::gameHintsSettings},
        {"remoteConfigSettings", &GameSettings::remoteConfigSettings},
        {"suitsSettings", &GameSettings::suitsSettings},
        {"suitOfferSettings", &GameSettings::suitOfferSettings},
    };
    return fields;
}

std::string* GameSettings::FieldOf(SettName name) {
    std::string_view n = enumName(name);
    // The match is by exact spelling, so a table name must equal its enumerator's name.
    for (const Field& f : Fields())
        if (n == f.name) return &(this->*f.member);
    return nullptr;
}

const std::string* GameSettings::FieldOf(SettName name) const { return const_cast<GameSettings*>(this)->FieldOf(name); }

void GameSettings::describe(engine::Schema& s) {
    for (const Field& f : Fields()) s.field(f.name, f.member);
}
ENGINE_REGISTER(GameSettings)
