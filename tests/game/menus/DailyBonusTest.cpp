/*
 * Tests the daily gift rules with a clock the tests move by hand and with stored preferences as
 * the only memory between checks. Constructing a DailyBonusController already runs one check,
 * which can write the time and the day, so a test either fills the preferences before construction
 * or moves the clock after it. The last test leaves the clock alone and covers the JSON records
 * and the sprite lookup.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "../core/GameCoreFixtures.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "game/core/GameManager.h"
#include "game/menus/DailyBonus.h"

using DailyBonus::DailyBonusController;
using DailyBonus::DailyGiftType;
using ::testing::ElementsAre;

namespace {

// In seconds, the unit of both the clock and the stored time.
constexpr double kHour = 3600;

class DailyBonusTest : public gamecoretest::StoreTest {
protected:
    engine::Engine engine;
};

}  // namespace

TEST_F(DailyBonusTest, FirstCheckOfAnInstallWritesNowAndDayOne) {
    engine::LogCapture log;
    DailyBonusController bonus;  // checks once
    EXPECT_TRUE(log.contains("theLatestTime: 0."));
    EXPECT_TRUE(log.contains("DailyBonus: записываем следующий день: 1"));
    EXPECT_EQ(engine::Prefs::GetString("dailyBonusTheLatestTime"), "1700000000");
    EXPECT_EQ(bonus.GetTheNextDay(), 1);
    // The check in the constructor stored the present moment, so no time has passed since the last
    // gift.
    EXPECT_FALSE(bonus.CheckCurrentDailyGift()) << "just taken";
    EXPECT_EQ(GameManager::Instance()->DailyBonusController(), nullptr) << "nothing creates the service";
}

// Time since the last gift x the 48-hour rule: due or not, and whether the series starts again.
TEST_F(DailyBonusTest, DueAndResetTable) {
    struct Case {
        const char* name;
        double since;
        bool resetAfter48;
        bool due;
        bool reset;
    };
    // Both limits are exclusive. At exactly 24 h nothing is due and one second later it is; with
    // the rule on, exactly 48 h keeps the series and one second more resets it. A negative span,
    // from a clock set back, is neither due nor a reset.
    const Case cases[] = {
        {"23h", 23 * kHour, false, false, false},
        {"exactly24h", 24 * kHour, false, false, false},
        {"24h1s", 24 * kHour + 1, false, true, false},
        {"48h1sNoRule", 48 * kHour + 1, false, true, false},
        {"exactly48hRule", 48 * kHour, true, true, false},
        {"48h1sRule", 48 * kHour + 1, true, true, true},
        {"clockBackwards", -5 * kHour, true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DailyBonusController bonus;
        bonus.setts.resetAfter48 = c.resetAfter48;
        // Day 3 differs both from the 1 of a first check and from the 0 of a reset, so the result
        // shows which path ran.
        bonus.SaveTheNextDay(3);
        const double taken = clock.now;
        clock.now += c.since;
        engine::LogCapture log;
        EXPECT_EQ(bonus.CheckCurrentDailyGift(), c.due);
        // A check that finds a gift due leaves the day at 3; only a reset changes it, to 0, and
        // removes the stored time as well.
        EXPECT_EQ(bonus.GetTheNextDay(), c.reset ? 0 : 3);
        EXPECT_EQ(engine::Prefs::HasKey("dailyBonusTheLatestTime"), !c.reset);
        if (c.reset) {
            EXPECT_TRUE(log.contains("DailyBonus: сбрасываем счетчик дней на первый и активируем бонус"));
        } else if (c.due) {
            EXPECT_TRUE(log.contains("DailyBonus: активируем бонус"));
        }
        // The preferences live on through the table, so the clock returns to the moment of the
        // last gift before the next controller checks.
        clock.now = taken;
    }
}

TEST_F(DailyBonusTest, AnUnreadableTimeCountsAsNoGiftYet) {
    // The comma makes the text unreadable as a time, and the stored day 4 is then dropped along
    // with it.
    engine::Prefs::SetString("dailyBonusTheLatestTime", "1,7e9");
    engine::Prefs::SetInt("dailyBonusTheNextDay", 4);
    DailyBonusController bonus;
    EXPECT_EQ(bonus.GetTheNextDay(), 1);
    EXPECT_EQ(engine::Prefs::GetString("dailyBonusTheLatestTime"), "1700000000");
}

TEST_F(DailyBonusTest, RecordsFromJsonAndPictures) {
    DailyBonus::DailySetts setts(R"({"daysCount":7,"resetAfter48":true})");
    EXPECT_EQ(setts.GetTheLastDay(), 7);
    EXPECT_TRUE(setts.resetAfter48);
    EXPECT_EQ(setts.push.size(), 7u);
    EXPECT_EQ(DailyBonus::DailyWeek().days.size(), 5u);
    DailyBonus::DailyWeek week(R"({"days":[{"day":1,"gift":{"gType":2,"count":3,"comp":{"cType":1,"count":50}}}]})");
    ASSERT_EQ(week.days.size(), 1u);
    EXPECT_EQ(week.days[0].gift.gType, DailyGiftType::hearts);
    EXPECT_EQ(week.days[0].gift.comp.count, 50);

    DailyBonus::DailyBonusPastGiftStorage past(R"({"dailyBonusPastGifts":[{"dayNum":1,"giftType":1,"countOrID":20,"spriteID":0}]})");
    past.Add({2, DailyGiftType::suit, 7, 1});
    EXPECT_THAT(past.GetList(), ElementsAre(DailyBonus::DailyBonusPastGift(1, DailyGiftType::coins, 20, 0),
                                            DailyBonus::DailyBonusPastGift(2, DailyGiftType::suit, 7, 1)));

    auto* sprites = engine::GameObject::Create("Sprites")->AddComponent<DailyBonus::DailySprites>();
    for (const char* name : {"windows/heart", "windows/dot", "windows/panel"})
        sprites->heartsSpriteCollection.sprites.push_back(engine::Sprite::Load(name));
    // An index outside the collection is clamped: with three sprites 9 becomes 2 and -1 becomes 0.
    // An empty collection has nothing to clamp to and gives null.
    EXPECT_EQ(sprites->GetSpriteByType(9, DailyGiftType::hearts), sprites->heartsSpriteCollection.sprites[2]);
    EXPECT_EQ(sprites->GetSpriteByType(-1, DailyGiftType::hearts), sprites->heartsSpriteCollection.sprites[0]);
    EXPECT_EQ(sprites->GetSpriteByType(0, DailyGiftType::coins), nullptr) << "an empty collection";
    EXPECT_EQ(sprites->GetCollectionByType(DailyGiftType::suit), nullptr);
    // The names are positions counted from 1, not the names of the sprites.
    EXPECT_THAT(sprites->heartsSpriteCollection.GetArrayNames(), ElementsAre("1", "2", "3"));
}
