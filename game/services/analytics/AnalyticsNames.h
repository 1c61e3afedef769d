#pragma once
// The analytics vocabulary shared by every sender and every provider. What goes out is the value's
// name, spelled as here (case included); the numbers are only used inside the program.
#include "engine/core/EnumNames.h"

// enumName answers "none" (or "Undefined") for a number that names no value.

/// Custom event names. 11, 12 and 14 are not used; the other numbers are kept.
ENGINE_ENUM(AnalyticsEventName, "none",
    none = 0, InterstitialVideo = 1, InterstitialFailed = 2, RewardedVideo = 3,
    RewardedFailed = 4, crossPromo = 5, UserSetAge = 6, AgeGateShown = 7, GDPRShown = 8,
    GDPRClosed = 9, rateUs = 10, pushNotification = 13, first_level_start_38 = 15)

/// Parameter keys; `refuse` .. `rate` are only ever sent as values of `rateUsAction`.
ENGINE_ENUM(AnalyticsDataName, "none",
    none = 0, place = 1, level = 2, crossProject = 3, userAge = 4, rateUsAction = 5,
    refuse = 6, postpone = 7, feedback = 8, rate = 9, pushCategory = 10,
    interstitialCounter = 11, rewardedCounter = 12, suitName = 13)

/// Where an ad was asked for; the name is also the placement text handed to the ad service.
ENGINE_ENUM(AnalyticsPlace, "none",
    none = 0, restartLevel = 1, betweenLevels = 2, failLevel = 3, galleryExit = 4,
    skipLevel = 5, findStars = 6, chapterSelect = 7, playButton = 8, wardrobe = 9,
    suitOfferPLC = 10, mainMenu = 11)

/// Level progression; only `Start` and `Complete` are sent.
ENGINE_ENUM(AnalyticsProgressionStatus, "Undefined", Undefined = 0, Start = 1, Complete = 2, Fail = 3)

/// The analytics services. The start-up order of the providers is not this numeric order.
ENGINE_ENUM(ProviderName, "none",
    amplitude = 0, engineAnalytics = 1, googleAnalytics = 2, firebaseAnalytics = 3,
    facebook = 4, tenjin = 5, gameAnalytics = 6)
