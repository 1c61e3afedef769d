/*
 * Text for non-finite values comes first; finite ones are reduced to shortest decimal digits, then
 * laid out with type-specific arguments.
 */
#include "engine/core/NumberText.h"

#include "engine/core/detail/DecimalText.h"

namespace engine {

using namespace detail;

std::string numberText(double v) {
    if (auto special = nonFiniteText(v)) return *special;
    return generalText(shortestDecimal(v), 0, 15, 'E');
}

std::string numberText(float v) {
    if (auto special = nonFiniteText(v)) return *special;
    return generalText(shortestDecimal(v), 0, 7, 'E');
}

}  // namespace engine
