/*
 * Checks the suit offer from the question whether it is ready to the window that shows the reward.
 * OpenOffer opens the offer window and takes a callback, GetItButton asks for a rewarded video,
 * and the fake ad controller holds the request until the test answers it through pending. A
 * completed answer stores the suit, puts it on and leads to the reward window, whose button ends
 * the chain and runs the callback. Simulated time has to pass between these steps, as the windows
 * appear, change and close over many frames.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "SuitsFixtures.h"
#include "engine/core/Log.h"
#include "game/core/Loader.h"
#include "game/core/RoomController.h"
#include "game/core/TempVariables.h"
#include "game/services/ads/HeldAdsFake.h"
#include "game/services/ads/IAdController.h"
#include "game/menus/SuitOffer.h"

using PellixScripts::Win_SuitOffer;
using PellixScripts::Win_SuitOfferReward;
using P = PellixSuitName;

namespace {

using adfakes::FakeAds;

// Adds to the service holder what the offer needs: session variables, fake ads, a loader and a
// room controller. temp and ads are plain pointers to objects held by shared pointers, so they are
// good only while a share is kept, as the constructor's own shares end with it.
class SuitOffer : public suitstest::MetaTest {
protected:
    SuitOffer() {
        auto t = std::make_shared<TempVariables>();
        temp = t.get();
        holder->SetTempVariables(t);
        auto a = std::make_shared<FakeAds>();
        ads = a.get();
        holder->SetAdController(a);
        loader = holder->gameObject()->AddComponent<Loader>();
        rooms = holder->gameObject()->AddComponent<PellixScripts::RoomController>();
        rooms->SetLoader(loader);
        holder->SetLoader(loader);
        holder->SetRoomController(rooms);
    }
    // Adding 0.5 before the cast rounds to the nearest frame, so 1.5 seconds run as 90 frames and
    // a product just under a whole number loses none.
    void seconds(float s) { engine.run(static_cast<int>(s * 60 + 0.5f), 1.0f / 60.0f); }
    // Finds the hero picture by its place: an object named Pellix whose third ancestor has a name
    // starting with window. rfind with position 0 tests only the start, so a suffix on the
    // window's name does no harm. The two window names used here are not prefixes of each other,
    // so their pictures are not mixed up.
    std::string Skin(const char* window) {
        for (auto* g : engine::FindObjectsOfType<engine::SkeletonGraphic>())
            if (g->gameObject()->name() == "Pellix" &&
                g->transform()->parent()->parent()->parent()->gameObject()->name().rfind(window, 0) == 0)
                return g->skeleton().skinName();
        return "?";
    }

    TempVariables* temp = nullptr;
    FakeAds* ads = nullptr;
    Loader* loader = nullptr;
    PellixScripts::RoomController* rooms = nullptr;
};

}  // namespace

TEST_F(SuitOffer, NeverReadyAndSaysWhy) {
    struct Case {
        const char* name;
        int shown;
        int passed;
        const char* log;
    };
    // The first row has enough levels and the second has no showings, so each fails on one limit
    // alone. The third is within both limits and must still not be ready, this time without a log
    // line.
    const Case cases[] = {
        {"maxShown", 3, 10, "Офер шляп: показано максимум раз за сессию [3], текущий: 3"},
        {"fewLevels", 0, 2, "Офер шляп: не пройден минимальный уровень [3], текущий: 2"},
        {"otherwise", 1, 5, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new store for each case keeps preferences written by the one before out of it.
        engine::Prefs::SetStore(std::make_unique<engine::MemoryPrefsStore>());
        temp->suitOfferThisSessionCount = c.shown;
        Passed(c.passed);
        engine::LogCapture log;
        EXPECT_FALSE(SuitOfferSettings::IsOfferReady());
        if (c.log) {
            EXPECT_THAT(log.texts(), ::testing::Contains(c.log));
        } else {
            EXPECT_THAT(log.texts(), ::testing::IsEmpty());
        }
    }
    // The 5 comes from the last row of the table, so changing that row changes this check.
    SuitOfferSettings::StorePassedLevelsCount();
    EXPECT_EQ(engine::Prefs::GetInt("PassedLevelsCount"), 5);
}

// Opened by hand (nothing in the game opens it): the hero tries the offered suit on, the video is
// watched, the suit is stored as owned and worn, and the reward window shows the hero in it.
TEST_F(SuitOffer, AfterTheVideoTheSuitIsStoredAndWorn) {
    section(R"({"availableSuitsIds":[0,7]})");  // only the diadem is free to offer
    suits->SetCurrentSuit(P::none);
    // The callback captures this by reference and runs near the end of the test, so it has to
    // outlive both windows.
    bool wentOn = false;
    engine::LogCapture log;
    ASSERT_TRUE(SuitOfferSettings::OpenOffer([&] { wentOn = true; }));
    EXPECT_TRUE(log.contains("rewardSuit:diadem"));
    EXPECT_EQ(temp->suitOfferThisSessionCount, 1);
    // Half a second is enough for the window to exist but too short for the change of suit, which
    // is seen a second later.
    seconds(0.5f);
    auto* offer = engine::FindObjectOfType<Win_SuitOffer>();
    ASSERT_NE(offer, nullptr);
    EXPECT_EQ(offer->rewardSuitName, P::diadem);
    EXPECT_EQ(Skin("suitOfferWindow"), "default") << "the worn suit first";
    seconds(1);
    EXPECT_EQ(Skin("suitOfferWindow"), "diadem");

    offer->GetItButton();
    ASSERT_THAT(ads->requests, ::testing::ElementsAre("rewarded suitOfferPLC"));
    // A failed video leaves the window open and the button usable, so the same offer can ask
    // again.
    ads->pending(AdState::failed);
    seconds(0.1f);
    EXPECT_FALSE(engine::Prefs::HasKey("StoredSuits")) << "no suit for a video not watched";
    offer->GetItButton();
    ads->pending(AdState::completed);
    seconds(0.1f);
    // The video of the offer makes the suit owned but is not counted in watchedAd, which stays 0.
    EXPECT_EQ(engine::Prefs::GetString("StoredSuits"), R"({"storedSuits":[{"suitName":7,"watchedAd":0,"owned":true}]})");
    EXPECT_EQ(engine::Prefs::GetInt("CurrentSuit"), 7);
    seconds(1);
    auto* reward = engine::FindObjectOfType<Win_SuitOfferReward>();
    ASSERT_NE(reward, nullptr);
    EXPECT_EQ(Skin("suitOfferRewardWindow"), "diadem");
    // The offer is only switched off while the reward shows, so the pointer is still good here;
    // both windows are gone after NextButton.
    EXPECT_FALSE(offer->gameObject()->activeSelf());

    reward->NextButton();
    seconds(1.5f);
    EXPECT_EQ(engine::FindObjectOfType<Win_SuitOfferReward>(), nullptr);
    EXPECT_EQ(engine::FindObjectOfType<Win_SuitOffer>(), nullptr);
    EXPECT_TRUE(wentOn) << "the level goes on once the offer has closed";

    // Nothing left to offer.
    EXPECT_FALSE(SuitOfferSettings::OpenOffer([] {}));
}
