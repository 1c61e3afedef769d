/*
 * Builds a slider from plain objects and checks how the handle's place in its groove sets the
 * lamp's alpha and the spring's stretch. The tests take hold of the handle with ChangeDrag, move
 * it by hand and then step the engine, because the results appear once the component has had its
 * frames.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "game/content/LevelFireBallSlider.h"

using PellixScripts::LevelFireBallSlider;

namespace {
/// A groove from (0, 0) down to (0, -2); the handle is a plain object here.
struct FireBallSliderTest : ::testing::Test {
    engine::Engine engine;
    LevelFireBallSlider* slider = nullptr;
    engine::GameObject* handle = nullptr;
    engine::GameObject* spring = nullptr;
    engine::SpriteRenderer* lamp = nullptr;

    FireBallSliderTest() {
        slider = engine::GameObject::Create("slider")->AddComponent<LevelFireBallSlider>();
        engine::GameObject* start = engine::GameObject::Create("start");
        engine::GameObject* end = engine::GameObject::Create("end");
        end->transform()->setPosition({0, -2, 0});
        handle = engine::GameObject::Create("handle");
        spring = engine::GameObject::Create("spring");
        lamp = engine::GameObject::Create("lamp")->AddComponent<engine::SpriteRenderer>();
        slider->startPos.reset(start);
        slider->endPos.reset(end);
        slider->handle.reset(handle);
        slider->spring.reset(spring);
        slider->lights.emplace_back(lamp);
        slider->update = true;
    }
    // The step length is part of the expected numbers: the return after letting go is a share of
    // the gap per step, worked out for 0.02 s.
    void steps(int n) { engine.run(n, 0.02f); }
    float handleY() const { return handle->transform()->position().y; }
};
}  // namespace

TEST_F(FireBallSliderTest, HeldHandleStaysAndItsValueLightsTheLampsAndStretchesTheSpring) {
    slider->ChangeDrag(true);
    handle->transform()->setPosition({0, -1.5f, 0});
    steps(10);
    EXPECT_FLOAT_EQ(handleY(), -1.5f);
    // The value is the share of the groove behind the handle: 1.5 of 2 units gives 0.75, and lamp
    // and spring copy it.
    EXPECT_NEAR(slider->value, 0.75f, 1e-4f);
    EXPECT_NEAR(lamp->color.a, 0.75f, 1e-4f);
    EXPECT_NEAR(spring->transform()->localScale().y, 0.75f, 1e-4f);
}

TEST_F(FireBallSliderTest, LetGoTheHandleSpringsBackAndTheLampsFade) {
    slider->ChangeDrag(true);
    handle->transform()->setPosition({0, -2, 0});
    steps(2);
    slider->ChangeDrag(false);
    steps(1);
    // A fifth of the way back on the first step (0.02 s x 10).
    EXPECT_NEAR(handleY(), -1.6f, 1e-4f);
    steps(50);
    // Four fifths of the gap remain after a step, so 51 steps leave 2 x 0.8^51, about 0.00002.
    EXPECT_NEAR(handleY(), 0, 1e-3f);
    // Lamp and spring may rest up to about 0.01 short of zero, hence a looser bound than the
    // handle's.
    EXPECT_NEAR(lamp->color.a, 0, 0.011f);
    EXPECT_NEAR(spring->transform()->localScale().y, 0, 0.011f);
}
