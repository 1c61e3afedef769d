/*
 * Translates window kinds to their names and back by a linear search through one table, which both
 * directions share.
 */
#include "game/core/windows/CanvasWins.h"

#include <array>
#include <utility>

namespace WindowsSystem {
namespace {
// The size is fixed by hand: a row too many does not compile, and a missing row leaves a pair of
// `none` and an empty name, which both searches skip.
constexpr std::array<std::pair<CanvasWins, std::string_view>, 19> kNames{{
    {CanvasWins::none, "none"},
    {CanvasWins::failPanel, "failPanel"},
    {CanvasWins::levelCompletePanel, "levelCompletePanel"},
    {CanvasWins::levelPausePanel, "levelPausePanel"},
    {CanvasWins::loadingPanel, "loadingPanel"},
    {CanvasWins::blackScreen, "blackScreen"},
    {CanvasWins::livesOverPanel, "livesOverPanel"},
    {CanvasWins::skipLevelPanel, "skipLevelPanel"},
    {CanvasWins::galleryPanel, "galleryPanel"},
    {CanvasWins::optionsPanel, "optionsPanel"},
    {CanvasWins::simpleMessage, "simpleMessage"},
    {CanvasWins::ageGatePanel, "ageGatePanel"},
    {CanvasWins::findStarsPanel, "findStarsPanel"},
    {CanvasWins::gdprPanel, "gdprPanel"},
    {CanvasWins::creditsPanel, "creditsPanel"},
    {CanvasWins::chapter4InDevelopment, "chapter4InDevelopment"},
    {CanvasWins::hatsShopPanel, "hatsShopPanel"},
    {CanvasWins::suitOfferWindow, "suitOfferWindow"},
    {CanvasWins::suitOfferRewardWindow, "suitOfferRewardWindow"},
}};
}  // namespace

// The view points at a string literal, so it stays valid. A reserved number such as 7 gives an
// empty one.
std::string_view enumName(CanvasWins kind) {
    for (const auto& [k, n] : kNames)
        if (k == kind && !n.empty()) return n;
    return {};
}

// The match is exact, including case; on failure `out` is left untouched.
bool enumFromName(std::string_view name, CanvasWins& out) {
    for (const auto& [k, n] : kNames)
        if (!n.empty() && n == name) {
            out = k;
            return true;
        }
    return false;
}

}  // namespace WindowsSystem
