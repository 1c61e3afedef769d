#pragma once
// The suits by value. The value name is also the skin name on the hero's skeleton and what logs
// print; values are stored and compared as integers.
#include <string_view>

#include "engine/core/EnumNames.h"

ENGINE_ENUM(PellixSuitName, "",
    none = 0, cap = 1, crown = 2, cylinder = 3, helmet = 4, pirate = 5, santa = 6, diadem = 7,
    egypt = 8, hood = 9, viking = 10, cat = 11, cook = 12, deer = 13, earflaps = 14, zembrolt = 15,
    knight = 16, police = 17, sailor = 18, water = 19, witch = 20, crazy_hat = 21, fly_helmet = 22,
    swars = 23, ufo = 24, ufo2 = 25, ufo3 = 26, update1 = 27, update2 = 28, update3 = 29,
    update4 = 30, update5 = 31)

inline constexpr int kPellixSuitNameCount = 32;

/// The value name ("crazy_hat"); the number as text for a value outside the enumeration.
std::string_view ToString(PellixSuitName suit);
/// The skeleton skin that shows the suit: its value name, "default" for none.
std::string_view SkinNameOf(PellixSuitName suit);
