#pragma once
// The suits service: every suit, the player's suit records, the worn suit and the events that
// put a suit on the hero's pictures.
#include <vector>

#include "engine/core/Event.h"
#include "game/menus/PellixSuitName.h"
#include "game/menus/StoredSuits.h"

class PellixSuitsList;
struct SuitMarket;

class IPellixHatsController {
public:
    virtual ~IPellixHatsController() = default;

    /// The suit list resource; null when it could not be loaded.
    virtual PellixSuitsList* GetPellixSuitsList() = 0;
    /// Shows a suit for preview (raises OnSuitChanged only); nothing is stored.
    virtual void ChangeSuit(PellixSuitName newHat) = 0;
    /// A suit is being shown.
    virtual engine::Event<PellixSuitName>& OnSuitChanged() = 0;
    /// A suit has been put on.
    virtual engine::Event<PellixSuitName>& OnCurrentSuitSet() = 0;
    /// The worn suit; one that the settings no longer offer is replaced by none (stored, raised).
    virtual PellixSuitName GetCurrentSuitName() = 0;
    /// Stores the worn suit, then raises OnCurrentSuitSet.
    virtual void SetCurrentSuit(PellixSuitName newHat) = 0;
    /// The first entry of the whole list with that suit; null when the list lacks it.
    virtual const SuitMarket* GetMarketSuitByName(PellixSuitName name) = 0;
    /// Raises OnSuitChanged and then OnCurrentSuitSet with the worn suit.
    virtual void UpdateByCurrent() = 0;
    virtual std::vector<StoredSuit> GetStoredSuits() = 0;
    /// Replaces the stored record of the same suit in place, or appends it.
    virtual void SaveStoredSuit(const StoredSuit& storedSuit) = 0;
    /// Copies the suits settings onto the suit list (after the remote update).
    virtual void UpdateSettings() = 0;
    /// The suits that the settings offer, in the order of their ids.
    virtual std::vector<SuitMarket> GetAllAvailableBySettingsSuits() = 0;
    /// The offered suits that the player does not own, in the same order.
    virtual std::vector<SuitMarket> GetFreeNonPlayerSuits(bool excludeNone) = 0;
    /// Marks the suit owned, and puts it on when asked.
    virtual void AddSuitToPlayer(PellixSuitName suit, bool setAsCurrent) = 0;
    /// True when any record of the suit is stored, owned or not.
    virtual bool IsSuitPlayerOwned(PellixSuitName suit) = 0;
};
