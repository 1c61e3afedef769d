/*
 * Checks what the suits service stores, filters and announces. The worn suit is a number under
 * CurrentSuit and the player's records are a JSON list under StoredSuits; the tests read both keys
 * directly, so their names and the exact text are part of the contract. Which suits can be offered
 * comes from the settings section, and a worn suit outside it is replaced by none. The last tests
 * compare the shipped suit list with the hero skeleton and run Setup on a small skeleton built by
 * hand.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "SuitsFixtures.h"
#include "engine/anim/SkeletonData.h"
#include "engine/core/Log.h"
#include "game/menus/SuitsSettings.h"

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using P = PellixSuitName;

namespace {

using suitstest::SuitsTest;

// Both ends are included, so Range(0, 10) holds eleven suits. The numbers are cast straight to the
// enum, as the ids in the settings are also its values.
std::vector<P> Range(int from, int to) {
    std::vector<P> v;
    for (int i = from; i <= to; ++i) v.push_back(static_cast<P>(i));
    return v;
}

}  // namespace

TEST_F(SuitsTest, NothingStored) {
    EXPECT_THAT(suits->GetStoredSuits(), IsEmpty());
    EXPECT_EQ(suits->GetCurrentSuitName(), P::none);
    for (int v = 0; v < kPellixSuitNameCount; ++v) EXPECT_FALSE(suits->IsSuitPlayerOwned(static_cast<P>(v))) << v;
    // With no section written, the default ids 0 to 10 apply. The flag of GetFreeNonPlayerSuits
    // leaves out none, which is why the last range starts at 1.
    EXPECT_EQ(names(suits->GetAllAvailableBySettingsSuits()), Range(0, 10));
    EXPECT_EQ(names(suits->GetFreeNonPlayerSuits(false)), Range(0, 10));
    EXPECT_EQ(names(suits->GetFreeNonPlayerSuits(true)), Range(1, 10));
    EXPECT_THAT(setEvents, IsEmpty());
}

TEST_F(SuitsTest, WornSuitThatTheSettingsNoLongerOfferBecomesNone) {
    // 12 lies outside the default ids 0 to 10.
    engine::Prefs::SetInt("CurrentSuit", 12);
    engine::LogCapture log;
    EXPECT_EQ(suits->GetCurrentSuitName(), P::none);
    // The default of -1 tells a stored 0 from a missing key: the read itself has written none back
    // to the preferences.
    EXPECT_EQ(engine::Prefs::GetInt("CurrentSuit", -1), 0);
    EXPECT_THAT(setEvents, ElementsAre(P::none));
    EXPECT_TRUE(log.contains("Костюм 12 не доступен согласно настройкам, меняем текущий костюм на none"));

    // Offered again by the settings: worn as stored, nothing raised.
    section(R"({"availableSuitsIds":[0,12]})");
    // Has to be stored again, because the first half replaced it with 0.
    engine::Prefs::SetInt("CurrentSuit", 12);
    EXPECT_EQ(suits->GetCurrentSuitName(), P::cook);
    // The list was not cleared, so its single entry is still that of the first half and the second
    // read raised nothing.
    EXPECT_THAT(setEvents, ElementsAre(P::none));
}

TEST_F(SuitsTest, NoSuitWornIsAnsweredWithoutReadingTheSettings) {
    // Works as a probe: parsing this text would log an error, so an error count of 0 shows that
    // none was answered before the settings were looked at.
    section("{ broken");
    engine::LogCapture log;
    EXPECT_EQ(suits->GetCurrentSuitName(), P::none);
    EXPECT_EQ(log.errorCount(), 0) << "the broken section was read";
    EXPECT_THAT(setEvents, IsEmpty());
}

TEST_F(SuitsTest, AvailableIdsOutsideTheListAreLoggedAndSkippedRepeatsKept) {
    section(R"({"availableSuitsIds":[3,40,-1,3]})");
    engine::LogCapture log;
    // Id 3 is the cylinder. It stands twice in the settings and comes back twice, so callers must
    // not take the result for a set.
    EXPECT_THAT(names(suits->GetAllAvailableBySettingsSuits()), ElementsAre(P::cylinder, P::cylinder));
    EXPECT_THAT(log.texts(engine::LogLevel::Error),
                ElementsAre("Ошибка в id доступного костюма:40", "Ошибка в id доступного костюма:-1"));
}

TEST_F(SuitsTest, SaveStoredSuitReplacesInPlaceOrAppendsAndWritesTheWholeList) {
    StoredSuit a(P::crown);
    a.watchedAd = 1;
    suits->SaveStoredSuit(a);
    // Crown is 2 and cap is 1, yet crown stays in front: records keep the order in which they were
    // first saved and are not sorted by number.
    suits->SaveStoredSuit(StoredSuit(P::cap));
    EXPECT_EQ(engine::Prefs::GetString("StoredSuits"),
              R"({"storedSuits":[{"suitName":2,"watchedAd":1,"owned":false},{"suitName":1,"watchedAd":0,"owned":false}]})");
    a.owned = true;
    // The record is matched by suit name, so the second save overwrites the first entry and leaves
    // cap in second place. The earlier save did not follow the change to owned; it needs this
    // call.
    suits->SaveStoredSuit(a);
    EXPECT_EQ(engine::Prefs::GetString("StoredSuits"),
              R"({"storedSuits":[{"suitName":2,"watchedAd":1,"owned":true},{"suitName":1,"watchedAd":0,"owned":false}]})");
    EXPECT_EQ(suits->GetStoredSuits().size(), 2u);
}

TEST_F(SuitsTest, AddSuitToPlayerKeepsTheVideoCountAndWearsOnlyWhenAsked) {
    StoredSuit watched(P::santa);
    watched.watchedAd = 2;
    suits->SaveStoredSuit(watched);
    engine::LogCapture log;
    // A record already exists, so only owned changes and the two watched videos stay. Passing
    // false leaves CurrentSuit unwritten and raises no event.
    suits->AddSuitToPlayer(P::santa, false);
    ASSERT_EQ(suits->GetStoredSuits().size(), 1u);
    EXPECT_EQ(suits->GetStoredSuits()[0].watchedAd, 2);
    EXPECT_TRUE(suits->GetStoredSuits()[0].owned);
    EXPECT_FALSE(engine::Prefs::HasKey("CurrentSuit"));
    EXPECT_THAT(setEvents, IsEmpty());
    EXPECT_TRUE(log.contains("Игрок получает новую шапку:santa"));

    // Hood has no record yet, so one is appended with a count of 0, and true also stores it as
    // worn and raises the event.
    suits->AddSuitToPlayer(P::hood, true);
    EXPECT_EQ(engine::Prefs::GetString("StoredSuits"),
              R"({"storedSuits":[{"suitName":6,"watchedAd":2,"owned":true},{"suitName":9,"watchedAd":0,"owned":true}]})");
    EXPECT_EQ(engine::Prefs::GetInt("CurrentSuit"), 9);
    EXPECT_THAT(setEvents, ElementsAre(P::hood));
}

TEST_F(SuitsTest, ARecordNotOwnedCountsAsOwnedButStaysFree) {
    suits->SaveStoredSuit(StoredSuit(P::pirate));
    // The two questions use different rules. IsSuitPlayerOwned goes by the presence of a record,
    // while GetFreeNonPlayerSuits goes by its owned flag, so a suit with a record but no owned
    // flag answers yes to both.
    EXPECT_TRUE(suits->IsSuitPlayerOwned(P::pirate));
    auto free = names(suits->GetFreeNonPlayerSuits(true));
    EXPECT_NE(std::find(free.begin(), free.end(), P::pirate), free.end());
    suits->AddSuitToPlayer(P::pirate, false);
    free = names(suits->GetFreeNonPlayerSuits(true));
    EXPECT_EQ(std::find(free.begin(), free.end(), P::pirate), free.end());
    // Ten suits, 1 to 10, are free without none, and taking out the pirate leaves nine.
    EXPECT_EQ(free.size(), 9u);
}

TEST_F(SuitsTest, BrokenStoredSuitsReadAsNoneAndAreRewrittenWhole) {
    engine::Prefs::SetString("StoredSuits", "[not json");
    engine::LogCapture log;
    EXPECT_THAT(suits->GetStoredSuits(), IsEmpty());
    EXPECT_GE(log.errorCount(), 1);
    // Adding starts from the empty list that the broken text was read as, so the new text replaces
    // the old one completely.
    suits->AddSuitToPlayer(P::cap, false);
    EXPECT_EQ(engine::Prefs::GetString("StoredSuits"), R"({"storedSuits":[{"suitName":1,"watchedAd":0,"owned":true}]})");
}

TEST_F(SuitsTest, ChangeSuitOnlyPreviewsAndUpdateByCurrentRaisesBoth) {
    suits->ChangeSuit(P::viking);
    EXPECT_THAT(changedEvents, ElementsAre(P::viking));
    EXPECT_THAT(setEvents, IsEmpty());
    EXPECT_FALSE(engine::Prefs::HasKey("CurrentSuit"));
    suits->SetCurrentSuit(P::crown);
    // SetCurrentSuit raises events of its own; clearing the lists leaves only what UpdateByCurrent
    // adds.
    changedEvents.clear();
    setEvents.clear();
    suits->UpdateByCurrent();
    EXPECT_THAT(changedEvents, ElementsAre(P::crown));
    EXPECT_THAT(setEvents, ElementsAre(P::crown));
}

TEST_F(SuitsTest, UpdateSettingsCopiesVideoPricesByNameInMemoryOnly) {
    section(R"({"suitList":{"suitsList":[{"suitName":2,"videoPrice":5},{"suitName":2,"videoPrice":9},
                                          {"suitName":31,"videoPrice":7}]}})");
    // Read from the shipped list instead of written as a number, so the check still holds when the
    // price in that list changes. Cap is not named in the section and must keep its price.
    const int capBefore = suits->GetMarketSuitByName(P::cap)->videoPrice;
    engine::LogCapture log;
    suits->UpdateSettings();
    EXPECT_TRUE(log.contains("Обновляем настройки костюмов"));
    EXPECT_EQ(suits->GetMarketSuitByName(P::crown)->videoPrice, 5) << "the first setting of a name counts";
    EXPECT_EQ(suits->GetMarketSuitByName(P::update5)->videoPrice, 7);
    EXPECT_EQ(suits->GetMarketSuitByName(P::cap)->videoPrice, capBefore);
    EXPECT_FALSE(engine::Prefs::HasKey("StoredSuits"));
}

TEST_F(SuitsTest, SettingsReadOverDefaultsAndWriteTheDefaultText) {
    // A section may be partial: the named field is read, the unknown one is ignored, and the
    // others keep their defaults, such as 3 and the eleven ids.
    section(R"({"minLevelForShowSuitsButtonInMainMenu":4,"somethingElse":true})");
    SuitsSettings s = SuitsSettings::GetSettings();
    EXPECT_EQ(s.minLevelForShowSuitsButtonInMainMenu, 4);
    EXPECT_EQ(s.minLevelForShowSuitsButtonInPLC, 3);
    EXPECT_EQ(s.availableSuitsIds.size(), 11u);
    // Compared as text, so the order of the fields counts too; moving one in ToJSON breaks this
    // check.
    EXPECT_EQ(SuitsSettings{}.ToJSON(),
              R"({"suitList":{"suitsList":[]},"availableSuitsIds":[0,1,2,3,4,5,6,7,8,9,10],)"
              R"("minLevelForShowSuitsButtonInPLC":3,"minLevelForShowSuitsButtonInMainMenu":0})");
}

// The shipped list: every suit at the position of its value, with its picture, and every part it
// names present in the hero skeleton's skin of that suit.
TEST_F(SuitsTest, ShippedListHoldsEverySuitInOrderWithItsSkin) {
    PellixSuitsList* list = suits->GetPellixSuitsList();
    ASSERT_NE(list, nullptr);
    // Fatal on purpose, because the loop below indexes the list by suit value.
    ASSERT_EQ(list->marketSuits.size(), size_t(kPellixSuitNameCount));
    auto hero = engine::SkeletonData::Load("pellix");
    ASSERT_NE(hero, nullptr);
    for (int v = 0; v < kPellixSuitNameCount; ++v) {
        const PellixSuit& suit = list->marketSuits[size_t(v)].suit;
        const P name = static_cast<P>(v);
        EXPECT_EQ(suit.suitName, name) << v;
        // Position, value and id are one number throughout, so a suit inserted in the middle of
        // the list would shift all those after it.
        EXPECT_EQ(list->GetSuitId(name), v);
        EXPECT_NE(suit.suitSprite, nullptr) << ToString(name);
        EXPECT_EQ(suit.SkeletonDataAsset(), hero) << ToString(name);
        const engine::Skin* skin = hero->FindSkin(SkinNameOf(name));
        ASSERT_NE(skin, nullptr) << SkinNameOf(name);
        int parts = 0;
        for (const SlotAttachment* part : {&suit.head, &suit.glasses, &suit.beard, &suit.mustaches, &suit.tie, &suit.ears1,
                                           &suit.ears2, &suit.tail, &suit.hair}) {
            // A suit need not fill all nine parts; an empty attachment means it has nothing there.
            if (part->attachment.empty()) continue;
            ++parts;
            int slot = hero->FindSlotIndex(part->slot);
            // Stops the test before a negative index reaches GetAttachment.
            ASSERT_GE(slot, 0) << part->slot;
            EXPECT_NE(skin->GetAttachment(slot, part->attachment), nullptr) << ToString(name) << " " << part->slot;
        }
        // Only none may be without parts; any part it did name would still be checked above.
        if (name != P::none) {
            EXPECT_GT(parts, 0) << ToString(name) << " shows nothing";
        }
    }
}

TEST_F(SuitsTest, SetupFillsThePartsTheSkeletonHasAndLogsTheRest) {
    auto data = std::make_shared<engine::SkeletonData>();
    data->AddBone("root");
    // Eight slots exist but only hat and earL get an attachment below, so eyes, earR and back are
    // the ones with nothing to find.
    for (const char* slot : {"hat", "eyes", "chin", "neck", "earL", "earR", "back", "top"}) data->AddSlot(slot, 0);
    engine::Skin& skin = data->AddSkin("default");
    engine::Attachment hat;
    hat.name = "parts/pellix/skin/head/viking";
    skin.SetAttachment(data->FindSlotIndex("hat"), hat);
    engine::Attachment horn;
    horn.name = "parts/pellix/skin/ears/viking2";
    skin.SetAttachment(data->FindSlotIndex("earL"), horn);
    data->setPath("setupTest");

    PellixSuit suit;
    suit.suitName = P::viking;
    suit.skeletonDataAsset = data;
    // The old names show that Setup does not keep what was there: it replaces them where the skin
    // has a part and clears them where it has none.
    suit.head = {"hat", "old"};
    suit.glasses = {"eyes", "old"};
    suit.ears1 = {"earL", ""};
    suit.ears2 = {"earR", "old"};
    suit.tail = {"back", ""};
    engine::LogCapture log;
    suit.Setup();
    EXPECT_EQ(suit.head.attachment, "parts/pellix/skin/head/viking");
    // The part ears1 receives an attachment ending in viking2, so that number need not match the
    // number of the part.
    EXPECT_EQ(suit.ears1.attachment, "parts/pellix/skin/ears/viking2");
    EXPECT_EQ(suit.glasses.attachment, "");
    EXPECT_EQ(suit.ears2.attachment, "");
    // Only the attachment is emptied. The slot name stays, so Setup can look there again once the
    // skeleton has a part for it.
    EXPECT_EQ(suit.ears2.slot, "earR");
    EXPECT_TRUE(log.contains("eyes:null"));
    EXPECT_TRUE(log.contains("earR:null"));
    EXPECT_TRUE(log.contains("back:null"));
    EXPECT_FALSE(log.contains("hat:null"));
}
