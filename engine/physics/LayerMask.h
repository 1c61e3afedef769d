#pragma once
// A set of the 32 physics layers, as scene data writes it: a whole number, one layer name, or a list of names.
#include <cstdint>

#include "engine/core/Schema.h"

namespace engine {

/// Every layer.
constexpr uint32_t kAllLayers = 0xFFFFFFFFu;

struct LayerMask {
    /// Bit n set: layer n is in the set.
    uint32_t value = 0;

    constexpr LayerMask() = default;
    constexpr LayerMask(uint32_t v) : value(v) {}
    constexpr operator uint32_t() const { return value; }
    constexpr bool contains(int layer) const { return layer >= 0 && layer < 32 && ((value >> layer) & 1u); }
    static constexpr LayerMask Everything() { return LayerMask(kAllLayers); }
    /// The mask of the named layers of the project settings (unknown names are logged and skipped).
    static LayerMask GetMask(const std::vector<std::string>& names);
};

/// Reads 5, "Ground" or ["Ground", "Hero"]; an unknown name is a data error. Writes the number.
template <>
struct Codec<LayerMask> {
    static void read(const Json& j, LayerMask& v, LoadContext& ctx);
    static Json write(LayerMask v, SaveContext&) { return v.value; }
};

}  // namespace engine
