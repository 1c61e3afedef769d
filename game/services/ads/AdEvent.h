#pragma once
// The life-cycle events of one ad. The sources raise 1, 3, 4, 5, 6, 9, 11, 12 and 13 only.
#include "engine/core/EnumNames.h"

/// enumName answers "none" for a number that names no event.
ENGINE_ENUM(AdEvent, "none",
    none = 0, interstitialStarted = 1, interstitialOpened = 2, interstitialEnded = 3,
    interstitialClosed = 4, interstitialFailed = 5, interstitialClicked = 6,
    interstitialLoadingFailed = 7, rewardedStarted = 8, rewardedOpened = 9, rewardedEnd = 10,
    rewardedEnded = 11, rewardedClosed = 12, rewardedFailed = 13, rewardedClicked = 14)
