#pragma once
// The outcome of one ad, handed to the requester's end callback.
#include <string_view>

/// A rewarded video earns its reward only with `completed`.
enum class AdState { none = 0, showing = 1, completed = 2, failed = 3, closed = 4 };

constexpr std::string_view enumName(AdState s) {
    switch (s) {
        case AdState::none: return "none";
        case AdState::showing: return "showing";
        case AdState::completed: return "completed";
        case AdState::failed: return "failed";
        case AdState::closed: return "closed";
    }
    return "none";
}
