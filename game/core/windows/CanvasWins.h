#pragma once
// The kinds of window; each value's name is its resource under "Windows/Wins/".
#include "engine/core/EnumNames.h"

namespace WindowsSystem {

/// enumName answers "" for a number that names no kind.
ENGINE_ENUM(CanvasWins, "",
    none = 0, failPanel = 1, levelCompletePanel = 2, levelPausePanel = 3, loadingPanel = 4,
    blackScreen = 5, livesOverPanel = 6,
    // 7 and 8 are reserved.
    skipLevelPanel = 9, galleryPanel = 10, optionsPanel = 11, simpleMessage = 12,
    ageGatePanel = 13, findStarsPanel = 14, gdprPanel = 15, creditsPanel = 16,
    chapter4InDevelopment = 17,
    // 18 is reserved.
    hatsShopPanel = 19, suitOfferWindow = 20, suitOfferRewardWindow = 21,
    // 22 and 23 are reserved.
)

}  // namespace WindowsSystem
