#include "game/core/GameSettings.h"

#include "game/core/RemoteConfigSettings.h"
#include "game/menus/LanguageSettings.h"
#include "game/services/ads/AdSettings.h"

namespace {
struct NamedValue {
    SettName value;
    std::string_view name;
};
constexpr NamedValue kNames[] = {
    {SettName::none, "none"},
    {SettName::settingsType, "settingsType"},
    {SettName::adSettings, "adSettings"},
    {SettName::notificationSettings, "notificationSettings"},
    {SettName::notificationVariants, "notificationVariants"},
    {SettName::languageSettings, "languageSettings"},
    {SettName::amplitudeSettings, "amplitudeSettings"},
    {SettName::bannerSettings, "bannerSettings"},
    {SettName::rateUsSettings, "rateUsSettings"},
    {SettName::crossPromoSettings, "crossPromoSettings"},
    {SettName::gameHintsSettings, "gameHintsSettings"},
    {SettName::remoteConfigSettings, "remoteConfigSettings"},
    {SettName::googleAnalyticsSettings, "googleAnalyticsSettings"},
    {SettName::suitsSettings, "suitsSettings"},
    {SettName::suitOfferSettings, "suitOfferSettings"},
};
}  // namespace

std::string_view enumName(SettName n) {
    for (auto& v : kNames)
        if (v.value == n) return v.name;
    return "none";
}

bool enumFromName(std::string_view name, SettName& out) {
    for (auto& v : kNames)
        if (v.name == name) {
            out = v.value;
            return true;
        }
    return false;
}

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
    for (const Field& f : Fields())
        if (n == f.name) return &(this->*f.member);
    return nullptr;
}

const std::string* GameSettings::FieldOf(SettName name) const { return const_cast<GameSettings*>(this)->FieldOf(name); }

void GameSettings::describe(engine::Schema& s) {
    for (const Field& f : Fields()) s.field(f.name, f.member);
}
ENGINE_REGISTER(GameSettings)
