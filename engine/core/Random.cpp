#include "engine/core/Random.h"

#include <cmath>
#include <random>

namespace engine {
namespace {
std::mt19937& generator() {
    static std::mt19937 g;
    return g;
}
}  // namespace

void Random::Seed(uint32_t seed) { generator().seed(seed); }

int Random::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    const uint64_t span = uint64_t(int64_t(maxExclusive) - int64_t(minInclusive));
    // Draws above the largest multiple of the span are redrawn, so every value is equally likely.
    const uint64_t limit = (uint64_t(1) << 32) / span * span;
    uint64_t draw;
    do draw = generator()(); while (draw >= limit);
    return int(int64_t(minInclusive) + int64_t(draw % span));
}

float Random::Range(float minInclusive, float maxInclusive) { return std::lerp(minInclusive, maxInclusive, Value()); }

float Random::Value() {
    // 24 bits fill a float's mantissa exactly; dividing by 2^24 - 1 makes 1 reachable.
    return float(generator()() >> 8) / 16777215.0f;
}

}  // namespace engine
