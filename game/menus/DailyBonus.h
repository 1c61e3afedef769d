#pragma once
// The daily bonus: whether a daily gift is due (more than 24 hours after the last one, with the
// series starting again after more than 48 hours when the settings say so), and the records of a
// gift week, the gifts taken and their pictures. Nothing in the game creates the service.
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Schema.h"
#include "engine/render/Sprite.h"

class IDailyBonusController {
public:
    virtual ~IDailyBonusController() = default;
    /// A gift is due.
    virtual bool CheckCurrentDailyGift() = 0;
    /// The day of the series that comes next; 0 when none is stored.
    virtual int GetTheNextDay() = 0;
    /// Stores now as the time of the last gift and `day` as the next day.
    virtual void SaveTheNextDay(int day) = 0;
};

namespace DailyBonus {

enum class DailyGiftType { none = 0, coins = 1, hearts = 2, suit = 3, suitSoft = 4, suitHard = 5, suitAll = 6 };

struct DailySetts {
    int minLevelPassed = 3;
    bool x2 = true;
    float claimAfterX2Delay = 1;
    std::vector<int> push = {1, 2, 3, 4, 5, 6, 7};
    int daysCount = 0;
    /// The series starts again after more than 48 hours without a gift.
    bool resetAfter48 = false;

    DailySetts() = default;
    /// The defaults overwritten from `json` (logged).
    explicit DailySetts(const std::string& json);
    int GetTheLastDay() const { return daysCount; }
    std::string ToJSON() const;
    static void describeRecord(engine::RecordSchema<DailySetts>& s);
};
void fromJson(const nlohmann::ordered_json& j, DailySetts& r);

class DailyBonusController : public IDailyBonusController {
public:
    static constexpr const char* THE_LATEST_TIME = "dailyBonusTheLatestTime";
    static constexpr const char* THE_NEXT_DAY = "dailyBonusTheNextDay";

    /// Checks once and logs the settings.
    DailyBonusController();

    DailySetts setts;
    bool isChecked = false;

    bool CheckCurrentDailyGift() override;
    int GetTheNextDay() override;
    void SaveTheNextDay(int day) override;
    /// Forgets the last gift and the next day.
    void ResetBonus();
};

struct GiftCompensation {
    DailyGiftType cType = DailyGiftType::none;
    int count = 0;
    int sp = 0;
    static void describeRecord(engine::RecordSchema<GiftCompensation>& s);
};
struct DailyGift {
    DailyGiftType gType = DailyGiftType::none;
    int count = 0;
    int sp = 0;
    GiftCompensation comp;
    static void describeRecord(engine::RecordSchema<DailyGift>& s);
};
struct Day {
    int day = 0;
    DailyGift gift;
    static void describeRecord(engine::RecordSchema<Day>& s);
};
struct DailyWeek {
    std::vector<Day> days = std::vector<Day>(5);
    DailyWeek() = default;
    /// The defaults overwritten from `json` (logged).
    explicit DailyWeek(const std::string& json);
    static void describeRecord(engine::RecordSchema<DailyWeek>& s);
};

struct DailyBonusPastGift {
    int dayNum = 0;
    DailyGiftType giftType = DailyGiftType::none;
    int countOrID = 0;
    int spriteID = 0;
    DailyBonusPastGift() = default;
    DailyBonusPastGift(int dayNum_, DailyGiftType giftType_, int countOrID_, int spriteID_)
        : dayNum(dayNum_), giftType(giftType_), countOrID(countOrID_), spriteID(spriteID_) {}
    bool operator==(const DailyBonusPastGift&) const = default;
};
struct DailyBonusPastGiftStorage {
    std::vector<DailyBonusPastGift> dailyBonusPastGifts;
    DailyBonusPastGiftStorage() = default;
    explicit DailyBonusPastGiftStorage(const std::string& json);
    std::vector<DailyBonusPastGift> GetList() const { return dailyBonusPastGifts; }
    void Add(const DailyBonusPastGift& gift) { dailyBonusPastGifts.push_back(gift); }
    std::string ToJSON() const;
};

struct DailySpriteCollection {
    DailyGiftType giftType = DailyGiftType::none;
    std::vector<engine::SpritePtr> sprites;
    /// The picture at `size`, held to the first and the last; null for an empty collection.
    engine::SpritePtr GetSpriteBySize(int size) const;
    /// "1" .. "N".
    std::vector<std::string> GetArrayNames() const;
    static void describeRecord(engine::RecordSchema<DailySpriteCollection>& s);
};

class DailySprites : public engine::Behaviour {
    ENGINE_COMPONENT(DailySprites)
public:
    DailySpriteCollection coinsSpriteCollection;
    DailySpriteCollection heartsSpriteCollection;
    /// Hearts and coins have pictures; null for any other gift.
    const DailySpriteCollection* GetCollectionByType(DailyGiftType type) const;
    engine::SpritePtr GetSpriteByType(int size, DailyGiftType type) const;
};

/// Design data of the series.
class DailyBonusConstructor : public engine::Behaviour {
    ENGINE_COMPONENT(DailyBonusConstructor)
public:
    DailySetts dailySetts;
    engine::Ref<DailySprites> dailySprites;
};

/// Design data of one gift week.
class DailyWeekConstructor : public engine::Behaviour {
    ENGINE_COMPONENT(DailyWeekConstructor)
public:
    DailyWeek dailyWeek;
    engine::Ref<DailySprites> dailySprites;
    int weekNum = 1;
};

}  // namespace DailyBonus
