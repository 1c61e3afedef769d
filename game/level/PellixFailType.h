#pragma once
#include <string_view>

/// The kinds of fail; log lines print the value's name.
enum class PellixFailType {
    none = 0,
    pellixFalls = 1,
    pellixFlatten = 2,
    pellixHorizontalFlatten = 3,
    pellixElectroshoked = 4,
    pellixBurningRun = 5,
    pellixGotStuck = 6,
    pellixKapkan = 7,
    pellixUFO = 8,
    pellixEagle = 9,
    pellixShoot = 10,
    pellixBurn = 11,
    pellixLaserBurn = 12,
    pellixSpider = 13,
    pellixCharred = 14,
    pellixTurnedToStone = 15,
    pellixBecomeMonster = 16,
    pellixRocketCrash = 17,
    pellixEatenByAlien = 18,
};

std::string_view enumName(PellixFailType t);
bool enumFromName(std::string_view name, PellixFailType& out);
