/*
 * Counts how often a delayed event fires while its switch, delay and clock are changed. A
 * requested run checks the switch when asked and again when its wait ends, whereas the start-up
 * run is also cancelled by a switch-off in between.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/content/DelayExecuter.h"

using PellixScripts::DelayExecuter;

namespace {
struct Fixture : ::testing::Test {
    engine::Engine engine;
    DelayExecuter* d = nullptr;
    int fired = 0;
    Fixture() {
        d = engine::GameObject::Create("d")->AddComponent<DelayExecuter>();
        d->execute.AddListener([this] { ++fired; });
    }
};
}  // namespace

TEST_F(Fixture, TimedRunsAreIndependentAndTheSwitchIsReadWhenTheWaitEnds) {
    d->delay = 0.5f;
    d->Execute();
    // The second request neither restarts nor replaces the first, so both fire.
    d->Execute();
    engine.run(29);
    EXPECT_EQ(fired, 0);
    engine.run(2);
    EXPECT_EQ(fired, 2);

    // This delay applies to the one run in place of the 0.5 in the field.
    d->ExecuteWithDelay(0.2f);
    d->TurnOff();
    engine.run(20);
    EXPECT_EQ(fired, 2) << "switched off when the wait ended";
    d->Execute();
    // Switching on before the wait would end can't revive a request refused while off.
    d->TurnOn();
    engine.run(40);
    EXPECT_EQ(fired, 2) << "switched off when it was asked";
}

TEST_F(Fixture, AZeroDelayFiresAtOnceAndUnscaledRunsIgnoreTheTimeScale) {
    d->delay = 0;
    d->Execute();
    // Fired inside the call, with no frame run.
    EXPECT_EQ(fired, 1);
    d->delay = 0.25f;
    d->unscaledTime = true;
    engine::Time::setTimeScale(0);
    d->Execute();
    engine.run(16);
    EXPECT_EQ(fired, 2);
}

TEST_F(Fixture, TheStartUpRunNeverFiresOnceSwitchedOffOnTheWay) {
    d->delay = 0.3f;
    // Set before the first frame, so the start-up run sees it.
    d->autoExecute = true;
    engine.run(5);
    d->TurnOff();
    // Off for two frames only, well inside the 0.3 s wait.
    engine.run(2);
    d->TurnOn();
    engine.run(60);
    EXPECT_EQ(fired, 0);

    auto* again = engine::GameObject::Create("e")->AddComponent<DelayExecuter>();
    int count = 0;
    again->execute.AddListener([&] { ++count; });
    again->delay = 0.3f;
    again->autoExecute = true;
    engine.run(18);
    EXPECT_EQ(count, 0);
    engine.run(2);
    EXPECT_EQ(count, 1);
}
