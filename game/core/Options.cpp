/*
 * Reads the stored entry before the defaults go in; these are matched by key alone, so a stored
 * "MaxHearts" of "5" keeps the default "3" out.
 */
#include "game/core/Options.h"

#include <algorithm>

Options::Options() : ActiveStorage("Options") {
    Load();
    SetDefaults();
}

void Options::SetDefaults() {
    static const ItemState defaults[] = {
        {"Music", "true"}, {"Sound", "true"}, {"MaxHearts", "3"}, {"HeartRestoreTime", "30"}};
    for (const ItemState& d : defaults) {
        bool present = std::any_of(items.begin(), items.end(), [&](const ItemState& i) { return i.key == d.key; });
        if (!present) items.push_back(d);
    }
}
