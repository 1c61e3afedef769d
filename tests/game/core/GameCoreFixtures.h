#pragma once
// Fresh in-memory preferences and a hand-set UTC clock for each test.
#include <memory>

#include <gtest/gtest.h>

#include "engine/core/Prefs.h"
#include "game/core/TimeService.h"

namespace gamecoretest {

/// A UTC clock that moves only when told.
struct FakeClock {
    double now = 1'700'000'000.0;
    FakeClock() { TimeService::SetNowSource([this] { return now; }); }
    ~FakeClock() { TimeService::SetNowSource({}); }
    FakeClock(const FakeClock&) = delete;
    FakeClock& operator=(const FakeClock&) = delete;
};

class StoreTest : public ::testing::Test {
protected:
    StoreTest() { engine::Prefs::SetStore(std::make_unique<engine::MemoryPrefsStore>()); }
    ~StoreTest() override { engine::Prefs::SetStore(nullptr); }

    FakeClock clock;
};

}  // namespace gamecoretest
