/*
 * Turns fail kinds into names and back through one table whose index is the enum's numeric value.
 */
#include "game/level/PellixFailType.h"

#include <array>

namespace {
// Entry i must spell the enumerator with value i: index 6 is "pellixGotStuck", so inserting a name
// midway shifts the ones after it.
constexpr std::array<std::string_view, 19> kNames = {
    "none",           "pellixFalls",    "pellixFlatten",       "pellixHorizontalFlatten", "pellixElectroshoked",
    "pellixBurningRun", "pellixGotStuck", "pellixKapkan",      "pellixUFO",               "pellixEagle",
    "pellixShoot",    "pellixBurn",     "pellixLaserBurn",     "pellixSpider",            "pellixCharred",
    "pellixTurnedToStone", "pellixBecomeMonster", "pellixRocketCrash", "pellixEatenByAlien"};
}

std::string_view enumName(PellixFailType t) {
    auto i = static_cast<size_t>(t);
    return i < kNames.size() ? kNames[i] : std::string_view("none");
}

bool enumFromName(std::string_view name, PellixFailType& out) {
    for (size_t i = 0; i < kNames.size(); ++i)
        if (kNames[i] == name) {
            out = static_cast<PellixFailType>(i);
            return true;
        }
    // An unknown name leaves `out` untouched.
    return false;
}
