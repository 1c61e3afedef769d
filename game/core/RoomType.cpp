/*
 * Translates rooms to names and back by searching one table from the top, so both directions use
 * the same spelling.
 */
#include "game/core/RoomType.h"

#include <array>
#include <utility>

namespace {
// The size is written out and has to match the rows: a larger number would leave a zeroed entry,
// which pairs `none` with an empty name.
constexpr std::array<std::pair<RoomType, std::string_view>, 20> kNames{{
    {RoomType::none, "none"},
    {RoomType::init, "init"},
    {RoomType::ageGate, "ageGate"},
    {RoomType::gdpr, "gdpr"},
    {RoomType::mainMenu, "mainMenu"},
    {RoomType::gallery, "gallery"},
    {RoomType::options, "options"},
    {RoomType::chapterSelect, "chapterSelect"},
    {RoomType::levelSelect, "levelSelect"},
    {RoomType::levelComplete, "levelComplete"},
    {RoomType::levelPause, "levelPause"},
    {RoomType::comicBook, "comicBook"},
    {RoomType::level, "level"},
    {RoomType::credits, "credits"},
    {RoomType::findStarsPanel, "findStarsPanel"},
    {RoomType::messagePanel, "messagePanel"},
    {RoomType::skipLevelPanel, "skipLevelPanel"},
    {RoomType::blackScreen, "blackScreen"},
    {RoomType::curtainsScreen, "curtainsScreen"},
    {RoomType::hatsShopPanel, "hatsShopPanel"},
}};
}  // namespace

std::string_view enumName(RoomType room) {
    for (const auto& [r, n] : kNames)
        if (r == room) return n;
    return {};
}

// The match is exact, including case, and `out` is written on a match only, so a value set
// beforehand survives an unknown name.
bool enumFromName(std::string_view name, RoomType& out) {
    for (const auto& [r, n] : kNames)
        if (n == name) {
            out = r;
            return true;
        }
    return false;
}
