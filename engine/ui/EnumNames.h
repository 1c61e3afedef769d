#pragma once
// Reading UI enumerations from their value names in scene data ("MiddleCenter", "Sliced").
#include <cstddef>
#include <string_view>

namespace engine {

/// Sets `v` to the value whose name is `s` (names listed in value order); false when none matches.
template <class E, size_t N>
bool enumFromList(std::string_view s, E& v, const char* const (&names)[N]) {
    for (size_t i = 0; i < N; ++i)
        if (s == names[i]) {
            v = static_cast<E>(i);
            return true;
        }
    return false;
}

}  // namespace engine
