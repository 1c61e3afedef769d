#pragma once
// The settings sections. Each value's name is also the GameSettings field that holds the section
// and the section's key in the remote configuration.
#include <string_view>

enum class SettName {
    none = 0,
    settingsType = 1,
    adSettings = 2,
    notificationSettings = 4,
    notificationVariants = 5,
    languageSettings = 7,
    amplitudeSettings = 8,
    bannerSettings = 9,
    rateUsSettings = 10,
    crossPromoSettings = 11,
    gameHintsSettings = 12,
    remoteConfigSettings = 13,
    googleAnalyticsSettings = 14,
    suitsSettings = 15,
    suitOfferSettings = 16,
};

/// The value's name ("adSettings"); "none" for values without a section.
std::string_view enumName(SettName n);
bool enumFromName(std::string_view name, SettName& out);
