/*
 * Registers the suit records with the schema and answers questions about the suit list. Setup
 * fills a suit's parts by probing the hero's skeleton for attachments named after the suit. The
 * list combines authored entries with the settings: SetSuitsList brings in the video prices, and
 * GetAvailableSuitsList picks the entries that the settings allow.
 */
#include "game/menus/PellixSuit.h"

#include "engine/core/Log.h"

using engine::Log;

void SlotAttachment::describeRecord(engine::RecordSchema<SlotAttachment>& s) {
    s.field("slot", &SlotAttachment::slot).field("attachment", &SlotAttachment::attachment);
}

void PellixSuit::describeRecord(engine::RecordSchema<PellixSuit>& s) {
    // The private skeleton_ is left out on purpose of the record: it is rebuilt from
    // skeletonDataAsset on demand.
    s.field("suitName", &PellixSuit::suitName)
        .field("head", &PellixSuit::head)
        .field("switchHats", &PellixSuit::switchHats)
        .field("attachHatLeft", &PellixSuit::attachHatLeft)
        .field("attachHatRight", &PellixSuit::attachHatRight)
        .field("glasses", &PellixSuit::glasses)
        .field("beard", &PellixSuit::beard)
        .field("mustaches", &PellixSuit::mustaches)
        .field("tie", &PellixSuit::tie)
        .field("ears1", &PellixSuit::ears1)
        .field("ears2", &PellixSuit::ears2)
        .field("tail", &PellixSuit::tail)
        .field("hideTailOnFlySkin", &PellixSuit::hideTailOnFlySkin)
        .field("hair", &PellixSuit::hair)
        .field("skeletonDataAsset", &PellixSuit::skeletonDataAsset)
        .field("suitSprite", &PellixSuit::suitSprite);
}

engine::Skeleton* PellixSuit::Skeleton() {
    if (!skeletonDataAsset) return nullptr;
    // Each call replaces the kept skeleton, so a pointer from an earlier call dangles unless a
    // copy of this suit still shares the old one.
    skeleton_ = std::make_shared<engine::Skeleton>(skeletonDataAsset);
    return skeleton_.get();
}

void PellixSuit::Setup() {
    // Fetched once, because each call would build another skeleton. When it is null, every part
    // below is cleared and logged.
    engine::Skeleton* skeleton = Skeleton();
    const std::string suit(ToString(suitName));
    auto fill = [&](SlotAttachment& part, const std::string& name) {
        // The lookup is made in the part's own slot, so the slot names must be filled in before
        // Setup runs; only the attachment is written.
        if (skeleton && skeleton->GetAttachment(part.slot, name)) {
            part.attachment = name;
        } else {
            part.attachment.clear();
            Log::Info(part.slot + ":null");
        }
    };
    const std::string prefix = "parts/pellix/skin/";
    fill(head, prefix + "head/" + suit);
    fill(glasses, prefix + "glasses/" + suit);
    fill(beard, prefix + "beard/" + suit);
    // The folder is "mustache", without the final s of the field, so for cap the name is
    // "parts/pellix/skin/mustache/cap".
    fill(mustaches, prefix + "mustache/" + suit);
    fill(tie, prefix + "tie/" + suit);
    fill(ears1, prefix + "ears/" + suit + "2");
    fill(ears2, prefix + "ears/" + suit + "1");
    fill(tail, prefix + "tail/" + suit);
    fill(hair, prefix + "hair/" + suit);
}

void SuitMarket::describeRecord(engine::RecordSchema<SuitMarket>& s) {
    s.field("suit", &SuitMarket::suit).field("videoPrice", &SuitMarket::videoPrice).field("chapterUnlock", &SuitMarket::chapterUnlock);
}

std::vector<SuitMarket> PellixSuitsList::GetAvailableSuitsList() const {
    std::vector<SuitMarket> available;
    for (int id : SuitsSettings::GetSettings().availableSuitsIds) {
        // Ids serve as positions here, so with 32 entries the valid range is 0 to 31 and 32 is
        // skipped.
        if (id < 0 || id >= static_cast<int>(marketSuits.size())) {
            Log::Error("Ошибка в id доступного костюма:{0}", id);
            continue;
        }
        available.push_back(marketSuits[static_cast<size_t>(id)]);
    }
    return available;
}

void PellixSuitsList::SetSuitsList(const SuitsSettings::SuitList& suitList) {
    for (SuitMarket& entry : marketSuits)
        for (const SuitsSettings::Suit& s : suitList.suitsList)
            if (s.suitName == entry.suit.suitName) {
                // Only the price is taken over; chapterUnlock stays as authored. If the settings
                // name cap twice, with prices 2 and 5, the break leaves 2.
                entry.videoPrice = s.videoPrice;
                break;
            }
}

int PellixSuitsList::GetSuitId(PellixSuitName name) const {
    for (size_t i = 0; i < marketSuits.size(); ++i)
        if (marketSuits[i].suit.suitName == name) return static_cast<int>(i);
    return -1;
}

void PellixSuitsList::PrintJSON() const {
    SuitsSettings record;
    // Only the suit list is filled from the entries; the record's other members keep their
    // defaults in the printed text.
    for (const SuitMarket& m : marketSuits) record.suitList.suitsList.push_back({m.suit.suitName, m.videoPrice});
    Log::Info(record.ToJSON());
}

void PellixSuitsList::describe(engine::Schema& s) { s.field("marketSuits", &PellixSuitsList::marketSuits); }
ENGINE_REGISTER(PellixSuitsList)
