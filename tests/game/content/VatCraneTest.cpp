/*
 * Drives the ladle crane through right, wrong and badly timed button presses and checks where it
 * ends up. The fixture builds the path, the mover, the grab's animator, the platform, the buttons
 * and the lamps in code, then links them to the crane component. A right press advances
 * nextRightIndex and, except for the catch, moves the crane one point along the path. A wrong
 * press leaves the index alone and shakes the grab instead. Time passes only through frames and
 * seconds, so a test can look at the crane in the middle of a step, a catch or a jitter.
 */
#include <gtest/gtest.h>
#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/render/Animator.h"
#include "engine/render/AnimatorController.h"
#include "engine/render/SpriteRenderer.h"
#include "game/content/LevelVatWithMeltedMetal_Crane.h"
#include "game/content/motion/PropTweens.h"
#include "game/level/HeroFixtures.h"
#include "game/level/devices/ItemMovedByPath.h"
#include "game/level/devices/ItemMovedByPathContainer.h"
#include "game/level/devices/Path.h"
#include "game/level/devices/UserButton.h"

using namespace PellixScripts;
using ::testing::Contains;
using ::testing::Not;
using ::testing::StartsWith;

namespace {
/// The ladle crane on a path of points one unit apart (0.5 s a step), with five buttons and lamps,
/// a grab whose animator knows the crane's states, and a platform to catch.
struct VatCraneTest : herotest::HeroTest {
    LevelVatWithMeltedMetal_Crane* crane = nullptr;
    engine::GameObject* body = nullptr;
    engine::GameObject* grab = nullptr;
    engine::GameObject* platform = nullptr;
    std::vector<UserButton*> buttons;
    std::vector<AnimateSpriteColor*> lamps;

    VatCraneTest() {
        auto* holder = engine::GameObject::Create("path");
        auto* path = holder->AddComponent<Path>();
        engine::GameObject* points = engine::GameObject::Create("points", holder->transform());
        path->pathContainer.reset(points);
        // The points lie at x 0 to 4 and height 3. The crane starts on the first one, so its x
        // equals the number of steps it has made.
        for (int i = 0; i < 5; ++i)
            engine::GameObject::Create("p" + std::to_string(i), points->transform())->transform()->setPosition({float(i), 3, 0});
        body = engine::GameObject::Create("crane");
        body->transform()->setPosition({0, 3, 0});
        auto* mover = body->AddComponent<ItemMovedByPath>();
        mover->movedTransform.reset(body);
        mover->moveWithTransform = true;
        mover->movingType = ItemMovedByPath::MovingType::step;
        mover->speed = 2;
        auto* container = body->AddComponent<ItemMovedByPathContainer>();
        container->path.reset(path);
        container->movedByPath.reset(mover);
        grab = engine::GameObject::Create("grab", body->transform());
        // The four states share one 0.5 s clip without curves: the animator changes state and
        // keeps time, but moves nothing that could disturb the position checks.
        auto* animator = grab->AddComponent<engine::Animator>();
        animator->controller = engine::AnimatorController::FromJson(
            engine::Json::parse(R"({"clips": {"c": {"duration": 0.5, "curves": []}},
              "states": [{"name": "Idle", "clip": "c"}, {"name": "CraneOpening", "clip": "c"},
                         {"name": "CraneCatch", "clip": "c"}, {"name": "CraneClosing", "clip": "c"}]})"),
            "crane");
        platform = engine::GameObject::Create("platform");
        // The platform waits at x 2, the point the crane reaches with its second step, and 2 units
        // below the path.
        platform->transform()->setPosition({2, 1, 0});

        crane = engine::GameObject::Create("vat")->AddComponent<LevelVatWithMeltedMetal_Crane>();
        crane->stepMoving.reset(container);
        crane->crane.reset(animator);
        crane->platform.reset(platform);
        for (int i = 0; i < 5; ++i) {
            auto* b = engine::GameObject::Create("b" + std::to_string(i))->AddComponent<UserButton>();
            b->isReturnButton = true;
            b->buttonState = ButtonState::up;
            // The raw pointers stay in the fixture for the checks, while the crane gets references
            // to the same objects.
            buttons.push_back(b);
            crane->buttons.emplace_back(b);
            engine::GameObject* l = engine::GameObject::Create("lamp" + std::to_string(i));
            auto* lamp = l->AddComponent<AnimateSpriteColor>();
            lamp->spriteRenderer.reset(l->AddComponent<engine::SpriteRenderer>());
            lamp->finishColor = engine::Color{1, 0, 0, 1};
            lamps.push_back(lamp);
            crane->lamps.emplace_back(lamp);
        }
        // One frame passes after all links are set, so the components are running before the first
        // press.
        frames(1);
    }
    float craneX() const { return body->transform()->position().x; }
    std::string state() const { return crane->crane->GetCurrentAnimatorStateInfo().name; }
    // Waits 0.7 s, longer than the 0.5 s step, so the next press finds the crane at rest. Tests
    // that need to look inside a step call ButtonPush directly.
    void press(int i) {
        crane->ButtonPush(i);
        seconds(0.7f);
    }
};
}  // namespace

