/*
 * Decides whether a daily gift is due by comparing the current time with one kept in Prefs, and
 * converts the gift records to and from JSON. The series lives in two Prefs keys: SaveTheNextDay
 * writes both, ResetBonus deletes both, and the check measures from the time alone. The check can
 * itself change that state, when no time is stored or when the series is reset. Otherwise a due
 * gift stays due until SaveTheNextDay moves the time forward. Pictures are found by gift type
 * first and then by an index held to the collection's range.
 */
#include "game/menus/DailyBonus.h"

#include <algorithm>
#include <charconv>
#include <ctime>

#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "game/core/TimeService.h"

using engine::Log;

namespace DailyBonus {

namespace {

// The stored time: invariant digits, so that it reads back whatever the locale; anything else
// counts as no gift taken yet.
double ParseTime(const std::string& text) {
    double v = 0;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, v);
    // The whole text must be consumed, so "12abc" gives 0 rather than 12. The 0 is the mark for
    // "no time stored" that CheckCurrentDailyGift tests.
    return (ec == std::errc() && ptr == end) ? v : 0;
}

// Used for the log only. The date is in UTC, so near midnight it can differ from the player's
// local day.
std::string LongDate(double seconds) {
    std::time_t t = static_cast<std::time_t>(seconds);
    std::tm tm{};
    gmtime_r(&t, &tm);
    char buf[64];
    std::strftime(buf, sizeof buf, "%A, %d %B %Y", &tm);
    return buf;
}

std::string TimeText(double seconds) {
    // The largest double has 309 digits before the point in fixed notation, so 400 characters
    // leave room for it.
    char buf[400];
    // Without a precision to_chars writes the shortest digits that read back as the same double,
    // always with a point as separator, which is what ParseTime expects.
    auto [ptr, ec] = std::to_chars(buf, buf + sizeof buf, seconds, std::chars_format::fixed);
    return ec == std::errc() ? std::string(buf, ptr) : std::string("0");
}

}  // namespace

// ---- settings ----------------------------------------------------------------------------------

void fromJson(const nlohmann::ordered_json& j, DailySetts& r) {
    engine::json::get(j, "minLevelPassed", r.minLevelPassed);
    engine::json::get(j, "x2", r.x2);
    engine::json::get(j, "claimAfterX2Delay", r.claimAfterX2Delay);
    engine::json::get(j, "push", r.push);
    engine::json::get(j, "daysCount", r.daysCount);
    engine::json::get(j, "resetAfter48", r.resetAfter48);
}

// The member defaults are set before this body runs, so the text is laid over them.
DailySetts::DailySetts(const std::string& json) {
    Log::Info(json);
    engine::json::overwriteFromJson(*this, json, "DailySetts");
}

// Uses the same keys as fromJson; a field added to one belongs in the other and in describeRecord
// too.
std::string DailySetts::ToJSON() const {
    nlohmann::ordered_json j;
    j["minLevelPassed"] = minLevelPassed;
    j["x2"] = x2;
    j["claimAfterX2Delay"] = claimAfterX2Delay;
    j["push"] = push;
    j["daysCount"] = daysCount;
    j["resetAfter48"] = resetAfter48;
    return engine::json::dumpCompact(j);
}

// ---- the service -------------------------------------------------------------------------------

DailyBonusController::DailyBonusController() {
    // The members are already built here, so this check runs with the default settings, where
    // resetAfter48 is false. It can write to Prefs. Being called from a constructor, it is this
    // class's version that runs, even for a derived object.
    CheckCurrentDailyGift();
    Log::Info(setts.ToJSON());
}

