#pragma once
// The device's local wall clock as the stand-ins see it: local date and time with no time zone,
// in seconds since 1970-01-01 00:00 (of the local calendar). It starts at the system's local time
// when first read in an engine and then advances with the engine's unscaled time, so a headless
// run on the stepped clock moves it by exactly the stepped seconds.
#include <optional>

#include "engine/core/Engine.h"

namespace engine {

class LocalClock : public EngineSystem {
public:
    static LocalClock& Get() { return Engine::current().system<LocalClock>(); }
    /// Local seconds now, with fractions.
    static double Now() { return Get().now(); }

    /// Process-wide test control: clocks first read afterwards start at `localSeconds` instead of
    /// the system's local time; nullopt restores the system clock.
    static void SetStartTime(std::optional<double> localSeconds);

    LocalClock();
    double now() const;
    /// Moves this engine's clock to `localSeconds` from now on (the engine's time keeps adding).
    void SetNow(double localSeconds);

private:
    double start_ = 0;   // local seconds at engine time `offset_`
    double offset_ = 0;  // unscaled engine seconds
};

/// The system's current local time in local seconds since 1970-01-01 00:00.
double SystemLocalSeconds();

}  // namespace engine
