#pragma once
// The easing curves. Each kind keeps its number: scene data stores the kind as that number.
#include <string_view>

namespace engine {

/// Easing kinds, in/out/in-out per family. The numbers are data and never change.
enum class Ease : int {
    InQuad = 0, OutQuad = 1, InOutQuad = 2,
    InCubic = 3, OutCubic = 4, InOutCubic = 5,
    InQuart = 6, OutQuart = 7, InOutQuart = 8,
    InQuint = 9, OutQuint = 10, InOutQuint = 11,
    InSine = 12, OutSine = 13, InOutSine = 14,
    InExpo = 15, OutExpo = 16, InOutExpo = 17,
    InCirc = 18, OutCirc = 19, InOutCirc = 20,
    Linear = 21,
    Spring = 22,
    InBounce = 23, OutBounce = 24, InOutBounce = 25,
    InBack = 26, OutBack = 27, InOutBack = 28,
    InElastic = 29, OutElastic = 30, InOutElastic = 31,
};

constexpr int kEaseCount = 32;

/// The eased fraction of kind `kind` at `t` (0..1, clamped). Back, elastic and spring overshoot
/// (back 1.70158; elastic period 0.3, 0.45 in-out, amplitude 1). A kind outside 0..31 is logged
/// at error level and read as linear.
float EasingFunction(Ease kind, float t);
/// `from` + (`to` - `from`) * EasingFunction(kind, t).
float Eased(Ease kind, float from, float to, float t);

/// The kind with number `n`; a number outside 0..31 is logged at error level and gives linear.
Ease easeFromNumber(int n);
/// "OutBack" and so on; false when the name is unknown.
bool enumFromName(std::string_view name, Ease& out);
std::string_view enumName(Ease e);

}  // namespace engine
