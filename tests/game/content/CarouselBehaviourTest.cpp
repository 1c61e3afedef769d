/*
 * Turns a four-block wheel by quarters and drops blocks from it, checking angles, parents, physics
 * state and nail opacity. Rotate and Pulldown only start work; the engine then has to run enough
 * frames for the turn or the fade to finish. The wheel's angle alone picks the slot that Pulldown
 * empties, so some tests set that angle directly instead of turning.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/content/CarouselBehaviour.h"

namespace {
/// A hoist wheel under a frame, holding four kinematic blocks at its quarter points, each with a nail.
struct CarouselTest : ::testing::Test {
    engine::Engine engine;
    engine::GameObject* frame = nullptr;
    CarouselBehaviour* wheel = nullptr;
    engine::GameObject* blocks[4] = {};
    int drops = 0;

    CarouselTest() {
        frame = engine::GameObject::Create("frame");
        engine::GameObject* w = engine::GameObject::Create("wheel", frame->transform());
        wheel = w->AddComponent<CarouselBehaviour>();
        for (int k = 0; k < 4; ++k) {
            engine::GameObject* b = engine::GameObject::Create("block" + std::to_string(k), w->transform());
            const float a = float(k) * 1.5707964f;
            // Block 0 hangs at the bottom (0, -1) and block 1 at the left (-1, 0). A turn of +90
            // degrees carries (-1, 0) to (0, -1), so block 1 is lowest when the index becomes 1.
            b->transform()->setLocalPosition({-std::sin(a), -std::cos(a), 0});
            b->AddComponent<engine::Rigidbody2D>()->setIsKinematic(true);
            b->AddComponent<engine::BoxCollider2D>();
            engine::GameObject::Create("nail", b->transform())->AddComponent<engine::SpriteRenderer>();
            blocks[k] = b;
            wheel->blocks.emplace_back(b);
        }
        wheel->onDrop.AddListener([this] { ++drops; });
        engine.run(1);
    }
    // A turn is still going after 30 frames and over by 65, so 65 leaves the wheel at rest.
    void turnAndSettle() {
        wheel->Rotate();
        engine.run(65);
    }
    // A held block is a child of the wheel; dropping it moves it to the frame.
    bool held(int k) const { return blocks[k]->transform()->parent() == wheel->transform(); }
    float nailAlpha(int k) const {
        return blocks[k]->transform()->Find("nail")->gameObject()->GetComponent<engine::SpriteRenderer>()->color.a;
    }
};
}  // namespace

TEST_F(CarouselTest, EachQuarterTurnBringsTheNextBlockAndKeepsTheHeldOnesUpright) {
    wheel->Rotate();
    engine.run(30);
    EXPECT_TRUE(wheel->isRotation);
    // Read in mid-turn: the world angle stays 0 although the parent wheel is tilted.
    for (int k = 0; k < 4; ++k) EXPECT_NEAR(blocks[k]->transform()->eulerAngles().z, 0, 0.01f) << k;
    engine.run(35);
    EXPECT_FALSE(wheel->isRotation);
    EXPECT_NEAR(wheel->transform()->localEulerAngles().z, 90, 0.01f);
    EXPECT_EQ(wheel->CurrentIndex(), 1);
}

TEST_F(CarouselTest, RequestsDuringATurnAreIgnored) {
    wheel->Rotate();
    engine.run(10);
    wheel->Rotate();
    wheel->Pulldown();
    // 70 frames in all outlast one turn, so a queued second quarter would already show as an angle
    // past 90.
    engine.run(60);
    EXPECT_NEAR(wheel->transform()->localEulerAngles().z, 90, 0.01f) << "one quarter, not two";
    EXPECT_EQ(drops, 0);
    for (int k = 0; k < 4; ++k) EXPECT_TRUE(held(k)) << k;
}

TEST_F(CarouselTest, PulldownDropsTheBlockAtTheWheelsAngleOnce) {
    turnAndSettle();
    wheel->Pulldown();
    EXPECT_EQ(drops, 1);
    // The new parent and the dynamic body are in place as soon as Pulldown returns; only the
    // nail's fade needs frames.
    EXPECT_EQ(blocks[1]->transform()->parent(), frame->transform());
    EXPECT_FALSE(blocks[1]->GetComponent<engine::Rigidbody2D>()->isKinematic());
    engine.run(40);
    EXPECT_NEAR(nailAlpha(1), 0, 1e-4f);
    EXPECT_EQ(nailAlpha(0), 1);

    // The wheel has not turned, so this asks for slot 1 again, which is now empty.
    wheel->Pulldown();
    EXPECT_EQ(drops, 1) << "an empty slot drops nothing";
    for (int k : {0, 2, 3}) EXPECT_TRUE(held(k)) << k;
}

TEST_F(CarouselTest, AngleJustUnderAFullTurnCountsAsTheFirstSlot) {
    struct Case {
        float z;
        int slot;
    };
    // The slot is the nearest quarter, wrapped at four: 359.6 / 90 is about 3.996, which rounds to
    // 4 and wraps to 0, while 269 / 90 is about 2.99 and gives 3.
    for (Case c : {Case{359.6f, 0}, Case{44.9f, 0}, Case{45.1f, 1}, Case{180, 2}, Case{269.0f, 3}, Case{316, 0}}) {
        wheel->transform()->setLocalEulerAngles({0, 0, c.z});
        EXPECT_EQ(wheel->CurrentIndex(), c.slot) << c.z;
    }
    // Cutting the fraction off instead of rounding would pick slot 3 here and leave block 0 on the
    // wheel.
    wheel->transform()->setLocalEulerAngles({0, 0, 359.7f});
    wheel->Pulldown();
    EXPECT_FALSE(held(0));
}
