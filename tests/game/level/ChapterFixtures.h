/*
 * Builds chapter descriptions in code, with levels numbered from 1 in list order, so level 7 of
 * chapter 2 sits at index 6 and has the scene "L2_7".
 */
#pragma once
// Chapters for tests: `levels` levels whose scenes are "L<chapter>_<level>".
#include <string>

#include "game/level/ChaptersSettings.h"

namespace chapterfixtures {

inline ChaptersSettings::Chapter ChapterOfLevels(int num, int levels = 20, bool notAvailable = false) {
    ChaptersSettings::Chapter c;
    c.chapterNum = num;
    c.notAvailable = notAvailable;
    for (int l = 1; l <= levels; ++l) {
        ChaptersSettings::Level level;
        level.levelNum = l;
        level.levelSceneName = "L" + std::to_string(num) + "_" + std::to_string(l);
        c.levels.push_back(level);
    }
    return c;
}

}  // namespace chapterfixtures
