#pragma once
// The settings sections. Each value's name is also the GameSettings field that holds the section
// and the section's key in the remote configuration.
#include "engine/core/EnumNames.h"

/// enumName answers "none" for values without a section.
ENGINE_ENUM(SettName, "none",
    none = 0, settingsType = 1, adSettings = 2, notificationSettings = 4,
    notificationVariants = 5, languageSettings = 7, amplitudeSettings = 8, bannerSettings = 9,
    rateUsSettings = 10, crossPromoSettings = 11, gameHintsSettings = 12,
    remoteConfigSettings = 13, googleAnalyticsSettings = 14, suitsSettings = 15,
    suitOfferSettings = 16)
