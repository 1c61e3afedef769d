#include "game/menus/PellixSuitName.h"

#include <string>

std::string_view ToString(PellixSuitName suit) {
    const std::string_view name = enumName(suit);
    if (!name.empty()) return name;
    // Out-of-range values come only from hand-edited data; keep their number readable.
    thread_local std::string number;
    number = std::to_string(static_cast<int>(suit));
    return number;
}

std::string_view SkinNameOf(PellixSuitName suit) { return suit == PellixSuitName::none ? "default" : ToString(suit); }
