#pragma once
// The game's random numbers: one seedable generator shared by every caller, so that a seed
// repeats a whole run.
#include <cstdint>

namespace engine {

/// A static facade over one Mersenne Twister (mt19937). The numbers drawn from a seed are the
/// same on every platform: the mapping to ranges is our own, not the standard library's
/// distributions. Until `Seed` is called the generator starts from mt19937's default seed, so an
/// unseeded run repeats too; the application seeds it when a run should vary.
class Random {
public:
    static void Seed(uint32_t seed);
    /// An integer in [minInclusive, maxExclusive); minInclusive when the range is empty.
    static int Range(int minInclusive, int maxExclusive);
    /// A float in [minInclusive, maxInclusive], both ends reachable.
    static float Range(float minInclusive, float maxInclusive);
    /// A float in [0, 1], both ends reachable.
    static float Value();
};

}  // namespace engine
