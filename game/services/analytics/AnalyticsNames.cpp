/*
 * Translates analytics enum values to their outgoing names and back by scanning one constant table
 * per enum. The enumName and enumFromName overloads only choose the table and the fallback, while
 * the two templates do the search. Both directions read the same rows, so a listed value survives
 * a round trip through its name. A value without a row goes out under the fallback text, so a new
 * enum value needs a row here too.
 */
#include "game/services/analytics/AnalyticsNames.h"

#include <utility>

namespace {

// The table is taken by reference to an array so that its length is deduced and the loop covers
// exactly its rows.
template <class E, size_t N>
std::string_view nameIn(const std::pair<E, std::string_view> (&table)[N], E v, std::string_view fallback) {
    for (const auto& [value, name] : table)
        if (value == v) return name;
    // Reached for a number without a row, such as one cast from an integer.
    return fallback;
}

// Names are compared exactly, case included, and out is written only on a match, so a caller's
// preset default survives a failed lookup.
template <class E, size_t N>
bool valueIn(const std::pair<E, std::string_view> (&table)[N], std::string_view name, E& out) {
    for (const auto& [value, n] : table)
        if (n == name) {
            out = value;
            return true;
        }
    return false;
}

using EN = AnalyticsEventName;
// The unused numbers 11, 12 and 14 have no row, so a value cast from 11 is named "none", the same
// text as the real value 0.
constexpr std::pair<EN, std::string_view> kEventNames[] = {
    {EN::none, "none"},
    {EN::InterstitialVideo, "InterstitialVideo"},
    {EN::InterstitialFailed, "InterstitialFailed"},
    {EN::RewardedVideo, "RewardedVideo"},
    {EN::RewardedFailed, "RewardedFailed"},
    {EN::crossPromo, "crossPromo"},
    {EN::UserSetAge, "UserSetAge"},
    {EN::AgeGateShown, "AgeGateShown"},
    {EN::GDPRShown, "GDPRShown"},
    {EN::GDPRClosed, "GDPRClosed"},
    {EN::rateUs, "rateUs"},
    {EN::pushNotification, "pushNotification"},
    {EN::first_level_start_38, "first_level_start_38"},
};

using DN = AnalyticsDataName;
constexpr std::pair<DN, std::string_view> kDataNames[] = {
    {DN::none, "none"},
    {DN::place, "place"},
    {DN::level, "level"},
    {DN::crossProject, "crossProject"},
    {DN::userAge, "userAge"},
    {DN::rateUsAction, "rateUsAction"},
    {DN::refuse, "refuse"},
    {DN::postpone, "postpone"},
    {DN::feedback, "feedback"},
    {DN::rate, "rate"},
    {DN::pushCategory, "pushCategory"},
    {DN::interstitialCounter, "interstitialCounter"},
    {DN::rewardedCounter, "rewardedCounter"},
    {DN::suitName, "suitName"},
};

using PL = AnalyticsPlace;
constexpr std::pair<PL, std::string_view> kPlaces[] = {
    {PL::none, "none"},
    {PL::restartLevel, "restartLevel"},
    {PL::betweenLevels, "betweenLevels"},
    {PL::failLevel, "failLevel"},
    {PL::galleryExit, "galleryExit"},
    {PL::skipLevel, "skipLevel"},
    {PL::findStars, "findStars"},
    {PL::chapterSelect, "chapterSelect"},
    {PL::playButton, "playButton"},
    {PL::wardrobe, "wardrobe"},
    {PL::suitOfferPLC, "suitOfferPLC"},
    {PL::mainMenu, "mainMenu"},
};

using PS = AnalyticsProgressionStatus;
// Undefined is both a row and the fallback, so an unknown status and a real Undefined look alike
// once turned into text.
constexpr std::pair<PS, std::string_view> kStatuses[] = {
    {PS::Undefined, "Undefined"},
    {PS::Start, "Start"},
    {PS::Complete, "Complete"},
    {PS::Fail, "Fail"},
};

using PN = ProviderName;
// No row is called "none" here, because 0 is already amplitude. Reading "none" back as a provider
// therefore fails, while it succeeds for events, data keys and places.
constexpr std::pair<PN, std::string_view> kProviders[] = {
    {PN::amplitude, "amplitude"},
    {PN::engineAnalytics, "engineAnalytics"},
    {PN::googleAnalytics, "googleAnalytics"},
    {PN::firebaseAnalytics, "firebaseAnalytics"},
    {PN::facebook, "facebook"},
    {PN::tenjin, "tenjin"},
    {PN::gameAnalytics, "gameAnalytics"},
};

}  // namespace

std::string_view enumName(AnalyticsEventName v) { return nameIn(kEventNames, v, "none"); }
std::string_view enumName(AnalyticsDataName v) { return nameIn(kDataNames, v, "none"); }
std::string_view enumName(AnalyticsPlace v) { return nameIn(kPlaces, v, "none"); }
// The fallback differs from the other overloads because this enum's zero value is called
// Undefined.
std::string_view enumName(AnalyticsProgressionStatus v) { return nameIn(kStatuses, v, "Undefined"); }
std::string_view enumName(ProviderName v) { return nameIn(kProviders, v, "none"); }
bool enumFromName(std::string_view name, AnalyticsEventName& out) { return valueIn(kEventNames, name, out); }
bool enumFromName(std::string_view name, AnalyticsDataName& out) { return valueIn(kDataNames, name, out); }
bool enumFromName(std::string_view name, AnalyticsPlace& out) { return valueIn(kPlaces, name, out); }
bool enumFromName(std::string_view name, AnalyticsProgressionStatus& out) { return valueIn(kStatuses, name, out); }
bool enumFromName(std::string_view name, ProviderName& out) { return valueIn(kProviders, name, out); }
