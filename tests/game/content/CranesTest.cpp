/*
 * Presses crane buttons by index and follows the hook along its path. A press matching
 * nextRightIndex locks the crane, steps the hook to the next point and is reported as right;
 * another index shakes the cable and is reported as wrong. While the crane is locked, presses
 * change nothing. The journal records the reports in order, so the tests can tell an ignored press
 * from a wrong one.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "game/content/LevelPellixInThePit_Crane.h"
#include "game/level/devices/ItemMovedByPath.h"
#include "game/level/devices/ItemMovedByPathContainer.h"
#include "game/level/devices/Path.h"
#include "game/level/devices/UserButton.h"

using namespace PellixScripts;

namespace {
/// A crane hook on a four-point path that takes 0.5 s per step, with three buttons.
struct PitCraneTest : ::testing::Test {
    engine::Engine engine;
    LevelPellixInThePit_Crane* crane = nullptr;
    engine::GameObject* hook = nullptr;
    engine::GameObject* cable = nullptr;
    std::vector<UserButton*> buttons;
    std::vector<std::string> journal;

    PitCraneTest() {
        auto* holder = engine::GameObject::Create("path");
        auto* path = holder->AddComponent<Path>();
        engine::GameObject* points = engine::GameObject::Create("points", holder->transform());
        path->pathContainer.reset(points);
        // The points lie at x = 0, 1, 2 and 3, so the hook's x reads as the number of steps
        // finished.
        for (int i = 0; i < 4; ++i)
            engine::GameObject::Create("p" + std::to_string(i), points->transform())->transform()->setPosition({float(i), 0, 0});
        hook = engine::GameObject::Create("hook");
        auto* mover = engine::GameObject::Create("mover")->AddComponent<ItemMovedByPath>();
        mover->movedTransform.reset(hook);
        mover->moveWithTransform = true;
        mover->movingType = ItemMovedByPath::MovingType::step;
        mover->speed = 2;  // 0.5 s a step
        // The crane reaches the hook through this container, which joins the path to the mover;
        // the mover in turn moves the hook the container sits on.
        auto* container = hook->AddComponent<ItemMovedByPathContainer>();
        container->path.reset(path);
        container->movedByPath.reset(mover);
        // The cable is a child of the hook, so a shake shows in its local position whatever the
        // hook's place on the path.
        cable = engine::GameObject::Create("cable", hook->transform());

        engine::GameObject* g = engine::GameObject::Create("crane");
        crane = g->AddComponent<LevelPellixInThePit_Crane>();
        crane->stepMoving.reset(container);
        crane->craneCable.reset(cable);
        for (int i = 0; i < 3; ++i) {
            auto* b = engine::GameObject::Create("b" + std::to_string(i))->AddComponent<UserButton>();
            b->isReturnButton = true;
            b->buttonState = ButtonState::up;
            buttons.push_back(b);
            crane->buttons.emplace_back(b);
        }
        crane->onCorrectButton.AddListener([this] { journal.push_back("right"); });
        crane->onIncorrectButton.AddListener([this] { journal.push_back("wrong"); });
        // Runs only after the references are set, so the components see a complete crane in their
        // first frame.
        engine.run(1);
    }
    float hookX() const { return hook->transform()->position().x; }
};
}  // namespace

TEST_F(PitCraneTest, RightPressesStepInOrderAndPressesDuringAStepAreIgnored) {
    crane->ButtonPush(0);
    // The lock and the button's switch-off take effect within the press, before a frame runs.
    EXPECT_TRUE(crane->locked);
    EXPECT_TRUE(buttons[0]->turnedOff);
    engine.run(6);
    // Button 1 would be the next right one and 2 a wrong one. Neither may be remembered:
    // afterwards the journal holds a single "right" and the index is 1.
    for (int i : {1, 2, 0}) crane->ButtonPush(i);  // all ignored while the hook moves
    engine.run(40);
    EXPECT_NEAR(hookX(), 1, 1e-3f);
    EXPECT_EQ(crane->nextRightIndex, 1);
    EXPECT_EQ(journal, (std::vector<std::string>{"right"}));
    EXPECT_EQ(cable->transform()->localPosition().x, 0) << "no shake while locked";

    crane->ButtonPush(1);
    engine.run(40);
    EXPECT_NEAR(hookX(), 2, 1e-3f);
    EXPECT_EQ(crane->nextRightIndex, 2);
    EXPECT_FALSE(crane->locked);
}

TEST_F(PitCraneTest, WrongPressShakesTheCableAndKeepsTheOrder) {
    crane->ButtonPush(0);
    engine.run(40);
    // Button 1 is due, so 2 is wrong. The index stays at 1, and no lock is taken, which lets the
    // next press through during the shake.
    crane->ButtonPush(2);
    EXPECT_EQ(crane->nextRightIndex, 1);
    EXPECT_FALSE(crane->locked);
    engine.run(2);
    EXPECT_GT(cable->transform()->localPosition().x, 0);
    // A second wrong press mid-shake starts over from the rest place.
    crane->ButtonPush(0);
    engine.run(60);
    // Had the second shake taken the displaced cable as its rest place, the cable would settle
    // away from 0.
    EXPECT_NEAR(cable->transform()->localPosition().x, 0, 1e-5f);
    // Button 0 was right the first time and is wrong now, because the order has moved past it.
    EXPECT_EQ(journal, (std::vector<std::string>{"right", "wrong", "wrong"}));

    // The wrong presses cost no progress: button 1 is still accepted and completes the second
    // step.
    crane->ButtonPush(1);
    engine.run(40);
    EXPECT_EQ(crane->nextRightIndex, 2);
}

TEST_F(PitCraneTest, AButtonIndexOutsideTheListStillSteps) {
    // Only button 0 stays listed. Index 1 still matches the order, so the hook must reach x = 2
    // without a button object for that press.
    crane->buttons.resize(1);
    crane->ButtonPush(0);
    engine.run(40);
    crane->ButtonPush(1);
    engine.run(40);
    EXPECT_EQ(crane->nextRightIndex, 2);
    EXPECT_NEAR(hookX(), 2, 1e-3f);
}