// Returns true for a missing time, for more than 24 hours, and for more than 48 hours with the
// reset on. With the reset on, 30 hours gives true and keeps the series, 50 hours gives true and
// clears it, and exactly 24 hours gives false.
bool DailyBonusController::CheckCurrentDailyGift() {
    const double then = ParseTime(engine::Prefs::GetString(THE_LATEST_TIME));
    if (then == 0) {
        Log::Info("theLatestTime: {0}.", then);
        // Stores the current time as well as day 1, so a second call a moment later measures about
        // 0 hours and returns false.
        SaveTheNextDay(1);
        return true;
    }
    // Both times are in seconds: a difference of 108000 gives 30 hours. If the clock was set back
    // the result is negative and no gift is due.
    const double hours = (TimeService::Now() - then) / 3600.0;
    Log::Info("DailyBonus: прошло часов: {0}", hours);
    // Tested before the 24-hour limit, because 50 hours passes both tests and would otherwise
    // never reach the reset.
    if (setts.resetAfter48 && hours > 48) {
        Log::Info("DailyBonus: сбрасываем счетчик дней на первый и активируем бонус");
        // Both keys are gone after this, so GetTheNextDay returns 0 until a later check or save
        // writes them again.
        ResetBonus();
        return true;
    }
    if (hours > 24) {
        Log::Info("DailyBonus: активируем бонус");
        return true;
    }
    return false;
}

int DailyBonusController::GetTheNextDay() { return engine::Prefs::GetInt(THE_NEXT_DAY, 0); }

void DailyBonusController::SaveTheNextDay(int day) {
    // Read once, so that the logged date and the stored time are the same moment.
    const double now = TimeService::Now();
    Log::Info("DailyBonus: записываем последнюю дату: " + LongDate(now));
    engine::Prefs::SetString(THE_LATEST_TIME, TimeText(now));
    Log::Info("DailyBonus: записываем следующий день: {0}", day);
    engine::Prefs::SetInt(THE_NEXT_DAY, day);
}

void DailyBonusController::ResetBonus() {
    engine::Prefs::DeleteKey(THE_LATEST_TIME);
    engine::Prefs::DeleteKey(THE_NEXT_DAY);
}

// ---- records -----------------------------------------------------------------------------------

void GiftCompensation::describeRecord(engine::RecordSchema<GiftCompensation>& s) {
    s.field("cType", &GiftCompensation::cType).field("count", &GiftCompensation::count).field("sp", &GiftCompensation::sp);
}
void DailyGift::describeRecord(engine::RecordSchema<DailyGift>& s) {
    s.field("gType", &DailyGift::gType).field("count", &DailyGift::count).field("sp", &DailyGift::sp).field("comp", &DailyGift::comp);
}
void Day::describeRecord(engine::RecordSchema<Day>& s) { s.field("day", &Day::day).field("gift", &Day::gift); }
void DailyWeek::describeRecord(engine::RecordSchema<DailyWeek>& s) { s.field("days", &DailyWeek::days); }

// These readers use the same key names as the describeRecord functions above, so a renamed key has
// to change in both places.
void fromJson(const nlohmann::ordered_json& j, GiftCompensation& r) {
    engine::json::get(j, "cType", r.cType);
    engine::json::get(j, "count", r.count);
    engine::json::get(j, "sp", r.sp);
}
void fromJson(const nlohmann::ordered_json& j, DailyGift& r) {
    engine::json::get(j, "gType", r.gType);
    engine::json::get(j, "count", r.count);
    engine::json::get(j, "sp", r.sp);
    engine::json::get(j, "comp", r.comp);
}
void fromJson(const nlohmann::ordered_json& j, Day& r) {
    engine::json::get(j, "day", r.day);
    engine::json::get(j, "gift", r.gift);
}
void fromJson(const nlohmann::ordered_json& j, DailyWeek& r) { engine::json::get(j, "days", r.days); }
void fromJson(const nlohmann::ordered_json& j, DailyBonusPastGift& r) {
    engine::json::get(j, "dayNum", r.dayNum);
    engine::json::get(j, "giftType", r.giftType);
    engine::json::get(j, "countOrID", r.countOrID);
    engine::json::get(j, "spriteID", r.spriteID);
}
void fromJson(const nlohmann::ordered_json& j, DailyBonusPastGiftStorage& r) { engine::json::get(j, "dailyBonusPastGifts", r.dailyBonusPastGifts); }

// The week holds five default days before the text is applied.
DailyWeek::DailyWeek(const std::string& json) {
    Log::Info(json);
    engine::json::overwriteFromJson(*this, json, "DailyWeek");
}

