/*
 * Declares the service that joins the suit list resource, the saved records and the two suit
 * events; callers work through the IPellixHatsController interface.
 */
#pragma once
// The suits service. Start-up creates it; it reads the suit list resource once and keeps the
// player's records in the preferences "StoredSuits" and "CurrentSuit".
#include "engine/core/Object.h"
#include "game/menus/IPellixHatsController.h"
#include "game/menus/PellixSuit.h"

namespace PellixScripts {

class PellixHatsController : public IPellixHatsController {
public:
    // Both strings are preference keys: changing one would leave the data players have already
    // saved unread.
    static constexpr const char* STORED_SUITS = "StoredSuits";
    static constexpr const char* CURRENT_SUIT = "CurrentSuit";

    /// Loads the suit list resource.
    PellixHatsController();

    PellixSuitsList* GetPellixSuitsList() override { return pellixSuitsList_.get(); }
    // Swaps the list without applying the settings' prices; UpdateSettings does that. A null list
    // is accepted and makes the list queries return empty results.
    void SetPellixSuitsList(PellixSuitsList* list) { pellixSuitsList_ = engine::Ref<PellixSuitsList>(list); }

    void ChangeSuit(PellixSuitName newHat) override;
    engine::Event<PellixSuitName>& OnSuitChanged() override { return onSuitChanged_; }
    engine::Event<PellixSuitName>& OnCurrentSuitSet() override { return onCurrentSuitSet_; }
    PellixSuitName GetCurrentSuitName() override;
    void SetCurrentSuit(PellixSuitName newHat) override;
    const SuitMarket* GetMarketSuitByName(PellixSuitName name) override;
    void UpdateByCurrent() override;
    // Parses the preference text on each call, so keep the result when several lookups are needed.
    std::vector<StoredSuit> GetStoredSuits() override;
    void SaveStoredSuit(const StoredSuit& storedSuit) override;
    void UpdateSettings() override;
    std::vector<SuitMarket> GetAllAvailableBySettingsSuits() override;
    std::vector<SuitMarket> GetFreeNonPlayerSuits(bool excludeNone) override;
    void AddSuitToPlayer(PellixSuitName suit, bool setAsCurrent) override;
    bool IsSuitPlayerOwned(PellixSuitName suit) override;

private:
    engine::Ref<PellixSuitsList> pellixSuitsList_;
    // Raised for previews too, unlike onCurrentSuitSet_, which follows a stored choice.
    engine::Event<PellixSuitName> onSuitChanged_;
    engine::Event<PellixSuitName> onCurrentSuitSet_;
};

}  // namespace PellixScripts
