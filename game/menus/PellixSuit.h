#pragma once
// The design data of the suits: one record per suit with the skeleton parts it shows, the suit's
// entry in the wardrobe's list, and the list resource "PellixSuitsList" that holds every suit.
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Skeleton.h"
#include "engine/anim/SkeletonData.h"
#include "engine/core/Component.h"
#include "engine/render/Sprite.h"
#include "game/menus/PellixSuitName.h"
#include "game/menus/SuitsSettings.h"

/// One part of a suit: an attachment name in a skeleton slot (empty when the suit has none there).
struct SlotAttachment {
    std::string slot;
    std::string attachment;

    static void describeRecord(engine::RecordSchema<SlotAttachment>& s);
};

/// One suit: the hat with the face, ear and tail parts that go with it, and its wardrobe picture.
struct PellixSuit {
    PellixSuitName suitName = PellixSuitName::none;
    SlotAttachment head;
    // Authoring data that no game code reads.
    bool switchHats = false;
    std::string attachHatLeft;
    std::string attachHatRight;
    SlotAttachment glasses, beard, mustaches, tie, ears1, ears2, tail;
    bool hideTailOnFlySkin = false;
    SlotAttachment hair;
    /// The hero's skeleton data.
    engine::SkeletonDataPtr skeletonDataAsset;
    /// The picture in the wardrobe's wheel.
    engine::SpritePtr suitSprite;

    const engine::SkeletonDataPtr& SkeletonDataAsset() const { return skeletonDataAsset; }
    /// A skeleton built anew from the data; kept as the last one built. Null without data.
    engine::Skeleton* Skeleton();
    /// Authoring: fills every part's attachment from the skeleton's attachments named after the
    /// suit ("parts/pellix/skin/head/cap"); a part the skeleton lacks becomes empty and its slot
    /// is logged as "<slot>:null".
    void Setup();

    static void describeRecord(engine::RecordSchema<PellixSuit>& s);

private:
    std::shared_ptr<engine::Skeleton> skeleton_;
};

/// One entry of the suit list.
struct SuitMarket {
    PellixSuit suit;
    /// Rewarded videos attached to the suit (copied from the settings).
    int videoPrice = 0;
    /// A chapter attached to the suit; 0 for none.
    int chapterUnlock = 0;

    static void describeRecord(engine::RecordSchema<SuitMarket>& s);
};

using SuitMarketList = std::vector<SuitMarket>;

/// The suit list, on the root of the resource "PellixSuitsList". It holds each suit at the
/// position equal to its value (0 none, 1 cap, ...): the available ids of the settings are read
/// both as positions and as values.
class PellixSuitsList : public engine::Behaviour {
    ENGINE_COMPONENT(PellixSuitsList)
public:
    static constexpr const char* RESOURCE_PATH = "PellixSuitsList";

    SuitMarketList marketSuits;

    /// The entries named by the settings' available ids, in their order; an id outside the list
    /// is logged at error level and skipped; a repeated id gives the entry again.
    std::vector<SuitMarket> GetAvailableSuitsList() const;
    /// Copies the video prices of the settings onto the entries with the same suit name (the
    /// first setting of a name counts); entries without a setting keep theirs.
    void SetSuitsList(const SuitsSettings::SuitList& suitList);
    SuitMarketList& GetAllMarketSuitsList() { return marketSuits; }
    /// Position of the first entry of that suit; -1 when none.
    int GetSuitId(PellixSuitName name) const;
    /// Authoring: logs the default text of the suits section with one entry per suit of the list.
    void PrintJSON() const;
};
