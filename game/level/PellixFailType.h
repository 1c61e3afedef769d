#pragma once
#include "engine/core/EnumNames.h"

/// The kinds of fail; log lines print the value's name ("none" for a number that names none).
ENGINE_ENUM(PellixFailType, "none",
    none = 0, pellixFalls = 1, pellixFlatten = 2, pellixHorizontalFlatten = 3,
    pellixElectroshoked = 4, pellixBurningRun = 5, pellixGotStuck = 6, pellixKapkan = 7,
    pellixUFO = 8, pellixEagle = 9, pellixShoot = 10, pellixBurn = 11, pellixLaserBurn = 12,
    pellixSpider = 13, pellixCharred = 14, pellixTurnedToStone = 15, pellixBecomeMonster = 16,
    pellixRocketCrash = 17, pellixEatenByAlien = 18)
