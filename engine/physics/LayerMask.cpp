/*
 * Turns layer names and scene data into 32-bit masks, looking names up in the project settings and
 * reporting JSON that names no known layer or doesn't fit as a data error.
 */
#include "engine/physics/LayerMask.h"

#include "engine/core/ProjectSettings.h"

namespace engine {

LayerMask LayerMask::GetMask(const std::vector<std::string>& names) { return LayerMask(Project().GetMask(names)); }

namespace {
uint32_t layerBit(const Json& name) {
    if (!name.is_string()) dataError("expected a layer name, got " + jsonKind(name));
    int layer = Project().NameToLayer(name.get<std::string>());
    if (layer < 0) dataError("unknown layer \"" + name.get<std::string>() + "\"");
    return 1u << layer;
}
}  // namespace

void Codec<LayerMask>::read(const Json& j, LayerMask& v, LoadContext&) {
    if (j.is_number_integer() || j.is_number_unsigned()) {
        long long n = j.get<long long>();
        // Negative numbers down to the signed 32-bit minimum are accepted and wrap in the cast: -2
        // becomes 0xFFFFFFFE, every layer but 0.
        if (n < -0x80000000LL || n > 0xFFFFFFFFLL) dataError("a layer mask fits in 32 bits");
        v.value = uint32_t(n);  // -1 reads as every layer
        return;
    }
    if (j.is_string()) {
        v.value = layerBit(j);
        return;
    }
    if (j.is_array()) {
        uint32_t m = 0;
        // An empty list gives 0, no layers.
        for (const auto& e : j) m |= layerBit(e);
        v.value = m;
        return;
    }
    dataError("expected a layer mask (a number, a layer name or a list of names), got " + jsonKind(j));
}

}  // namespace engine