// Five presses make four steps, because the third one catches instead of moving: x goes 1, 2, 2,
// 3, 4.
TEST_F(VatCraneTest, RightOrderMovesOpensCatchesAndMovesOn) {
    press(0);
    EXPECT_NEAR(craneX(), 1, 1e-3f);
    press(1);
    EXPECT_EQ(state(), "CraneOpening");
    EXPECT_NEAR(craneX(), 2, 1e-3f) << "the opening press also steps";
    // Called without the wait of press, since the parent, the state and the lock are checked at
    // the very moment of the catch.
    crane->ButtonPush(2);
    // The platform becomes a child of the grab, and this link is what carries it along in the
    // later steps.
    EXPECT_EQ(platform->transform()->parent(), grab->transform());
    EXPECT_EQ(platform->transform()->position().x, 2) << "caught where it stood";
    EXPECT_EQ(state(), "CraneCatch");
    EXPECT_TRUE(crane->locked);
    seconds(0.4f);
    EXPECT_TRUE(crane->locked);
    // The lock holds at 0.4 s and is gone at 0.6 s, in line with the 0.5 s clip.
    seconds(0.2f);
    EXPECT_FALSE(crane->locked);
    EXPECT_NEAR(craneX(), 2, 1e-3f) << "the catch does not step";
    press(3);
    press(4);
    EXPECT_NEAR(craneX(), 4, 1e-3f);
    EXPECT_NEAR(platform->transform()->position().x, 4, 1e-3f) << "the platform rides along";
    // The index names the next right button, so 5 is one past the last and means the order is
    // finished.
    EXPECT_EQ(crane->nextRightIndex, 5);
    for (int i = 0; i < 5; ++i) {
        EXPECT_TRUE(buttons[size_t(i)]->turnedOff) << i;
        EXPECT_FALSE(lamps[size_t(i)]->atStart) << i;
    }
}

TEST_F(VatCraneTest, WrongPressBuzzesJittersAndKeepsTheOrder) {
    crane->ButtonPush(3);
    EXPECT_THAT(Sounds(), Contains(StartsWith("WrongButton1")));
    EXPECT_THAT(Sounds(), Not(Contains(StartsWith("eye_not_close")))) << "nothing pressed right yet";
    EXPECT_TRUE(crane->errorJitter);
    frames(3);
    EXPECT_GT(grab->transform()->localPosition().x, 0);
    crane->ButtonPush(4);  // during the jitter: no second jitter
    // The jitter is over within 0.7 s and has to leave the grab at its starting offset, or errors
    // would add up to a drift.
    seconds(0.7f);
    EXPECT_FALSE(crane->errorJitter);
    EXPECT_NEAR(grab->transform()->localPosition().x, 0, 1e-4f);
    EXPECT_EQ(crane->nextRightIndex, 0);

    press(0);
    // The extra second separates this wrong press from the step before it. With one right press
    // already made, the second sound is now expected as well.
    seconds(1);
    crane->ButtonPush(4);
    EXPECT_THAT(Sounds(), Contains(StartsWith("eye_not_close")));
    EXPECT_EQ(crane->nextRightIndex, 1);
    // No time passes between the wrong press and this right one, yet the index moves to 2: a right
    // press is accepted straight after an error.
    press(1);
    EXPECT_EQ(crane->nextRightIndex, 2);
}

TEST_F(VatCraneTest, PressesDuringAStepAreIgnored) {
    crane->ButtonPush(0);
    frames(5);
    // One press would be right and the other wrong. Both are dropped in mid-step: the first is not
    // queued for later and the second starts no jitter.
    crane->ButtonPush(1);
    crane->ButtonPush(3);
    EXPECT_FALSE(crane->errorJitter);
    seconds(0.7f);
    // Index 1 and x 1 after the wait show that the step itself finished undisturbed and that just
    // the first press counted.
    EXPECT_EQ(crane->nextRightIndex, 1);
    EXPECT_NEAR(craneX(), 1, 1e-3f);
}
