/*
 * Maps a clamped time fraction to an eased fraction, one formula per kind, and converts kinds to
 * and from numbers and names. Eased scales the result of EasingFunction to a value range. Kinds
 * are plain array indices here, so the enum, kEaseCount and the name table have to stay in step.
 */
#include "engine/tween/Easing.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Math.h"

namespace engine {

namespace {

constexpr float kBack = 1.70158f;
constexpr float kBackInOut = kBack * 1.525f;
// The formulas multiply t by 10, so 10 t * 2 pi / 3 completes one cycle when t reaches 0.3. The
// in-out form uses 20 t, which gives 0.45 measured on the doubled time 2 t.
constexpr float kElastic = 2 * kPi / 3;       // period 0.3
constexpr float kElasticInOut = 2 * kPi / 4.5f;  // period 0.45

// Indexed by the enum's number: a name out of place would make enumFromName and enumName answer
// with the wrong kind.
constexpr std::string_view kNames[kEaseCount] = {
    "InQuad",  "OutQuad",  "InOutQuad",  "InCubic",  "OutCubic",  "InOutCubic",  "InQuart",  "OutQuart",
    "InOutQuart", "InQuint", "OutQuint", "InOutQuint", "InSine", "OutSine", "InOutSine", "InExpo",
    "OutExpo", "InOutExpo", "InCirc", "OutCirc", "InOutCirc", "Linear", "Spring", "InBounce",
    "OutBounce", "InOutBounce", "InBack", "OutBack", "InOutBack", "InElastic", "OutElastic", "InOutElastic",
};

// Four parabolas of equal curvature, joined where each reaches 1. The first ends at t = 1 / 2.75;
// the next ones dip to 0.75, 0.9375 and 0.984375. At t = 1 the last adds 7.5625 * (0.125 / 2.75)^2
// = 0.015625 to its low point, giving 1.
float outBounce(float t) {
    constexpr float n = 7.5625f, d = 2.75f;
    if (t < 1 / d) return n * t * t;
    if (t < 2 / d) { t -= 1.5f / d; return n * t * t + 0.75f; }
    if (t < 2.5f / d) { t -= 2.25f / d; return n * t * t + 0.9375f; }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

// In, out and in-out of t^p.
float inPow(float t, int p) { return std::pow(t, float(p)); }
float outPow(float t, int p) { return 1 - std::pow(1 - t, float(p)); }
// The factor 2^(p-1) makes the halves meet at 0.5: for p = 2 and t = 0.5, 2 * 0.25 = 0.5 and 1 - 1
// / 2 = 0.5.
float inOutPow(float t, int p) {
    return t < 0.5f ? std::pow(2.0f, float(p - 1)) * std::pow(t, float(p)) : 1 - std::pow(-2 * t + 2, float(p)) / 2;
}

}  // namespace

float EasingFunction(Ease kind, float t) {
    // Clamping also guards the formulas: the circular roots and the spring's fractional power
    // would give NaN outside 0..1, and the exact tests against 0 and 1 below rely on it.
    t = clamp01(t);
    switch (kind) {
        case Ease::InQuad: return inPow(t, 2);
        case Ease::OutQuad: return outPow(t, 2);
        case Ease::InOutQuad: return inOutPow(t, 2);
        case Ease::InCubic: return inPow(t, 3);
        case Ease::OutCubic: return outPow(t, 3);
        case Ease::InOutCubic: return inOutPow(t, 3);
        case Ease::InQuart: return inPow(t, 4);
        case Ease::OutQuart: return outPow(t, 4);
        case Ease::InOutQuart: return inOutPow(t, 4);
        case Ease::InQuint: return inPow(t, 5);
        case Ease::OutQuint: return outPow(t, 5);
        case Ease::InOutQuint: return inOutPow(t, 5);
        case Ease::InSine: return 1 - std::cos(t * kPi / 2);
        case Ease::OutSine: return std::sin(t * kPi / 2);
        case Ease::InOutSine: return -(std::cos(kPi * t) - 1) / 2;
        // Without the test the curve would start at 2^-10, about 0.001, instead of 0.
        case Ease::InExpo: return t == 0 ? 0 : std::pow(2.0f, 10 * t - 10);
        case Ease::OutExpo: return t == 1 ? 1 : 1 - std::pow(2.0f, -10 * t);
        case Ease::InOutExpo:
            if (t == 0 || t == 1) return t;
            return t < 0.5f ? std::pow(2.0f, 20 * t - 10) / 2 : (2 - std::pow(2.0f, -20 * t + 10)) / 2;
        case Ease::InCirc: return 1 - std::sqrt(1 - t * t);
        case Ease::OutCirc: return std::sqrt(1 - (t - 1) * (t - 1));
        case Ease::InOutCirc:
            return t < 0.5f ? (1 - std::sqrt(1 - 4 * t * t)) / 2
                            : (std::sqrt(1 - (-2 * t + 2) * (-2 * t + 2)) + 1) / 2;
        case Ease::Linear: return t;
        case Ease::Spring:
            // At t = 1 the sine term is multiplied by 0 and the last factor is 1, so the swing
            // ends exactly on 1.
            return (std::sin(t * kPi * (0.2f + 2.5f * t * t * t)) * std::pow(1 - t, 2.2f) + t) * (1 + 1.2f * (1 - t));
        // The in curve is the out curve turned about the centre; the in-out form squeezes one of
        // each into half the time and height.
        case Ease::InBounce: return 1 - outBounce(1 - t);
        case Ease::OutBounce: return outBounce(t);
        case Ease::InOutBounce: return t < 0.5f ? (1 - outBounce(1 - 2 * t)) / 2 : (1 + outBounce(2 * t - 1)) / 2;
        // Dips below 0 before rising: t = 0.5 gives 0.3377 - 0.4254, about -0.088.
        case Ease::InBack: return (kBack + 1) * t * t * t - kBack * t * t;
        case Ease::OutBack: {
            float u = t - 1;
            return 1 + (kBack + 1) * u * u * u + kBack * u * u;
        }
        case Ease::InOutBack: {
            float u = 2 * t;
            if (t < 0.5f) return u * u * ((kBackInOut + 1) * u - kBackInOut) / 2;
            // Shifts the second half to run from -1 to 0, mirroring the first.
            u -= 2;
            return (u * u * ((kBackInOut + 1) * u + kBackInOut) + 2) / 2;
        }
        case Ease::InElastic:
            if (t == 0 || t == 1) return t;
            // The offset 10.75 puts the sine at -1 when t nears 1, so the curve arrives at 1
            // without a jump.
            return -std::pow(2.0f, 10 * t - 10) * std::sin((10 * t - 10.75f) * kElastic);
        case Ease::OutElastic:
            if (t == 0 || t == 1) return t;
            return std::pow(2.0f, -10 * t) * std::sin((10 * t - 0.75f) * kElastic) + 1;
        case Ease::InOutElastic:
            if (t == 0 || t == 1) return t;
            return t < 0.5f ? -(std::pow(2.0f, 20 * t - 10) * std::sin((20 * t - 11.125f) * kElasticInOut)) / 2
                            : std::pow(2.0f, -20 * t + 10) * std::sin((20 * t - 11.125f) * kElasticInOut) / 2 + 1;
    }
    // Each enumerator returns above, so only a number cast to Ease from outside the list gets
    // here.
    Log::Error("Unknown easing kind {0}; easing linearly", static_cast<int>(kind));
    return t;
}

// The result can pass `to` or fall short of `from` with the kinds that overshoot; callers needing
// a bounded value must clamp it.
float Eased(Ease kind, float from, float to, float t) { return from + (to - from) * EasingFunction(kind, t); }

Ease easeFromNumber(int n) {
    if (n < 0 || n >= kEaseCount) {
        Log::Error("Unknown easing kind {0}; easing linearly", n);
        return Ease::Linear;
    }
    return static_cast<Ease>(n);
}

// The match is exact, including case, and out is left untouched when nothing matches.
bool enumFromName(std::string_view name, Ease& out) {
    for (int i = 0; i < kEaseCount; ++i)
        if (kNames[i] == name) { out = static_cast<Ease>(i); return true; }
    return false;
}

std::string_view enumName(Ease e) {
    int n = static_cast<int>(e);
    return n >= 0 && n < kEaseCount ? kNames[n] : std::string_view("Unknown");
}

}  // namespace engine