DailyBonusPastGiftStorage::DailyBonusPastGiftStorage(const std::string& json) {
    engine::json::overwriteFromJson(*this, json, "DailyBonusPastGiftStorage");
}

std::string DailyBonusPastGiftStorage::ToJSON() const {
    // Made an array explicitly, so that an empty storage is written as [] and not as null.
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    // Every gift becomes an object with the four keys its fromJson reads. The type is stored as a
    // number, for example 2 for hearts, so renumbering DailyGiftType would change the meaning of
    // saved lists.
    for (const DailyBonusPastGift& g : dailyBonusPastGifts)
        list.push_back({{"dayNum", g.dayNum}, {"giftType", static_cast<int>(g.giftType)}, {"countOrID", g.countOrID}, {"spriteID", g.spriteID}});
    nlohmann::ordered_json j;
    j["dailyBonusPastGifts"] = std::move(list);
    return engine::json::dumpCompact(j);
}

engine::SpritePtr DailySpriteCollection::GetSpriteBySize(int size) const {
    // Must come before the clamp, whose upper bound would be -1 here, below the lower bound of 0.
    if (sprites.empty()) return nullptr;
    // With three sprites, -1 gives the first, 1 the second and 5 the third.
    return sprites[static_cast<size_t>(std::clamp(size, 0, static_cast<int>(sprites.size()) - 1))];
}

std::vector<std::string> DailySpriteCollection::GetArrayNames() const {
    std::vector<std::string> names;
    // The names count from 1 while GetSpriteBySize counts from 0, so "1" belongs to index 0.
    for (size_t i = 1; i <= sprites.size(); ++i) names.push_back(std::to_string(i));
    return names;
}

void DailySpriteCollection::describeRecord(engine::RecordSchema<DailySpriteCollection>& s) {
    s.field("giftType", &DailySpriteCollection::giftType).field("sprites", &DailySpriteCollection::sprites);
}

// Chooses by the argument alone and does not consult the giftType stored in a collection. The
// pointer leads into this component, which keeps ownership.
const DailySpriteCollection* DailySprites::GetCollectionByType(DailyGiftType type) const {
    if (type == DailyGiftType::hearts) return &heartsSpriteCollection;
    if (type == DailyGiftType::coins) return &coinsSpriteCollection;
    return nullptr;
}

engine::SpritePtr DailySprites::GetSpriteByType(int size, DailyGiftType type) const {
    const DailySpriteCollection* c = GetCollectionByType(type);
    // A type without a collection, such as suit, gives null whatever the size.
    return c ? c->GetSpriteBySize(size) : nullptr;
}

void DailySprites::describe(engine::Schema& s) {
    s.field("coinsSpriteCollection", &DailySprites::coinsSpriteCollection).field("heartsSpriteCollection", &DailySprites::heartsSpriteCollection);
}
ENGINE_REGISTER(DailySprites)

void DailySetts::describeRecord(engine::RecordSchema<DailySetts>& s) {
    s.field("minLevelPassed", &DailySetts::minLevelPassed)
        .field("x2", &DailySetts::x2)
        .field("claimAfterX2Delay", &DailySetts::claimAfterX2Delay)
        .field("push", &DailySetts::push)
        .field("daysCount", &DailySetts::daysCount)
        .field("resetAfter48", &DailySetts::resetAfter48);
}

void DailyBonusConstructor::describe(engine::Schema& s) {
    s.field("dailySetts", &DailyBonusConstructor::dailySetts).field("dailySprites", &DailyBonusConstructor::dailySprites);
}
ENGINE_REGISTER(DailyBonusConstructor)

void DailyWeekConstructor::describe(engine::Schema& s) {
    s.field("dailyWeek", &DailyWeekConstructor::dailyWeek).field("dailySprites", &DailyWeekConstructor::dailySprites).field("weekNum", &DailyWeekConstructor::weekNum);
}
ENGINE_REGISTER(DailyWeekConstructor)

}  // namespace DailyBonus
