#include "game/menus/PellixSuitName.h"

#include <array>
#include <string>

namespace {
constexpr std::array<std::string_view, kPellixSuitNameCount> kNames = {
    "none",   "cap",      "crown",     "cylinder",   "helmet", "pirate",  "santa",   "diadem",
    "egypt",  "hood",     "viking",    "cat",        "cook",   "deer",    "earflaps", "zembrolt",
    "knight", "police",   "sailor",    "water",      "witch",  "crazy_hat", "fly_helmet", "swars",
    "ufo",    "ufo2",     "ufo3",      "update1",    "update2", "update3", "update4", "update5",
};
}  // namespace

std::string_view ToString(PellixSuitName suit) {
    int v = static_cast<int>(suit);
    if (v >= 0 && v < kPellixSuitNameCount) return kNames[static_cast<size_t>(v)];
    // Out-of-range values come only from hand-edited data; keep their number readable.
    thread_local std::string number;
    number = std::to_string(v);
    return number;
}

bool enumFromName(std::string_view name, PellixSuitName& out) {
    for (size_t i = 0; i < kNames.size(); ++i)
        if (kNames[i] == name) {
            out = static_cast<PellixSuitName>(i);
            return true;
        }
    return false;
}

std::string_view SkinNameOf(PellixSuitName suit) { return suit == PellixSuitName::none ? "default" : ToString(suit); }
