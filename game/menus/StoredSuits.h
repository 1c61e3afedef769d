#pragma once
// The player's stored suit records (the preference "StoredSuits").
#include <vector>

#include "game/menus/PellixSuitName.h"

struct StoredSuit {
    explicit StoredSuit(PellixSuitName name = PellixSuitName::none) : suitName(name) {}

    PellixSuitName suitName = PellixSuitName::none;
    /// Rewarded videos watched toward the suit.
    int watchedAd = 0;
    bool owned = false;

    bool operator==(const StoredSuit&) const = default;
};

/// At most one record per suit, in the order the records were first added.
struct StoredSuits {
    std::vector<StoredSuit> storedSuits;

    std::vector<StoredSuit> ToList() const { return storedSuits; }
};
