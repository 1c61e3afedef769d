#pragma once
// The screen edge at which the banner ad stands. Stored and written in data as its number or name.
#include <string_view>

enum class BannerPosition {
    bottom = 0,
    top = 1,
};

/// The value's name ("bottom", "top"); "" for a number outside the enumeration.
inline std::string_view enumName(BannerPosition p) {
    switch (p) {
        case BannerPosition::bottom: return "bottom";
        case BannerPosition::top: return "top";
    }
    return "";
}

inline bool enumFromName(std::string_view name, BannerPosition& out) {
    if (name == "bottom") out = BannerPosition::bottom;
    else if (name == "top") out = BannerPosition::top;
    else return false;
    return true;
}
