#pragma once
// Enumerations that know their value names. One list declares the values and their names:
//
//     ENGINE_ENUM(RoomType, "",
//         none = 0, init = 1, ageGate = 2,
//         blackScreen = 18)
//
// declares `enum class RoomType : int` with those values and, beside it, `enumName(RoomType)`
// (the value's name; the fallback text for a number that names no value) and
// `enumFromName(text, RoomType&)` (false when no value has that name), which scene data, log
// lines and stored texts reach by argument-dependent lookup. A value without `= N` follows the
// one before it, as in a plain enumeration. Inside a class, `ENGINE_MEMBER_ENUM` does the same
// with the two functions as friends.
#include <array>
#include <cstddef>
#include <string_view>

namespace engine {

namespace enum_names {

constexpr std::string_view trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t' || s.front() == '\n')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\n')) s.remove_suffix(1);
    return s;
}

/// The next comma-separated entry of `rest` (trimmed), which loses it and its comma.
constexpr std::string_view takeEntry(std::string_view& rest) {
    const size_t comma = rest.find(',');
    const std::string_view entry = rest.substr(0, comma);
    rest = comma == std::string_view::npos ? std::string_view{} : rest.substr(comma + 1);
    return trim(entry);
}

/// A whole decimal number, maybe negative. Anything else is a programming error of the list and
/// stops the compilation (the table is built at compile time).
constexpr int parseValue(std::string_view s) {
    bool negative = false;
    if (!s.empty() && s.front() == '-') {
        negative = true;
        s.remove_prefix(1);
    }
    if (s.empty()) throw "an enumeration value must be a whole decimal number";
    int v = 0;
    for (char c : s) {
        if (c < '0' || c > '9') throw "an enumeration value must be a whole decimal number";
        v = v * 10 + (c - '0');
    }
    return negative ? -v : v;
}

/// How many values the list text declares (a trailing comma adds none).
constexpr size_t count(std::string_view list) {
    size_t n = 0;
    while (!list.empty())
        if (!takeEntry(list).empty()) ++n;
    return n;
}

}  // namespace enum_names

/// The values of an enumeration and their names, in the order the list gives them.
template <class E, size_t N>
class EnumTable {
public:
    struct Entry {
        E value{};
        std::string_view name;
    };

    /// Reads a list as it stands between the braces of an enumeration ("none = 0, init = 1").
    constexpr explicit EnumTable(std::string_view list) {
        int next = 0;
        size_t i = 0;
        while (!list.empty()) {
            const std::string_view entry = enum_names::takeEntry(list);
            if (entry.empty()) continue;
            const size_t eq = entry.find('=');
            if (eq != std::string_view::npos) next = enum_names::parseValue(enum_names::trim(entry.substr(eq + 1)));
            entries_[i++] = {static_cast<E>(next), enum_names::trim(entry.substr(0, eq))};
            ++next;
        }
    }

    /// The name of `v`; `fallback` for a number that names no value.
    constexpr std::string_view name(E v, std::string_view fallback) const {
        for (const Entry& e : entries_)
            if (e.value == v) return e.name;
        return fallback;
    }

    /// Sets `out` to the value named `name`; false (and `out` untouched) when there is none.
    constexpr bool value(std::string_view name, E& out) const {
        for (const Entry& e : entries_)
            if (e.name == name) {
                out = e.value;
                return true;
            }
        return false;
    }

    constexpr const std::array<Entry, N>& entries() const { return entries_; }

private:
    std::array<Entry, N> entries_{};
};

}  // namespace engine

#define ENGINE_ENUM_FUNCTIONS_(Spec, Name, Fallback, List)                                                     \
    Spec const auto& enumTable(Name) {                                                                         \
        static constexpr ::engine::EnumTable<Name, ::engine::enum_names::count(List)> table{List};            \
        return table;                                                                                          \
    }                                                                                                          \
    Spec std::string_view enumName(Name v) { return enumTable(Name{}).name(v, Fallback); }   \
    Spec bool enumFromName(std::string_view text, Name& out) {                                \
        return enumTable(Name{}).value(text, out);                                                             \
    }

/// Declares a scoped enumeration with its names at namespace scope (see the top of this file).
#define ENGINE_ENUM(Name, Fallback, ...)      \
    enum class Name : int { __VA_ARGS__ };    \
    ENGINE_ENUM_FUNCTIONS_(inline, Name, Fallback, #__VA_ARGS__)

/// Declares a scoped enumeration with its names inside a class.
#define ENGINE_MEMBER_ENUM(Name, Fallback, ...) \
    enum class Name : int { __VA_ARGS__ };      \
    ENGINE_ENUM_FUNCTIONS_(friend, Name, Fallback, #__VA_ARGS__)
