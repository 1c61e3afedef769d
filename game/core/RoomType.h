#pragma once
// The rooms the player can be in: scenes and windows. The numbers are stored and compared as
// integers elsewhere and never change.
#include "engine/core/EnumNames.h"

/// enumName answers "" for a number that names no room.
ENGINE_ENUM(RoomType, "",
    none = 0, init = 1, ageGate = 2, gdpr = 3, mainMenu = 4, gallery = 5, options = 6,
    chapterSelect = 7, levelSelect = 8, levelComplete = 9, levelPause = 10, comicBook = 11,
    level = 12, credits = 13, findStarsPanel = 14, messagePanel = 15, skipLevelPanel = 16,
    // 17 is reserved.
    blackScreen = 18, curtainsScreen = 19,
    // 20 is reserved.
    hatsShopPanel = 21)
